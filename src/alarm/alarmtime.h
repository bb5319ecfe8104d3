// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>

#include "platform/clock.h"

namespace dorvane {

// A minute of the local calendar, field by field: an alarm's trigger time or
// its on-screen time. The fields stay separate because the deferrals carry
// each one on its own, and a stored time may name a day no month has until
// it is checked.
struct AlarmTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    // The clock's reading to the minute.
    static AlarmTime fromClock(const LocalTime& now) {
        return {now.year, now.month, now.day, now.hour, now.minute};
    }
    // Field by field from the year down, which is the order of time.
    // (clang-tidy reads the literal 0 of the generated comparison as a pointer)
    auto operator<=>(const AlarmTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace dorvane
