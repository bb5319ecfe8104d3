// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/qtsystemtray.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "platform/linux/iconfile.h"
#include "platform/x11/modalclicks.h"
#include "platform/x11/trayannouncements.h"

namespace dorvane {

namespace {

constexpr int kHostPollMs = 1000;

const QString kSniWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

bool statusNotifierHostPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(kSniWatcherService).value();
}

// On the StatusNotifierItem path: a new watcher on the bus is a restarted
// host, and the program's modal boxes open and close (seen as top-level
// widgets shown and hidden while the application is modal or stops being so).
class SniHostWatch final : public QObject {
public:
    SniHostWatch(std::function<void()> hostRestarted, std::function<void(bool)> modalChanged)
        : watcher_(kSniWatcherService, QDBusConnection::sessionBus(),
                   QDBusServiceWatcher::WatchForRegistration),
          modalChanged_(std::move(modalChanged)) {
        QObject::connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this,
                         [restarted = std::move(hostRestarted)] { restarted(); });
        qApp->installEventFilter(this);
    }
    ~SniHostWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // Checked once the event is done: a box leaves the modal stack
            // only after its hide event.
            QTimer::singleShot(0, this, [this] { checkModal(); });
        }
        return false;
    }

private:
    void checkModal() {
        const bool open = QApplication::activeModalWidget() != nullptr;
        if (open != modalOpen_) {
            modalOpen_ = open;
            modalChanged_(open);
        }
    }

    QDBusServiceWatcher watcher_;
    std::function<void(bool)> modalChanged_;
    bool modalOpen_ = false;
};

TrayHostWatch::TrayHostWatch(std::function<bool()> available)
    : available_(std::move(available)), wasAvailable_(available_()) {}

bool TrayHostWatch::cameBack() {
    const bool available = available_();
    const bool back = available && !wasAvailable_;
    wasAvailable_ = available;
    return back;
}

QtSystemTray::QtSystemTray(QObject* parent, const std::function<bool()>& sniWatcherPresent,
                           std::chrono::milliseconds step)
    : SystemTray(parent), sni_(sniWatcherPresent()), icon_(this) {
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtSystemTray::onActivated);
    // One step at a time: the next step's wait starts once this one is done,
    // so the icon stays out for a whole step however late the first came.
    putBackTimer_.setSingleShot(true);
    putBackTimer_.setInterval(step);
    connect(&putBackTimer_, &QTimer::timeout, this, &QtSystemTray::advancePutBack);
}

QtSystemTray::~QtSystemTray() = default;

bool QtSystemTray::hostAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtSystemTray::setMenu(QMenu* menu) {
    menu_ = menu;
    if (sni_) {
        exportMenu();
    }
}

void QtSystemTray::exportMenu() {
    if (menu_ && icon_.contextMenu() != menu_) {
        icon_.setContextMenu(menu_);
    }
}

void QtSystemTray::followModalBoxes(bool boxOpen) {
    if (!menu_) {
        return;
    }
    if (boxOpen) {
        for (QAction* item : menu_->actions()) {
            hiddenItems_.append({item, item->isVisible()});
            item->setVisible(false);
        }
        return;
    }
    for (const auto& [item, visible] : std::exchange(hiddenItems_, {})) {
        if (item) {
            item->setVisible(visible);
        }
    }
}

void QtSystemTray::setToolTip(const QString& text) {
    icon_.setToolTip(text);
}

void QtSystemTray::show() {
    if (std::exchange(shown_, true)) {
        return;
    }
    const bool first = !watching_;
    watchHostAndModalClicks();
    icon_.show();
    if (first) {
        putBackLater(/*takeOutFirst=*/false);
    }
}

void QtSystemTray::hide() {
    shown_ = false;
    putBackStepsLeft_ = 0;
    putBackTimer_.stop();
    icon_.hide();
}

void QtSystemTray::hostRestarted() {
    if (shown_) {
        putBackLater(/*takeOutFirst=*/true);
    }
}

// A host that comes again meanwhile starts the count afresh.
void QtSystemTray::putBackLater(bool takeOutFirst) {
    putBackStepsLeft_ = 2;
    takeOutFirst_ = takeOutFirst;
    putBackTimer_.start();
}

void QtSystemTray::advancePutBack() {
    if (!shown_ || putBackStepsLeft_ <= 0) {
        return;
    }
    if (--putBackStepsLeft_ > 0) {
        if (takeOutFirst_) {
            icon_.hide();
        }
        putBackTimer_.start();
        return;
    }
    // Out and in again: a docked icon docks afresh, in a new window, and a
    // StatusNotifierItem registers afresh with the watcher.
    icon_.hide();
    icon_.show();
}

// Each picture file is read once and kept: Qt caches the pictures it scales
// from an icon under that icon's identity, so a fresh icon at every change of
// state would leave one more set in that cache each time. The same picture
// again is not set again, which would only repaint it.
void QtSystemTray::setIcon(const QString& file) {
    auto held = icons_.constFind(file);
    if (held == icons_.cend()) {
        held = icons_.insert(file, loadIconFile(file));
    }
    if (icon_.icon().cacheKey() != held->cacheKey()) {
        icon_.setIcon(*held);
    }
}

// Set up with the first show() rather than at construction, so that nothing
// of it lies on the start-up path before the splash is up.
void QtSystemTray::watchHostAndModalClicks() {
    if (std::exchange(watching_, true)) {
        return;
    }
    // The path Qt took at creation, not what the bus holds now: a watcher
    // that came or went in between changes nothing about how Qt shows us.
    if (sni_) {
        watchSniHost();
        return;
    }
    announcements_ = TrayAnnouncements::onX11();
    if (announcements_) {
        connect(announcements_.get(), &TrayAnnouncements::announced, this,
                &QtSystemTray::hostRestarted);
        qApp->installNativeEventFilter(announcements_.get());
        // Qt drops clicks on the XEmbed icon while a modal box is open.
        modalClicks_ = std::make_unique<ModalTrayClicks>(
            isQtTrayIconWindow, [] { return QApplication::activeModalWidget() != nullptr; });
        connect(modalClicks_.get(), &ModalTrayClicks::released, this, &SystemTray::activated);
        qApp->installNativeEventFilter(modalClicks_.get());
        return;
    }
    // Elsewhere no host announces itself: ask once a second.
    hostWatch_ = std::make_unique<TrayHostWatch>([this] { return hostAvailable(); });
    connect(&hostPoll_, &QTimer::timeout, this, [this] {
        if (hostWatch_->cameBack()) {
            hostRestarted();
        }
    });
    hostPoll_.start(kHostPollMs);
}

// Qt chose the SNI path when it started, as a watcher was on the bus then.
// Clicks come over D-Bus also while a box is modal, so no X11 filter is
// needed. Every watcher that appears from the first show() on is a host to
// register with, even when none was there at that show().
void QtSystemTray::watchSniHost() {
    sniWatch_ = std::make_unique<SniHostWatch>([this] { statusNotifierWatcherAppeared(); },
                                               [this](bool open) { followModalBoxes(open); });
    exportMenu();
}

void QtSystemTray::statusNotifierWatcherAppeared() {
    if (sni_ && watching_) {
        hostRestarted();
    }
}

void QtSystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit activated(Button::Left);
            break;
        case QSystemTrayIcon::Context:
            emit activated(Button::Right);
            break;
        case QSystemTrayIcon::MiddleClick:
            emit activated(Button::Middle);
            break;
        default:
            break;
    }
}

}  // namespace dorvane
