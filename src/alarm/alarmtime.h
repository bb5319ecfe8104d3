// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>

#include "platform/clock.h"

namespace dorvane {

// A moment of the local calendar, field by field: an alarm's trigger time or
// its on-screen time. The fields stay separate because the deferrals carry
// each one on its own, and a stored time may name a day no month has until
// it is checked. Alarms ring at the start of their minute; only a timer
// has a second other than 0.
struct AlarmTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The clock's reading to the second.
    static AlarmTime fromClock(const LocalTime& now) {
        return {now.year, now.month, now.day, now.hour, now.minute, now.second};
    }
    // The start of the same minute.
    AlarmTime minuteStart() const { return {year, month, day, hour, minute}; }
    // Field by field from the year down to the second, which is the order of
    // time.
    // (clang-tidy reads the literal 0 of the generated comparison as a pointer)
    auto operator<=>(const AlarmTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace dorvane
