// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace dorvane {

// Day numbers of the proleptic Gregorian calendar, counted from 1970-01-01,
// without Qt's date classes: the clock splits every reading with them and
// the heartbeat numbers every tick's minute.

struct CivilDate {
    int year;
    int month;
    int day;
    bool operator==(const CivilDate&) const = default;
};

namespace civildays {

// Days from 0000-03-01 to 1970-01-01.
inline constexpr qint64 kEpochShift = 719'468;
inline constexpr qint64 kDaysPerEra = 146'097;  // 400 years

constexpr qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace civildays

// Both directions count in 400-year eras, each starting on 1 March so the
// leap day comes last in its year.
constexpr qint64 daysFromCivil(const CivilDate& date) {
    const qint64 year = date.month <= 2 ? date.year - 1 : date.year;
    const qint64 era = civildays::floorDiv(year, 400);
    const qint64 yearOfEra = year - era * 400;
    const qint64 monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const qint64 dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * civildays::kDaysPerEra + dayOfEra - civildays::kEpochShift;
}

constexpr CivilDate civilFromDays(qint64 days) {
    days += civildays::kEpochShift;
    const qint64 era = civildays::floorDiv(days, civildays::kDaysPerEra);
    const qint64 dayOfEra = days - era * civildays::kDaysPerEra;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace dorvane
