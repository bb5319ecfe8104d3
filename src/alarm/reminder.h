// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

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
// Whether an alarm with a sound of its own is due within the next two
// minutes, or waits to be reminded: time to get the player ready.
bool soundDueSoon(const AlarmTable& alarms, const LocalTime& now);
// What the player plays for an alarm's reminder; none for an alarm left
// with the plain beep.
std::optional<AlarmSoundRequest> reminderSound(const AlarmSoundSettings& sound,
                                               int ringLimitMinutes);

}  // namespace dorvane
