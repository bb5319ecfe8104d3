// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include "alarm/alarmworld.h"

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
};

// The editor's checks, in the order the user meets them.
struct EditorVerdict {
    QString fieldRefusal;   // an empty or out-of-range hour or minute
    bool pmNotice = false;  // PM was ticked on a 24-hour time
    QString refusal;        // a time in the past or an empty message
    AlarmRecord alarm;      // what to store when nothing was refused (no id yet)

    bool accepted() const { return fieldRefusal.isEmpty() && refusal.isEmpty(); }
};

EditorVerdict judgeAlarm(const AlarmWorld& world, const EditorFields& fields);

// Writes the judged alarm over alarm editIndex, or appends it when editIndex
// is -1 (or no longer names an alarm); returns the alarm's index. Without a
// configured tweak an edited alarm keeps its former tweak flag.
int storeEditedAlarm(AlarmWorld& world, int editIndex, const AlarmRecord& alarm);

// "Alarm set for 2009/07/26,\r\nat 09:30", with " (local time)..." when the
// alarm is shifted by the tweak.
QString alarmSetNotice(const AlarmWorld& world, const AlarmRecord& alarm);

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
