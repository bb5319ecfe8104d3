// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmtime.h"

namespace dorvane {

// Days of months and whether a given minute has come.

int daysInMonth(int month, int year);
bool validDay(int year, int month, int day);
// True when the given minute is now or earlier (seconds are not looked at);
// inline, as the catch-up check runs it for every alarm every second for a
// while.
inline bool minuteReached(const LocalTime& now, const AlarmTime& time) {
    return time <= AlarmTime::fromClock(now);
}

}  // namespace dorvane
