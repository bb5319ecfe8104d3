// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace dorvane {

// The local wall-clock time split into the fields the alarm code compares.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;  // 1 = Sunday ... 7 = Saturday

    static LocalTime fromDateTime(const QDateTime& dateTime);
    // Milliseconds since 1970-01-01 00:00 of the local calendar (UTC plus
    // the zone's offset), split without Qt's date classes.
    static LocalTime fromLocalMSecs(qint64 localMSecs);
    QDate date() const { return {year, month, day}; }
    // Minutes since 1970-01-01 00:00 of the local calendar: a running count
    // in which the next minute is always one more, across days and years.
    qint64 minuteNumber() const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

}  // namespace dorvane
