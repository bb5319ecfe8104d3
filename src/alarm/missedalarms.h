// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Offers the n alarms missed while the program was closed for review.
void reviewMissed(AlarmWorld& world, int n);

// The review's description of one missed alarm: its trigger time and the
// first 32 characters of its message ("[...]" when there is more).
QString missedAlarmDescription(const AlarmRecord& alarm);

}  // namespace dorvane
