// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmtime.h"

namespace dorvane {

// Days of months and whether a given moment has come.

int daysInMonth(int month, int year);
bool validDay(int year, int month, int day);
// True when the given time is now or earlier: an alarm's minute at any of
// its seconds, a timer's second from that second on. Inline, as the
// catch-up check runs it for every alarm every second for a while.
inline bool timeReached(const LocalTime& now, const AlarmTime& time) {
    return time <= AlarmTime::fromClock(now);
}

}  // namespace dorvane
