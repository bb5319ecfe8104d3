// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmtext.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

QString triggerTimeNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm,
                          const QString& lead) {
    const AlarmTime& t = alarm.trigger;
    // Hour and minute are always two digits; the second is added only when it is not 0, so 9:05:20
    // gives "09:05:20" and 9:05:00 gives "09:05".
    QString clock = twoDigits(t.hour) + u':' + twoDigits(t.minute);
    if (t.second != 0) {
        clock += u':' + twoDigits(t.second);  // a timer's own second
    }
    // lead is joined with no separator, so any space after it must be part of lead.
    QString text = lead + slashedDate(t.year, t.month, t.day) + u',' + kCrLf +
                   QCoreApplication::translate("AlarmText", "at %1").arg(clock);
    if (tweak.appliesTo(alarm)) {
        text += QCoreApplication::translate("AlarmText", " (local time)...");
    }
    return text;
}

QString dailyDaysText(const AlarmRecord& alarm) {
    // The empty result lets callers test isEmpty(), as the tree's alarm text does.
    if (!alarm.keepsToDays()) {
        return {};
    }
    return QCoreApplication::translate("AlarmText", "daily, %1").arg(alarm.days.shortText());
}

}  // namespace dorvane
