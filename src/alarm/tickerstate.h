// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

namespace dorvane {

// What the heartbeat remembers from one tick to the next.
class TickerState {
public:
    // Reminders waiting to be shown; the tray shows the pending picture
    // while any do.
    int pendingCount() const { return pendingCount_; }
    void setPendingCount(int count) { pendingCount_ = count; }

    // Whether the clock's present minute has had its due check. Only the
    // minute and hour are compared, and both start at 0, so soon after
    // start-up the catch-up runs once unless a due check came first.
    bool dueCheckDone(const LocalTime& now) const {
        return now.minute == lastCheckMinute_ && now.hour == lastCheckHour_;
    }
    void noteDueCheck(const LocalTime& now) {
        lastCheckMinute_ = now.minute;
        lastCheckHour_ = now.hour;
    }

    // Notes the minute of this tick; true when the wall clock moved on by
    // more than one minute since the last tick (the spring clock change, a
    // clock set forward, a resume), so a minute passed without a due check.
    bool skippedAMinute(const LocalTime& now) {
        const qint64 minute = now.minuteNumber();
        const bool skipped = lastTickMinute_ >= 0 && minute > lastTickMinute_ + 1;
        lastTickMinute_ = minute;
        return skipped;
    }

private:
    int pendingCount_ = 0;
    int lastCheckMinute_ = 0;
    int lastCheckHour_ = 0;
    qint64 lastTickMinute_ = -1;  // -1 before the first tick
};

}  // namespace dorvane
