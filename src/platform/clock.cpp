#include "platform/clock.h"

namespace dorvane {

namespace {

constexpr qint64 kMSecsPerDay = 86'400'000;

constexpr qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

constexpr qint64 floorMod(qint64 a, qint64 b) {
    return a - floorDiv(a, b) * b;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 to the proleptic Gregorian date: count in 400-year
// eras of 146097 days, each starting on 1 March so the leap day comes last.
constexpr CivilDate civilFromDays(qint64 days) {
    days += 719'468;  // 0000-03-01 to 1970-01-01
    const qint64 era = floorDiv(days, 146'097);
    const qint64 dayOfEra = days - era * 146'097;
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

}  // namespace

LocalTime LocalTime::fromLocalMSecs(qint64 localMSecs) {
    const qint64 days = floorDiv(localMSecs, kMSecsPerDay);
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

}  // namespace dorvane
