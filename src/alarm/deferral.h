// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "alarm/alarmworld.h"

namespace dorvane {

// Moves alarm index by minutes or days (days below 0: to the next weekday,
// -1 Monday ... -7 Sunday), settles the carries, saves and, with notify,
// shows the deferral notice.
void deferAlarm(AlarmWorld& world, int index, int minutes, int days, bool notify);
// Carries the overflowing trigger fields of alarm index once each, refuses
// dates past 2100 (and out-of-range fields) with a "MustAbort" box and
// ShutDown, derives the on-screen time, saves, rebuilds the list if it is
// visible and, with notify, shows the deferral notice. After a MustAbort
// nothing is stored and the alarm keeps its former time.
void settleAlarmTime(AlarmWorld& world, int index, bool notify);
// Advances a repeating alarm until its trigger minute lies in the future,
// clears its triggered flag, saves once and shows one deferral notice.
void autoDefer(AlarmWorld& world, int index);

// "Alarm deferred until 2024/03/05,\r\nat 09:05", with " (local time)..."
// when the time-zone tweak applies to the alarm.
QString deferralNotice(const AlarmWorld& world, const AlarmRecord& alarm);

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
