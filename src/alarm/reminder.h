// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"
#include "platform/clock.h"

namespace dorvane {

// The pieces of a reminder, shared with the reminder window.

// "Meep! Meep! Meep!", or "Meep! Meep! Meep! [IMPORTANT alarm]".
QString reminderCaption(bool important);
// The trimmed message, preceded by "Alarm originally set for 9:05:" and an
// empty line when the clock's hour or minute is not the alarm's.
QString reminderText(const LocalTime& now, const AlarmRecord& alarm);
// "(alarm will autorepeat in an hour)" ... "(alarm will autorepeat in a
// year)" for a repeating alarm; empty for any other.
QString autoRepeatNote(Repeat repeat);

}  // namespace dorvane
