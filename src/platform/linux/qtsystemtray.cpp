#include "platform/linux/qtsystemtray.h"

#include <QApplication>

#include "platform/linux/iconfile.h"
#include "platform/x11/modalclicks.h"
#include "platform/x11/trayannouncements.h"

namespace dorvane {

namespace {

constexpr int kHostPollMs = 1000;

}  // namespace

TrayHostWatch::TrayHostWatch(std::function<bool()> available)
    : available_(std::move(available)), wasAvailable_(available_()) {}

bool TrayHostWatch::cameBack() {
    const bool available = available_();
    const bool back = available && !wasAvailable_;
    wasAvailable_ = available;
    return back;
}

QtSystemTray::QtSystemTray(QObject* parent) : SystemTray(parent) {
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtSystemTray::onActivated);
}

QtSystemTray::~QtSystemTray() = default;

bool QtSystemTray::hostAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtSystemTray::setIconFile(const QString& path) {
    iconFile_ = path;
}

void QtSystemTray::setSystrayText(const QString& text) {
    text_ = text;
}

void QtSystemTray::setTrayAction(int action) {
    switch (action) {
        case Add:
            watchHostAndModalClicks();
            icon_.setIcon(LoadIconFile(iconFile_));
            icon_.setToolTip(text_);
            // Re-adding a docked icon must dock it afresh (the tray host may
            // have lost it), so take it out first.
            icon_.hide();
            icon_.show();
            break;
        case Modify:
            icon_.setIcon(LoadIconFile(iconFile_));
            icon_.setToolTip(text_);
            break;
        case Delete:
            icon_.hide();
            break;
        default:
            break;
    }
}

// Set up with the first icon rather than at construction, so that nothing
// of it lies on the start-up path before the splash is up.
void QtSystemTray::watchHostAndModalClicks() {
    if (std::exchange(watching_, true)) {
        return;
    }
    announcements_ = TrayAnnouncements::onX11();
    if (announcements_) {
        connect(announcements_.get(), &TrayAnnouncements::announced, this,
                &SystemTray::hostRestarted);
        qApp->installNativeEventFilter(announcements_.get());
        // Qt drops clicks on the XEmbed icon while a modal box is open.
        modalClicks_ = std::make_unique<ModalTrayClicks>(
            IsQtTrayIconWindow, [] { return QApplication::activeModalWidget() != nullptr; });
        connect(modalClicks_.get(), &ModalTrayClicks::mouseUp, this, &SystemTray::mouseUp);
        qApp->installNativeEventFilter(modalClicks_.get());
        return;
    }
    // Elsewhere no host announces itself: ask once a second.
    hostWatch_ = std::make_unique<TrayHostWatch>([this] { return hostAvailable(); });
    connect(&hostPoll_, &QTimer::timeout, this, [this] {
        if (hostWatch_->cameBack()) {
            emit hostRestarted();
        }
    });
    hostPoll_.start(kHostPollMs);
}

void QtSystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit mouseUp(LeftButton);
            break;
        case QSystemTrayIcon::Context:
            emit mouseUp(RightButton);
            break;
        case QSystemTrayIcon::MiddleClick:
            emit mouseUp(MiddleButton);
            break;
        default:
            break;
    }
}

}  // namespace dorvane
