// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/systemclock.h"

#include <QDateTime>

namespace dorvane {

LocalTime SystemClock::now() const {
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // Buckets UTC time into epoch minutes; the cached offset serves the rest of the minute, and
    // the initial -1 forces a read on the first call.
    const qint64 minute = utcMs / 60000;
    if (minute != offsetMinute_) {
        offsetSeconds_ = QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc();
        offsetMinute_ = minute;
    }
    return LocalTime::fromLocalMSecs(utcMs + qint64{offsetSeconds_} * 1000);
}

}  // namespace dorvane
