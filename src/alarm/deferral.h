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

// Moves a daily alarm that keeps to some days of the week on by whole days
// until the date the user sees (with the time-zone shift where the alarm has
// one) is one of them; the clock time stays. The fatal text past 2100.
std::optional<QString> moveToChosenDay(AlarmRecord& alarm, const TimeZoneTweak& tweak);

// How far one step of a repeat moves an alarm; nothing for no repeat.
struct RepeatStep {
    int minutes = 0;
    int days = 0;
};
std::optional<RepeatStep> repeatStep(Repeat repeat);

// "Alarm deferred until 2024/03/05,\r\nat 09:05", with " (local time)..."
// when the time-zone tweak applies to the alarm.
QString deferralNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm);

// The alarm menu's deferral commands, in menu order; the captions are
// translated in the menu only, the command line takes them in English. A separator follows the
// sixth and the fourteenth.
struct DeferralCommand {
    const char* name;
    const char* caption;
    int minutes;
    int days;
};

inline constexpr std::array<DeferralCommand, 21> kDeferralCommands{{
    {"menu_alarm_deferby_m5", QT_TRANSLATE_NOOP("DeferMenu", "Five minutes"), 5, 0},
    {"menu_alarm_deferby_m15", QT_TRANSLATE_NOOP("DeferMenu", "Fifteen minutes"), 15, 0},
    {"menu_alarm_deferby_m30", QT_TRANSLATE_NOOP("DeferMenu", "Half an hour"), 30, 0},
    {"menu_alarm_deferby_h1", QT_TRANSLATE_NOOP("DeferMenu", "An h&our"), 60, 0},
    {"menu_alarm_deferby_h2", QT_TRANSLATE_NOOP("DeferMenu", "Two hours"), 120, 0},
    {"menu_alarm_deferby_h6", QT_TRANSLATE_NOOP("DeferMenu", "Six hours"), 360, 0},
    {"menu_alarm_deferby_d1", QT_TRANSLATE_NOOP("DeferMenu", "A &day"), 0, 1},
    {"menu_alarm_deferby_d2", QT_TRANSLATE_NOOP("DeferMenu", "Two days"), 0, 2},
    {"menu_alarm_deferby_d7", QT_TRANSLATE_NOOP("DeferMenu", "A w&eek"), 0, 7},
    {"menu_alarm_deferby_d14", QT_TRANSLATE_NOOP("DeferMenu", "A fo&rtnight"), 0, 14},
    {"menu_alarm_deferby_d28", QT_TRANSLATE_NOOP("DeferMenu", "A mo&nth"), 0, 28},
    {"menu_alarm_deferby_d84", QT_TRANSLATE_NOOP("DeferMenu", "Three months"), 0, 84},
    {"menu_alarm_deferby_d168", QT_TRANSLATE_NOOP("DeferMenu", "Six months"), 0, 168},
    {"menu_alarm_deferby_d365", QT_TRANSLATE_NOOP("DeferMenu", "A &year"), 0, 365},
    {"menu_alarm_deferuntil_mon", QT_TRANSLATE_NOOP("DeferMenu", "Until next &Monday"), 0, -1},
    {"menu_alarm_deferuntil_tue", QT_TRANSLATE_NOOP("DeferMenu", "Until next &Tuesday"), 0, -2},
    {"menu_alarm_deferuntil_wed", QT_TRANSLATE_NOOP("DeferMenu", "Until next &Wednesday"), 0, -3},
    {"menu_alarm_deferuntil_thu", QT_TRANSLATE_NOOP("DeferMenu", "Until next T&hursday"), 0, -4},
    {"menu_alarm_deferuntil_fri", QT_TRANSLATE_NOOP("DeferMenu", "Until next &Friday"), 0, -5},
    {"menu_alarm_deferuntil_sat", QT_TRANSLATE_NOOP("DeferMenu", "Until next &Saturday"), 0, -6},
    {"menu_alarm_deferuntil_sun", QT_TRANSLATE_NOOP("DeferMenu", "Until next S&unday"), 0, -7},
}};

}  // namespace dorvane
