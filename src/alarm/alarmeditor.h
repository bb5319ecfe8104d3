// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include "alarm/alarmrecord.h"
#include "alarm/timezonetweak.h"
#include "platform/clock.h"

namespace dorvane {

// What the alarm editor holds when the user presses "&Accept".
struct EditorFields {
    QDate date;  // the calendar's selection: the on-screen date
    QString hourText;
    QString minuteText;
    bool pm = false;
    bool tweak = false;  // the time-zone box, counted only while the tweak is configured
    bool important = false;
    bool repeat = false;
    int repeatOption = -1;  // 0 (hourly) .. 6 (yearly), -1 when none is selected
    QString message;
    AlarmSoundSettings sound{};
    Weekdays days = Weekdays::everyDay();  // the day boxes, read with the daily repeat
};

// The editor's checks, in the order the user meets them.
struct EditorVerdict {
    QString fieldRefusal;   // an empty or out-of-range hour or minute
    bool pmNotice = false;  // PM was ticked on a 24-hour time
    QString refusal;        // a time in the past or an empty message
    AlarmRecord alarm;      // what to store when nothing was refused (no id yet)

    bool accepted() const { return fieldRefusal.isEmpty() && refusal.isEmpty(); }
};

// An alarm as the user means it, its time already a time: what the editor's
// fields say once read, and what the command line and D-Bus ask for.
struct AlarmDraft {
    QDate date;  // the on-screen date
    int hour = 0;
    int minute = 0;
    bool pm = false;
    bool tweak = false;
    bool important = false;
    Repeat repeat = Repeat::None;
    QString message;
    AlarmSoundSettings sound{};
    // With the daily repeat, the days it keeps to: the whole week for every
    // day; none is refused.
    Weekdays days = Weekdays::everyDay();
};

// The editor's checks on its fields, then judgeAlarm.
EditorVerdict judgeEditorFields(const EditorFields& fields, const TimeZoneTweak& tweak,
                                const LocalTime& now);
// The checks every new or edited alarm passes, with the editor's texts.
EditorVerdict judgeAlarm(const AlarmDraft& draft, const TimeZoneTweak& tweak, const LocalTime& now);

// "Alarm set for 2009/07/26,\r\nat 09:30", with " (local time)..." when the
// alarm is shifted by the tweak.
QString alarmSetNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm);

// A new alarm's proposed time: five minutes from now, carried into the next
// hour and past midnight into the next day.
struct ProposedTime {
    QDate date;
    int hour = 0;
    int minute = 0;
};
ProposedTime proposeNewAlarmTime(const LocalTime& now);

inline constexpr int kEditorMessageLimit = 888;

}  // namespace dorvane
