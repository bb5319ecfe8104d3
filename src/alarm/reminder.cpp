// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/reminder.h"

#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

QString reminderCaption(bool important) {
    return important ? u"Meep! Meep! Meep! [IMPORTANT alarm]"_s : u"Meep! Meep! Meep!"_s;
}

QString reminderText(const LocalTime& now, const AlarmRecord& alarm) {
    if (now.hour == alarm.trigger.hour && now.minute == alarm.trigger.minute) {
        return alarm.trimmedMessage();
    }
    return u"Alarm originally set for "_s + QString::number(alarm.trigger.hour) + u':' +
           twoDigits(alarm.trigger.minute) + u':' + kCrLf + kCrLf + alarm.trimmedMessage();
}

QString autoRepeatNote(Repeat repeat) {
    switch (repeat) {
        case Repeat::Hourly:
            return u"(alarm will autorepeat in an hour)"_s;
        case Repeat::Daily:
            return u"(alarm will autorepeat in a day)"_s;
        case Repeat::Weekly:
            return u"(alarm will autorepeat in a week)"_s;
        case Repeat::Fortnightly:
            return u"(alarm will autorepeat in 2 weeks)"_s;
        case Repeat::Monthly:
            return u"(alarm will autorepeat in a month)"_s;
        case Repeat::Quarterly:
            return u"(alarm will autorepeat in 3 months)"_s;
        case Repeat::Yearly:
            return u"(alarm will autorepeat in a year)"_s;
        default:
            return {};
    }
}

}  // namespace dorvane
