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
#include <chrono>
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

// The tray icon over QSystemTrayIcon. On XEmbed no context menu is set on
// the icon, so right clicks reach the program, which decides what to pop up.
// On the StatusNotifierItem path the tray menu is exported over DBusMenu,
// since some hosts draw only an exported menu and never send a right click
// on; while one of the program's modal boxes is open the exported menu is
// emptied, so such hosts show nothing of ours over it and the others send the
// click on, which the program answers with a beep.
//
// A tray host that (re)starts holds none of the icons it had. A step after
// it came the lost icon is taken out, and a step later it goes in afresh with
// the picture and tooltip it had; the icon shown first goes in afresh once
// too, two steps after, for a host that was still settling in.
class QtSystemTray final : public SystemTray {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPutBackStep{1000};

    // Qt settles between StatusNotifierItem and XEmbed once, when the icon is
    // created; sniWatcherPresent is asked right before, so this tray takes
    // the same path whatever the bus holds by the first show().
    explicit QtSystemTray(
        QObject* parent = nullptr,
        const std::function<bool()>& sniWatcherPresent = statusNotifierHostPresent,
        std::chrono::milliseconds putBackStep = kPutBackStep);
    ~QtSystemTray() override;

    void setIcon(const QString& file) override;
    void setToolTip(const QString& text) override;
    void show() override;
    void hide() override;
    bool hostAvailable() const override;
    void setMenu(QMenu* menu) override;

    bool onStatusNotifierPath() const { return sni_; }

    // A watcher came onto the bus: on the StatusNotifierItem path, once the
    // icon was shown, it is a new host that must be given the icon again.
    void statusNotifierWatcherAppeared();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void watchHostAndModalClicks();
    void watchSniHost();
    void exportMenu();
    void followModalBoxes(bool boxOpen);
    void hostRestarted();
    void putBackLater(bool takeOutFirst);
    void advancePutBack();

    const bool sni_;               // before icon_: read before Qt makes its own choice
    QSystemTrayIcon icon_;         // a child, so tests find it
    QHash<QString, QIcon> icons_;  // by file
    bool shown_ = false;           // between show() and hide()
    bool watching_ = false;
    QPointer<QMenu> menu_;
    // Visibility of the exported items while they are hidden under a box.
    QList<std::pair<QPointer<QAction>, bool>> hiddenItems_;
    // The icon going in afresh: steps left, and whether the lost one is
    // taken out on the way.
    int putBackStepsLeft_ = 0;
    bool takeOutFirst_ = false;
    QTimer putBackTimer_;
    std::unique_ptr<SniHostWatch> sniWatch_;
    std::unique_ptr<TrayAnnouncements> announcements_;
    std::unique_ptr<ModalTrayClicks> modalClicks_;
    std::unique_ptr<TrayHostWatch> hostWatch_;
    QTimer hostPoll_;
};

}  // namespace dorvane
