// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/reminder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// The important flag alone picks between the two captions, each translated in the "Reminder"
// context.
QString reminderCaption(bool important) {
    return important
               ? QCoreApplication::translate("Reminder", "Meep! Meep! Meep! [IMPORTANT alarm]")
               : QCoreApplication::translate("Reminder", "Meep! Meep! Meep!");
}

// Only the hour and minute are compared, so a reminder shown within the alarm's own minute gets
// the bare message.
QString reminderText(const LocalTime& now, const AlarmRecord& alarm) {
    if (now.hour == alarm.trigger.hour && now.minute == alarm.trigger.minute) {
        return alarm.trimmedMessage();
    }
    // Shown later, for example at 9:07 for an alarm set for 9:05, the text reads "Alarm originally
    // set for 9:05:", then a blank line from the two kCrLf, then the trimmed message. The hour is
    // unpadded and the minute always has two digits.
    return QCoreApplication::translate("Reminder", "Alarm originally set for %1:")
               .arg(QString::number(alarm.trigger.hour) + u':' + twoDigits(alarm.trigger.minute)) +
           kCrLf + kCrLf + alarm.trimmedMessage();
}

QString autoRepeatNote(Repeat repeat) {
    switch (repeat) {
        case Repeat::Hourly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in an hour)");
        case Repeat::Daily:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in a day)");
        case Repeat::Weekly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in a week)");
        case Repeat::Fortnightly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in 2 weeks)");
        case Repeat::Monthly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in a month)");
        case Repeat::Quarterly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in 3 months)");
        case Repeat::Yearly:
            return QCoreApplication::translate("Reminder", "(alarm will autorepeat in a year)");
        // Repeat::None and any value not listed above give an empty string, so callers can test
        // for emptiness.
        default:
            return {};
    }
}

bool soundDueSoon(const AlarmTable& alarms, const LocalTime& now) {
    // Seconds are dropped and the limit lies two minutes past the clock's minute. QDateTime
    // carries the overflow, so 23:59 on 31 December gives 00:01 on 1 January of the next year.
    const QDateTime soon =
        QDateTime(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute)).addSecs(120);
    const AlarmTime limit{soon.date().year(), soon.date().month(), soon.date().day(),
                          soon.time().hour(), soon.time().minute()};
    return std::any_of(alarms.begin(), alarms.end(), [&limit](const AlarmRecord& alarm) {
        // Plain-beep alarms never need the player. An unexpired alarm whose trigger is already
        // past also counts, because `<=` has no lower bound. An empty table gives false.
        return !alarm.sound.isPlainBeep() && !alarm.expired && alarm.trigger <= limit;
    });
}

std::optional<AlarmSoundRequest> reminderSound(const AlarmSoundSettings& sound,
                                               int ringLimitMinutes) {
    // No request for the plain beep, so the caller falls back to the beep. Any other sound passes
    // the ring limit and the settings through `bounded()` before it is returned.
    if (sound.isPlainBeep()) {
        return std::nullopt;
    }
    // The beep's own sound, the theme's alarm sound, when only the ringing,
    // volume or fade were chosen.
    return AlarmSoundRequest{.sound = sound.sound,
                             .untilAnswered = sound.ringUntilAnswered,
                             .ringLimitMinutes = ringLimitMinutes,
                             .volumePercent = sound.volumePercent,
                             .fadeSeconds = sound.fadeSeconds}
        .bounded();
}

}  // namespace dorvane
