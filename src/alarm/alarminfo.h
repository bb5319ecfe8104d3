// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmrecord.h"

namespace dorvane {

// Everything about one alarm, for the alarm menu's information command:
// index and id, trigger time, expiry, on-screen time, importance, repeat
// and message, lines joined with CR LF.
QString alarmInformationText(const AlarmRecord& alarm, int index);

// The title of the report's box: it carries whether reminders are held.
QString alarmInformationTitle(bool remindersHeld);

}  // namespace dorvane
