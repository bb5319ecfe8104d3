// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include "platform/wallclockwakeup.h"

namespace dorvane {

// The program's heartbeat: a tick on each second's boundary of the wall
// clock while something is pending, else one tick at the start of the next
// minute (the due check), so an idle program sleeps.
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

signals:
    // Once per second, on the wall clock's second boundary, or once at the
    // start of a minute while asleep.
    void ticked();

private:
    void alignTicker();
    void sleepUntilNextMinute();
    void tick();

    QTimer timer_;
    WallClockWakeUp& wakeUp_;
    bool tickerEnabled_ = false;
    bool sleepingForMinute_ = false;
};

}  // namespace dorvane
