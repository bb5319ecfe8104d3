// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Writes the whole table in one commit; false after a failure, which has
// already been reported to the user.
bool saveAlarms(AlarmWorld& world);
// Reads the table, checking every alarm and repairing (with a message) what
// it cannot use. Repairs stay in memory until the next save.
void loadAlarms(AlarmWorld& world);
// Moves alarm index to 00:00 tomorrow and drops its time-zone tweak.
void resetToMidnight(AlarmWorld& world, int index);

// "Alarm 001 " ... "Alarm 999 "; wider indexes keep all their digits so no
// two alarms ever share a key.
QString alarmKeyPrefix(int index);
// YYYY/MM/DD-HH:MM
QString formatStoredTime(const AlarmTime& time);
QString formatOptions(const AlarmRecord& alarm);

}  // namespace dorvane
