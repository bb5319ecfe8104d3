#include <gtest/gtest.h>
#include <time.h>

#include <QDateTime>

#include "clock.h"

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

TEST(LocalTime, CountsSundayAsOneAndSaturdayAsSeven) {
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 3), QTime(9, 0))).weekday, 1);
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 4), QTime(9, 0))).weekday, 2);
    EXPECT_EQ(LocalTime::fromDateTime(QDateTime(QDate(2024, 3, 9), QTime(9, 0))).weekday, 7);
}

}  // namespace
}  // namespace dorvane
