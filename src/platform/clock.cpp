#include "clock.h"

namespace dorvane {

LocalTime LocalTime::fromDateTime(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Qt counts Monday as 1 and Sunday as 7; the alarm code counts Sunday as 1.
    const int weekday = d.dayOfWeek() % 7 + 1;
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), weekday};
}

LocalTime SystemClock::now() const {
    return LocalTime::fromDateTime(QDateTime::currentDateTime());
}

}  // namespace dorvane
