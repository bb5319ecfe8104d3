// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/logindsleep.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kLogind = u"org.freedesktop.login1"_s;
const QString kLogindPath = u"/org/freedesktop/login1"_s;
const QString kManager = u"org.freedesktop.login1.Manager"_s;
const QString kScreenSaver = u"org.freedesktop.ScreenSaver"_s;
const QString kScreenSaverPath = u"/org/freedesktop/ScreenSaver"_s;
// kWho is the name logind and the screen saver show as the holder of each inhibitor this object
// asks for.
const QString kWho = u"Dorvane"_s;

// Asks the bus daemon whether logind's well-known name is registered. A disconnected bus or a
// missing interface counts as absent, and a failed query yields a default false.
bool logindPresent(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusConnectionInterface* names = bus.interface();
    return names != nullptr && names->isServiceRegistered(kLogind).value();
}

}  // namespace

LogindSleep::LogindSleep(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : SleepWatch(parent), systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)) {}

// Gives back an idle hold still in force, including a screen saver cookie; the descriptors close
// with their members.
LogindSleep::~LogindSleep() {
    releaseIdle();
}

void LogindSleep::start() {
    // present_ gates the logind calls made later. Without logind neither PrepareForSleep nor the
    // delay inhibitor is set up, so aboutToSleep and resumed never fire.
    present_ = logindPresent(systemBus_);
    if (!present_) {
        return;
    }
    // The slot is named by a string, so renaming onPrepareForSleep or changing its bool parameter
    // breaks the subscription without a compile error.
    systemBus_.connect(kLogind, kLogindPath, kManager, u"PrepareForSleep"_s, this,
                       SLOT(onPrepareForSleep(bool)));
    takeDelayInhibitor();
}

// Called at start and again after each resume, because readyToSleep closed the previous
// descriptor; assigning the new one closes any copy still held.
void LogindSleep::takeDelayInhibitor() {
    // The reasons are shown in the desktop's list of what holds off sleep.
    inhibit(u"sleep"_s,
            QCoreApplication::translate("LogindSleep",
                                        "Arming the wake-up for the next important alarm"),
            u"delay"_s, [this](const QDBusUnixFileDescriptor& fd) { delayInhibitor_ = fd; });
}

// Asked without waiting: logind answers with the file descriptor that
// holds the lock for as long as it stays open; keep decides whether to.
void LogindSleep::inhibit(const QString& what, const QString& why, const QString& mode,
                          std::function<void(const QDBusUnixFileDescriptor&)> keep) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogind, kLogindPath, kManager, u"Inhibit"_s);
    call << what << kWho << why << mode;
    // The watcher is parented to this, so it is freed with the object if no answer ever comes. An
    // error or a timeout leaves keep uncalled, and no lock is held.
    auto* watcher = new QDBusPendingCallWatcher(systemBus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [keep = std::move(keep)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
                if (reply.isValid()) {
                    keep(reply.value());
                }
                w->deleteLater();
            });
}

// logind sends true before a suspend and false after the resume. On false the delay inhibitor is
// taken again for the next suspend.
void LogindSleep::onPrepareForSleep(bool sleeping) {
    if (sleeping) {
        emit aboutToSleep();
    } else {
        emit resumed();
        takeDelayInhibitor();
    }
}

void LogindSleep::readyToSleep() {
    delayInhibitor_ = QDBusUnixFileDescriptor();  // our copy closed: logind goes on
}

void LogindSleep::holdIdle() {
    // Holds do not nest: a second call while holding does nothing, and one releaseIdle ends the
    // hold.
    if (holdingIdle_) {
        return;
    }
    holdingIdle_ = true;
    // Each hold gets a new number that its answers carry. E.g. hold 1 is asked for and released,
    // then hold 2 begins; a late answer for 1 finds idleHolds_ at 2, so stillHeld(1) is false.
    const quint64 hold = ++idleHolds_;
    if (present_) {
        // A descriptor that comes too late closes as it goes out of scope.
        inhibit(u"idle"_s,
                QCoreApplication::translate("LogindSleep", "A reminder waits for an answer"),
                u"block"_s, [this, hold](const QDBusUnixFileDescriptor& fd) {
                    if (stillHeld(hold)) {
                        idleInhibitor_ = fd;
                    }
                });
    }
    // The screen saver is asked on the session bus whether or not logind is present.
    if (sessionBus_.isConnected() && sessionBus_.interface() != nullptr &&
        sessionBus_.interface()->isServiceRegistered(kScreenSaver).value()) {
        inhibitScreenSaver();
    }
}

void LogindSleep::inhibitScreenSaver() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, u"Inhibit"_s);
    call << kWho << QCoreApplication::translate("LogindSleep", "A reminder waits for an answer");
    auto* watcher = new QDBusPendingCallWatcher(sessionBus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, hold = idleHolds_](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isValid() && stillHeld(hold)) {
                    screenSaverCookie_ = reply.value();
                } else if (reply.isValid()) {
                    unInhibitScreenSaver(reply.value());
                }
                w->deleteLater();
            });
}

void LogindSleep::unInhibitScreenSaver(uint cookie) {
    // Sent without waiting for an answer.
    sessionBus_.asyncCall(
        QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, u"UnInhibit"_s)
        << cookie);
}

void LogindSleep::releaseIdle() {
    if (!holdingIdle_) {
        return;
    }
    holdingIdle_ = false;
    // Resetting the descriptor closes the logind idle lock. A screen saver answer still on its way
    // is given back when it comes, since stillHeld now fails.
    idleInhibitor_ = QDBusUnixFileDescriptor();
    // Tested as an optional, not as a number, because 0 is a valid cookie.
    if (screenSaverCookie_) {
        unInhibitScreenSaver(*screenSaverCookie_);
        screenSaverCookie_.reset();
    }
}

}  // namespace dorvane
