// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include "platform/civildays.h"

namespace dorvane {

namespace {

constexpr qint64 kMSecsPerDay = 86'400'000;

constexpr qint64 floorMod(qint64 a, qint64 b) {
    return a - civildays::floorDiv(a, b) * b;
}

}  // namespace

LocalTime LocalTime::fromLocalMSecs(qint64 localMSecs) {
    const qint64 days = civildays::floorDiv(localMSecs, kMSecsPerDay);
    const auto secondOfDay = static_cast<int>(floorMod(localMSecs, kMSecsPerDay) / 1000);
    const CivilDate date = civilFromDays(days);
    // 1970-01-01 was a Thursday, the fifth day counting from Sunday as 1.
    const auto weekday = static_cast<int>(floorMod(days + 4, 7)) + 1;
    return {date.year,        date.month, date.day, secondOfDay / 3600, secondOfDay / 60 % 60,
            secondOfDay % 60, weekday};
}

LocalTime LocalTime::fromDateTime(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Qt counts Monday as 1 and Sunday as 7; the alarm code counts Sunday as 1.
    const int weekday = d.dayOfWeek() % 7 + 1;
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), weekday};
}

qint64 LocalTime::minuteNumber() const {
    return static_cast<qint64>(daysFromCivil({year, month, day})) * 1440 + qint64{hour} * 60 +
           minute;
}

}  // namespace dorvane
