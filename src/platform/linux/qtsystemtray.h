// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "platform/systemtray.h"

namespace dorvane {

class ModalTrayClicks;
class TrayAnnouncements;
class SniHostWatch;

// Notices the tray host coming back where no announcement of a new host
// reaches the program (on X11 the host announces itself).
class TrayHostWatch {
public:
    explicit TrayHostWatch(std::function<bool()> available);
    // True once each time the host is back after having been away.
    bool cameBack();

private:
    std::function<bool()> available_;
    bool wasAvailable_;
};

// Whether a StatusNotifierItem watcher is on the session bus: Qt then shows
// the icon as an SNI item over D-Bus rather than docking it over XEmbed.
bool statusNotifierHostPresent();

// The tray icon control over QSystemTrayIcon. On XEmbed no context menu is
// set on the icon, so right clicks reach the program, which decides what to
// pop up. On the StatusNotifierItem path the tray menu is exported over
// DBusMenu, since some hosts draw only an exported menu and never send a
// right click on; while one of the program's modal boxes is open the
// exported menu is emptied, so such hosts show nothing of ours over it and
// the others send the click on, which the program answers with a beep.
class QtSystemTray final : public SystemTray {
    Q_OBJECT
public:
    // Qt settles between StatusNotifierItem and XEmbed once, when the icon is
    // created; sniWatcherPresent is asked right before, so this control
    // takes the same path whatever the bus holds by the first Add.
    explicit QtSystemTray(
        QObject* parent = nullptr,
        const std::function<bool()>& sniWatcherPresent = statusNotifierHostPresent);
    ~QtSystemTray() override;

    void setIconFile(const QString& path) override;
    void setSystrayText(const QString& text) override;
    void setTrayAction(int action) override;
    bool hostAvailable() const override;
    void setMenu(QMenu* menu) override;

    bool isShown() const { return icon_.isVisible(); }
    QString toolTip() const { return icon_.toolTip(); }
    QIcon icon() const { return icon_.icon(); }
    QString iconFile() const { return iconFile_; }
    bool onStatusNotifierPath() const { return sni_; }
    QMenu* exportedMenu() const { return icon_.contextMenu(); }

    // A watcher came onto the bus: on the StatusNotifierItem path, once the
    // icon was added, it is a new host that must be told of the icon again.
    void statusNotifierWatcherAppeared();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void watchHostAndModalClicks();
    void watchSniHost();
    void exportMenu();
    void followModalBoxes(bool boxOpen);
    void showIcon(const QString& path);

    const bool sni_;  // before icon_: read before Qt makes its own choice
    QSystemTrayIcon icon_;
    QString iconFile_;
    QHash<QString, QIcon> icons_;  // by file
    QString text_;
    bool watching_ = false;
    QPointer<QMenu> menu_;
    // Visibility of the exported items while they are hidden under a box.
    QList<std::pair<QPointer<QAction>, bool>> hiddenItems_;
    std::unique_ptr<SniHostWatch> sniWatch_;
    std::unique_ptr<TrayAnnouncements> announcements_;
    std::unique_ptr<ModalTrayClicks> modalClicks_;
    std::unique_ptr<TrayHostWatch> hostWatch_;
    QTimer hostPoll_;
};

}  // namespace dorvane
