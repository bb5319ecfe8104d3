// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "platform/wallclockwakeup.h"

namespace dorvane {

// The program's heartbeat: a tick on each second's boundary of the wall
// clock while something is pending, else one tick at the start of the next
// minute (the due check) or at the next timer's second, whichever comes
// first, so an idle program sleeps.
class Heartbeat final : public QObject {
    Q_OBJECT
public:
    // wakeUp: the sleep until the next minute, on the wall clock.
    explicit Heartbeat(WallClockWakeUp& wakeUp, QObject* parent = nullptr);

    // Start-up's last step: ticks from the next second's boundary on.
    void enableTicker();
    void stopTicker();
    // Called by a tick about to wait in a nested event loop (a reminder):
    // Qt never re-enters the slot of a timer that is still running, so the
    // heartbeat is started afresh and goes on ticking underneath.
    void keepTickingUnderneath();
    bool tickerEnabled() const { return tickerEnabled_; }
    // After a tick: tick again in a second when something is pending, else
    // sleep until the next minute's due check. Ticks every second until told.
    void setTickEverySecond(bool everySecond);
    bool ticksEverySecond() const { return !sleepingForMinute_; }
    // The moment the next timer rings (milliseconds since the epoch), or
    // nothing; a sleeping heartbeat wakes for it if it comes before the
    // next minute.
    void setNextTimer(std::optional<qint64> msecsSinceEpoch);

signals:
    // Once per second, on the wall clock's second boundary, or once at the
    // start of a minute while asleep.
    void ticked();

private:
    void alignTicker();
    void sleepUntilNextCheck();
    void tick();

    QTimer timer_;
    WallClockWakeUp& wakeUp_;
    bool tickerEnabled_ = false;
    bool sleepingForMinute_ = false;
    std::optional<qint64> nextTimerMs_;
};

}  // namespace dorvane
