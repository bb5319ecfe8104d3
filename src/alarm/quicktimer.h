// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

#include "alarm/alarmrecord.h"
#include "platform/clock.h"

namespace dorvane {

// "25m", "1h30m", "90s", "2h", "1h30m15s": hours, minutes and seconds in
// that order, each at most once. The number of seconds, or the sentence
// that says what is wrong with the text.
std::variant<qint64, QString> parseTimerDuration(const QString& text);

// "Timer: 25 minutes", the message of a timer set without one.
QString timerMessage(qint64 seconds);

// What a new timer asks for; the sound as given.
struct TimerRequest {
    qint64 seconds = 0;
    QString message{};  // empty: timerMessage()
    bool important = false;
    AlarmSoundSettings sound{};
};

// The alarm that rings seconds from now, counted on the real clock (a
// daylight-saving change in between moves the time shown, not the moment),
// or why no such alarm can be set.
std::variant<AlarmRecord, QString> makeTimer(const TimerRequest& request, const LocalTime& now);

}  // namespace dorvane
