// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Everything about one alarm, for the alarm menu's information command:
// index and id, trigger time, expiry, on-screen time, importance, repeat
// and message, lines joined with CR LF.
QString alarmInformationText(const AlarmRecord& alarm, int index);

// The title of the report's box: it carries the present state of suspend.
QString alarmInformationTitle(const AlarmWorld& world);

// Shows the report on alarm index in an information box; changes nothing.
void showAlarmInformation(AlarmWorld& world, int index);

}  // namespace dorvane
