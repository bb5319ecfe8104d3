// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <time.h>

#include <QDateTime>

#include "platform/civildays.h"
#include "platform/linux/systemclock.h"

namespace dorvane {
namespace {

// The system clock keeps the local offset for a minute at a time; its
// reading must still match Qt's own local time in zones with odd offsets.
TEST(SystemClock, ReadsTheLocalTimeInEveryZone) {
    const QByteArray saved = qgetenv("TZ");
    for (const char* zone : {"UTC", "Asia/Kolkata", "America/St_Johns", "Pacific/Chatham"}) {
        qputenv("TZ", zone);
        tzset();
        const SystemClock clock;
        LocalTime expected, read;
        do {  // retry across a second boundary
            expected = LocalTime::fromDateTime(QDateTime::currentDateTime());
            read = clock.now();
        } while (read.second != expected.second);
        EXPECT_EQ(std::tie(read.year, read.month, read.day, read.hour, read.minute, read.weekday),
                  std::tie(expected.year, expected.month, expected.day, expected.hour,
                           expected.minute, expected.weekday))
            << zone;
    }
    qputenv("TZ", saved);
    tzset();
}

// The system clock splits the local milliseconds itself; every field must
// agree with Qt's calendar across the years the alarms may use, before 1970
// included, over leap days and century years.
TEST(LocalTime, SplitsLocalMillisecondsAsQtDoes) {
    const qint64 first = QDateTime(QDate(1899, 12, 25), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 last = QDateTime(QDate(2101, 1, 5), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // A step of 13 h 17 min 43.5 s visits every hour, minute and second.
    constexpr qint64 kStep = ((13 * 60 + 17) * 60 + 43) * 1000 + 500;
    int checked = 0;
    for (qint64 ms = first; ms <= last; ms += kStep, ++checked) {
        const LocalTime expected =
            LocalTime::fromDateTime(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
        const LocalTime split = LocalTime::fromLocalMSecs(ms);
        ASSERT_EQ(std::tie(split.year, split.month, split.day, split.hour, split.minute,
                           split.second, split.weekday),
                  std::tie(expected.year, expected.month, expected.day, expected.hour,
                           expected.minute, expected.second, expected.weekday))
            << QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)
                   .toString(Qt::ISODateWithMs)
                   .toStdString();
    }
    EXPECT_GT(checked, 130'000);
}

TEST(LocalTime, CountsSundayAsOneAndSaturdayAsSeven) {
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 3), QTime(9, 0))).weekday, 1);
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 4), QTime(9, 0))).weekday, 2);
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 9), QTime(9, 0))).weekday, 7);
}

// One pair of day-number conversions serves the clock's split and the
// heartbeat's minute count: each day from 1970 to 2100 has the number Qt's
// calendar gives it, and that number leads back to the same day.
TEST(CivilDays, EveryDayFrom1970To2100RoundTrips) {
    const QDate epoch(1970, 1, 1);
    int days = 0;
    for (QDate d = epoch; d.year() <= 2100; d = d.addDays(1), ++days) {
        const CivilDate date{d.year(), d.month(), d.day()};
        ASSERT_EQ(daysFromCivil(date), epoch.daysTo(d)) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(civilFromDays(epoch.daysTo(d)), date) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(days, epoch.daysTo(QDate(2101, 1, 1)));
}

TEST(LocalTime, NumbersEachMinuteOneAfterTheLast) {
    for (const QDateTime& t : {QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2024, 2, 29), QTime(23, 59), Qt::UTC),
                               QDateTime(QDate(2099, 12, 31), QTime(23, 59), Qt::UTC)}) {
        const qint64 number = LocalTime::fromDateTime(t).minuteNumber();
        EXPECT_EQ(number, t.toSecsSinceEpoch() / 60) << t.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(LocalTime::fromDateTime(t.addSecs(60)).minuteNumber(), number + 1);
    }
}

}  // namespace
}  // namespace dorvane
