#pragma once

#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/systemtray.h"

namespace dorvane {

class ModalTrayClicks;
class TrayAnnouncements;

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

// The tray icon control over QSystemTrayIcon. No context menu is set on the
// icon, so right clicks reach the program, which decides what to pop up.
class QtSystemTray final : public SystemTray {
    Q_OBJECT
public:
    explicit QtSystemTray(QObject* parent = nullptr);
    ~QtSystemTray() override;

    void setIconFile(const QString& path) override;
    void setSystrayText(const QString& text) override;
    void setTrayAction(int action) override;
    bool hostAvailable() const override;

    bool isShown() const { return icon_.isVisible(); }
    QString toolTip() const { return icon_.toolTip(); }
    QString iconFile() const { return iconFile_; }

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void watchHostAndModalClicks();

    QSystemTrayIcon icon_;
    QString iconFile_;
    QString text_;
    bool watching_ = false;
    std::unique_ptr<TrayAnnouncements> announcements_;
    std::unique_ptr<ModalTrayClicks> modalClicks_;
    std::unique_ptr<TrayHostWatch> hostWatch_;
    QTimer hostPoll_;
};

}  // namespace dorvane
