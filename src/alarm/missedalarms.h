// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"

namespace dorvane {

// The review's description of one missed alarm: its trigger time and the
// first 32 characters of its message ("[...]" when there is more).
QString missedAlarmDescription(const AlarmRecord& alarm);

}  // namespace dorvane
