// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/logindsleep.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kLogind = u"org.freedesktop.login1"_s;
const QString kLogindPath = u"/org/freedesktop/login1"_s;
const QString kManager = u"org.freedesktop.login1.Manager"_s;
const QString kScreenSaver = u"org.freedesktop.ScreenSaver"_s;
const QString kScreenSaverPath = u"/org/freedesktop/ScreenSaver"_s;
const QString kWho = u"Dorvane"_s;

bool logindPresent(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusConnectionInterface* names = bus.interface();
    return names != nullptr && names->isServiceRegistered(kLogind).value();
}

}  // namespace

LogindSleep::LogindSleep(QObject* parent) : SleepWatch(parent) {}

LogindSleep::~LogindSleep() {
    releaseIdle();
}

void LogindSleep::start() {
    QDBusConnection bus = QDBusConnection::systemBus();
    present_ = logindPresent(bus);
    if (!present_) {
        return;
    }
    bus.connect(kLogind, kLogindPath, kManager, u"PrepareForSleep"_s, this,
                SLOT(onPrepareForSleep(bool)));
    takeDelayInhibitor();
}

void LogindSleep::takeDelayInhibitor() {
    inhibit(u"sleep"_s, u"Arming the wake-up for the next important alarm"_s, u"delay"_s,
            delayInhibitor_);
}

// Asked without waiting: logind answers with the file descriptor that
// holds the lock for as long as it stays open.
void LogindSleep::inhibit(const QString& what, const QString& why, const QString& mode,
                          QDBusUnixFileDescriptor& held) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogind, kLogindPath, kManager, u"Inhibit"_s);
    call << what << kWho << why << mode;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, &held](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
                // An idle hold released before logind answered is let go.
                if (reply.isValid() && (&held != &idleInhibitor_ || holdingIdle_)) {
                    held = reply.value();
                }
                w->deleteLater();
            });
}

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
    if (holdingIdle_) {
        return;
    }
    holdingIdle_ = true;
    if (present_) {
        inhibit(u"idle"_s, u"A reminder waits for an answer"_s, u"block"_s, idleInhibitor_);
    }
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected() && session.interface() != nullptr &&
        session.interface()->isServiceRegistered(kScreenSaver).value()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath,
                                                           kScreenSaver, u"Inhibit"_s);
        call << kWho << u"A reminder waits for an answer"_s;
        auto* watcher = new QDBusPendingCallWatcher(session.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<uint> reply = *w;
                    if (reply.isValid() && holdingIdle_) {
                        screenSaverCookie_ = reply.value();
                    } else if (reply.isValid()) {
                        QDBusConnection::sessionBus().asyncCall(
                            QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath,
                                                           kScreenSaver, u"UnInhibit"_s)
                            << reply.value());
                    }
                    w->deleteLater();
                });
    }
}

void LogindSleep::releaseIdle() {
    if (!holdingIdle_) {
        return;
    }
    holdingIdle_ = false;
    idleInhibitor_ = QDBusUnixFileDescriptor();
    if (screenSaverCookie_ != 0) {
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                           u"UnInhibit"_s)
            << screenSaverCookie_);
        screenSaverCookie_ = 0;
    }
}

}  // namespace dorvane
