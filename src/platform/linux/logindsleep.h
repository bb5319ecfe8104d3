// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <functional>
#include <optional>

#include "platform/sleepwatch.h"

namespace dorvane {

// The program's part in a suspend, through logind on the system bus: a
// delay inhibitor held while running gives it time to arm the wake-up
// before the machine sleeps; an idle inhibitor (and the session's screen
// saver inhibition, where offered) keeps the machine up while a reminder
// waits for an answer. Without logind (a container, another init) it does
// nothing, quietly.
class LogindSleep final : public SleepWatch {
    Q_OBJECT
public:
    // logind is looked for on systemBus, the screen saver on sessionBus.
    LogindSleep(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent = nullptr);
    ~LogindSleep() override;
    Q_DISABLE_COPY_MOVE(LogindSleep)

    // Takes the delay inhibitor and listens for suspends.
    void start() override;
    void readyToSleep() override;
    void holdIdle() override;
    void releaseIdle() override;

private slots:
    // QtDBus delivers bus signals to slots named by signature only.
    void onPrepareForSleep(bool sleeping);

private:
    void takeDelayInhibitor();
    void inhibit(const QString& what, const QString& why, const QString& mode,
                 std::function<void(const QDBusUnixFileDescriptor&)> keep);
    void inhibitScreenSaver();
    void unInhibitScreenSaver(uint cookie);
    // An answer to the hold numbered hold is still wanted.
    bool stillHeld(quint64 hold) const { return holdingIdle_ && hold == idleHolds_; }

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    bool present_ = false;
    QDBusUnixFileDescriptor delayInhibitor_;
    QDBusUnixFileDescriptor idleInhibitor_;
    bool holdingIdle_ = false;
    // Numbers the idle holds: an answer that comes after its hold was let
    // go, even if another hold has begun since, is given back at once.
    quint64 idleHolds_ = 0;
    // Any number may be a cookie, 0 included.
    std::optional<uint> screenSaverCookie_;
};

}  // namespace dorvane
