#pragma once

#include <tuple>

#include "alarm/alarmworld.h"

namespace dorvane {

// Days of months and whether a given minute has come.

int daysInMonth(int month, int year);
bool validDay(int year, int month, int day);
// True when the given minute is now or earlier (seconds are not looked at).
bool timeReached(const AlarmWorld& world, int year, int month, int day, int hour, int minute);
// The same against a clock reading taken once; inline, as the catch-up check
// runs it for every alarm every second for a while.
inline bool minuteReached(const LocalTime& now, int year, int month, int day, int hour,
                          int minute) {
    return std::tie(year, month, day, hour, minute) <=
           std::tie(now.year, now.month, now.day, now.hour, now.minute);
}

}  // namespace dorvane
