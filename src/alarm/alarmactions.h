// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Operations on the alarm table shared by the alarm subsystems.

// Marks every past, unexpired alarm triggered; returns how many qualify.
int markOverdue(AlarmWorld& world);
// Removes alarm index; true when the table was saved afterwards.
bool deleteAlarm(AlarmWorld& world, int index, bool noConfirm);

}  // namespace dorvane
