// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"
#include "alarm/digits.h"
#include "alarm/timezonetweak.h"
#include "platform/dialogs.h"

namespace dorvane {

// How alarms read in notices, stored keys and the list: shared formatting.

// lead, then the alarm's trigger date and time as "2024/03/05,\r\nat 09:05"
// (a timer's "at 09:05:20"),
// then " (local time)..." when the alarm's time-zone tweak applies.
QString triggerTimeNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm,
                          const QString& lead);

// "daily, Mon-Fri" for a daily alarm that keeps to some days of the week;
// empty for any other alarm.
QString dailyDaysText(const AlarmRecord& alarm);

}  // namespace dorvane
