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
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 minute = utcMs / 60000;
    if (minute != offsetMinute_) {
        offsetSeconds_ = QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc();
        offsetMinute_ = minute;
    }
    return LocalTime::fromDateTime(
        QDateTime::fromMSecsSinceEpoch(utcMs + qint64{offsetSeconds_} * 1000, Qt::UTC));
}

}  // namespace dorvane
