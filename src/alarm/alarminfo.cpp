// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarminfo.h"

#include <array>

#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// "9:05 on 2009/07/26": the hour plain, everything else zero-padded.
QString timeAndDate(const AlarmTime& t) {
    return QString::number(t.hour) + u':' + twoDigits(t.minute) + u" on "_s +
           slashedDate(t.year, t.month, t.day);
}

QString repeatSentence(Repeat repeat) {
    static const std::array<QString, 7> kNames = {u"hourly."_s,      u"daily."_s,   u"weekly."_s,
                                                  u"fortnightly."_s, u"monthly."_s, u"quarterly."_s,
                                                  u"yearly."_s};
    if (repeat == Repeat::None) {
        return u"This alarm does not repeat."_s;
    }
    if (isKnownRepeat(repeat)) {
        return u"This alarm repeats "_s + kNames.at(static_cast<size_t>(repeatCode(repeat) - 1));
    }
    return u"This alarm repeats <invalid - "_s + QString::number(repeatCode(repeat)) + u'>';
}

}  // namespace

QString alarmInformationText(const AlarmRecord& r, int index) {
    const QString paragraph = kCrLf + kCrLf;
    QString text = u"Information on alarm "_s + QString::number(index) + u" (ID #"_s +
                   QString::number(r.id) + u"):"_s + paragraph;
    text +=
        u"This alarm is set to trigger at "_s + kCrLf + u'\t' + timeAndDate(r.trigger) + paragraph;
    if (r.expired) {
        text += u"THIS ALARM HAS EXPIRED!"_s + paragraph;
    }
    if (r.tweak) {
        text += u"This alarm has timezone tweak set, so the on-screen time is: "_s + kCrLf + u'\t' +
                timeAndDate(r.display) + paragraph;
    }
    if (r.important) {
        text += u"This alarm is 'important'."_s + paragraph;
    }
    text += repeatSentence(r.repeat);
    text += paragraph + u"The alarm message is:"_s + kCrLf + r.trimmedMessage();
    return text;
}

QString alarmInformationTitle(bool remindersHeld) {
    return u"Dorvane debug [suspend="_s + (remindersHeld ? u"True"_s : u"False"_s) + u']';
}

}  // namespace dorvane
