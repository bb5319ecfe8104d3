// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

QString triggerTimeNotice(const TimeZoneTweak& tweak, const AlarmRecord& alarm,
                          const QString& lead) {
    QString text = lead + QString::number(alarm.trigger.year) + u'/' +
                   twoDigits(alarm.trigger.month) + u'/' + twoDigits(alarm.trigger.day) + u',' +
                   kCrLf + u"at "_s + twoDigits(alarm.trigger.hour) + u':' +
                   twoDigits(alarm.trigger.minute);
    if (tweak.appliesTo(alarm)) {
        text += u" (local time)..."_s;
    }
    return text;
}

}  // namespace dorvane
