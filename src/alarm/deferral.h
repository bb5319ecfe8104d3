// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "alarm/alarmrecord.h"
#include "alarm/timezonetweak.h"
#include "platform/clock.h"

namespace dorvane {

// Moves a trigger time by minutes or days, unsettled: the fields may
// overflow until settleTrigger carries them. Days below 0 go to the next
// weekday after today (-1 Monday ... -7 Sunday); 28, 84, 168 and 365 days
// are one, three and six months and a year.
void moveTrigger(AlarmTime& time, int minutes, int days, const LocalTime& now);

// Carries each overflowing field once; returns the fatal text when the
// time is still out of range (or past 2100), nothing when it is whole.
std::optional<QString> settleTrigger(AlarmTime& time);

// How far one step of a repeat moves an alarm; nothing for no repeat.
struct RepeatStep {
    int minutes = 0;
    int days = 0;
};
std::optional<RepeatStep> repeatStep(Repeat repeat);

// "Alarm deferred until 2024/03/05,\r\nat 09:05", with " (local time)..."
// when the time-zone tweak applies to the alarm.
QString deferralNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm);

// The alarm menu's deferral commands, in menu order. A separator follows the
// sixth and the fourteenth.
struct DeferralCommand {
    const char* name;
    const char* caption;
    int minutes;
    int days;
};

inline constexpr std::array<DeferralCommand, 21> kDeferralCommands{{
    {"menu_alarm_deferby_m5", "Five minutes", 5, 0},
    {"menu_alarm_deferby_m15", "Fifteen minutes", 15, 0},
    {"menu_alarm_deferby_m30", "Half an hour", 30, 0},
    {"menu_alarm_deferby_h1", "An h&our", 60, 0},
    {"menu_alarm_deferby_h2", "Two hours", 120, 0},
    {"menu_alarm_deferby_h6", "Six hours", 360, 0},
    {"menu_alarm_deferby_d1", "A &day", 0, 1},
    {"menu_alarm_deferby_d2", "Two days", 0, 2},
    {"menu_alarm_deferby_d7", "A w&eek", 0, 7},
    {"menu_alarm_deferby_d14", "A fo&rtnight", 0, 14},
    {"menu_alarm_deferby_d28", "A mo&nth", 0, 28},
    {"menu_alarm_deferby_d84", "Three months", 0, 84},
    {"menu_alarm_deferby_d168", "Six months", 0, 168},
    {"menu_alarm_deferby_d365", "A &year", 0, 365},
    {"menu_alarm_deferuntil_mon", "Until next &Monday", 0, -1},
    {"menu_alarm_deferuntil_tue", "Until next &Tuesday", 0, -2},
    {"menu_alarm_deferuntil_wed", "Until next &Wednesday", 0, -3},
    {"menu_alarm_deferuntil_thu", "Until next T&hursday", 0, -4},
    {"menu_alarm_deferuntil_fri", "Until next &Friday", 0, -5},
    {"menu_alarm_deferuntil_sat", "Until next &Saturday", 0, -6},
    {"menu_alarm_deferuntil_sun", "Until next S&unday", 0, -7},
}};

}  // namespace dorvane
