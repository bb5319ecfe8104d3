// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>
#include <utility>

#include "alarm/alarmworld.h"

namespace dorvane {

// What a script or another program asks of the alarms, carried out by the
// same code as the alarm windows, with their checks and their texts.

// The answer to one request: the result for the caller, or the refusal.
struct RequestReply {
    bool done = false;
    QString text;
    // Refused only because the user must first answer a box or a reminder.
    bool busy = false;

    static RequestReply success(QString text) { return {true, std::move(text)}; }
    static RequestReply refusal(QString text) { return {false, std::move(text)}; }
    static RequestReply waiting(QString text) { return {false, std::move(text), true}; }
};

struct NewAlarmRequest {
    QString when;  // "YYYY-MM-DD HH:MM", the on-screen time
    QString message;
    bool important = false;
    QString repeat;  // "hourly" ... "yearly"; empty or "none" for no repeat
    bool tweak = false;
};

// The editor's checks, then store, save, tray icon, list and notice as its
// "&Accept" does. The notice's text is the reply.
RequestReply addAlarm(AlarmWorld& world, const NewAlarmRequest& request);
// Alarm number's information report.
RequestReply describeAlarm(const AlarmWorld& world, int number);
// Deletes without asking, keeping the editor's hold on reminders.
RequestReply removeAlarm(AlarmWorld& world, int number);
// One of the alarm menu's deferrals, by its code or caption.
RequestReply deferAlarmBy(AlarmWorld& world, int number, const QString& deferral);

// Every alarm's fields in table order, one map each (number, id, time,
// display_time, message, important, triggered, expired, tweak, repeat).
QVariantList alarmFields(const AlarmWorld& world);
// {"version": 1, "alarms": [...]}: the stable form for scripts, the fields
// of alarmFields() byte for byte as QJsonDocument indents them.
QByteArray alarmListJson(const AlarmWorld& world);
// One line per alarm, for people.
QString alarmListText(const QVariantList& alarms);

// The sentence for a number that names no alarm; empty when it names one.
QString missingAlarm(const AlarmWorld& world, int number);

inline constexpr int kMostAlarms = 32767;

}  // namespace dorvane
