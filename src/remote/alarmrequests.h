// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

#include "alarm/alarmclock.h"
#include "alarm/quicktimer.h"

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
    QString when;  // "YYYY-MM-DD HH:MM", the on-screen time, or "HH:MM" for the next one
    QString message;
    bool important = false;
    QString repeat{};  // "hourly" ... "yearly"; empty or "none" for no repeat
    bool tweak = false;
    // The sound as given: a file's path must already be absolute.
    AlarmSoundSettings sound{};
    // The days of the week as --days takes them ("mon-fri"); they imply the
    // daily repeat. Nothing for every day.
    std::optional<QString> days{};
};

// Requests on the alarms, answered through the alarm clock's changes.
class AlarmRequests {
public:
    explicit AlarmRequests(AlarmClock& clock) : clock_(clock) {}

    // The editor's checks, then the change the editor's "&Accept" makes. The
    // notice's text is the reply.
    RequestReply add(const NewAlarmRequest& request);
    // Alarm number's information report.
    RequestReply describe(int number) const;
    // Deletes without asking.
    RequestReply remove(int number);
    // One of the alarm menu's deferrals, by its code or caption.
    RequestReply defer(int number, const QString& deferral);
    // Moves a repeating alarm past its next time; a one-off is refused.
    RequestReply skip(int number);
    // A timer: an alarm that rings request.seconds from now, at its second.
    RequestReply addTimer(const TimerRequest& request);

    // Every alarm's fields in table order, one map each (number, id, time,
    // display_time, second, message, important, triggered, expired, tweak,
    // repeat, sound, ring, volume, fade, days).
    QVariantList fields() const;
    // {"alarms":[...],"version":1}: the stable form for scripts, the fields
    // of fields() byte for byte as QJsonDocument's compact form writes them
    // (the command line indents it as it prints, see indentJson).
    QByteArray listJson() const;

    // The sentence for a number that names no alarm; empty when it names one.
    QString missingAlarm(int number) const;

private:
    AlarmClock& clock_;
};

// One line per alarm, for people.
QString alarmListText(const QVariantList& alarms);

inline constexpr int kMostAlarms = 32767;

}  // namespace dorvane
