#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString FourDigits(int value) {
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

QString TriggerTimeNotice(const AlarmWorld& world, const AlarmRecord& alarm, const QString& lead) {
    QString text = lead + QString::number(alarm.year) + u'/' + TwoDigits(alarm.month) + u'/' +
                   TwoDigits(alarm.day) + u',' + kCrLf + u"at "_s + TwoDigits(alarm.hour) + u':' +
                   TwoDigits(alarm.minute);
    if (world.tweak.enabled && alarm.tweak) {
        text += u" (local time)..."_s;
    }
    return text;
}

}  // namespace dorvane
