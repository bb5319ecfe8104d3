#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString fourDigits(int value) {
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

QString triggerTimeNotice(const AlarmWorld& world, const AlarmRecord& alarm, const QString& lead) {
    QString text = lead + QString::number(alarm.year) + u'/' + twoDigits(alarm.month) + u'/' +
                   twoDigits(alarm.day) + u',' + kCrLf + u"at "_s + twoDigits(alarm.hour) + u':' +
                   twoDigits(alarm.minute);
    if (world.tweak.enabled && alarm.tweak) {
        text += u" (local time)..."_s;
    }
    return text;
}

}  // namespace dorvane
