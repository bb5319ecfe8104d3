// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/timezonetweak.h"

#include <QCoreApplication>
#include <QStringList>

#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "storage/settingsstore.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The four pieces are joined with kCrLf, and the empty second piece leaves a blank line after the
// first sentence. %1 there is the key name and %2 the raw setting.
QString refusalText(const QString& setting, int hours) {
    return QStringList{
        QCoreApplication::translate("TimeZoneTweak",
                                    R"(The time-zone tweak setting "%1" reads "%2".)")
            .arg(u"TimeZoneTweak"_s, setting),
        QString(),
        QCoreApplication::translate("TimeZoneTweak",
                                    "Its difference of %1 hours is outside the range -23 to 23 "
                                    "hours, so it is ignored and no time-zone tweak is applied.")
            .arg(hours),
        QCoreApplication::translate("TimeZoneTweak",
                                    "Please correct the setting and restart Dorvane."),
    }
        .join(kCrLf);
}

}  // namespace

TweakSetting parseTweakSetting(const QString& setting) {
    // An empty setting gives a default TweakSetting: the tweak is not configured and the refusal
    // is empty, so the user is told nothing.
    if (setting.isEmpty()) {
        return {};
    }
    const int hours = leadingNumber(setting);
    // Refused hours leave the tweak unconfigured but fill in the refusal text, which names the
    // setting and the hours.
    if (hours < -kMaxTweakHours || hours > kMaxTweakHours) {
        return {.tweak = TimeZoneTweak(), .refusal = refusalText(setting, hours)};
    }
    // The caption is the text after the first '!', so "-5!New York" gives "New York". A setting
    // without '!' uses its whole text, number included, as the caption.
    const qsizetype bang = setting.indexOf(u'!');
    return {.tweak = TimeZoneTweak(hours, bang >= 0 ? setting.mid(bang + 1) : setting),
            .refusal = QString()};
}

AlarmTime shiftByHours(AlarmTime t, int hours) {
    t.hour += hours;
    // With hours in -23..23 and a starting hour in 0..23, the sum lies in -23..46, so one step of
    // 24 and one day are enough. For example, 1 Jan 2024 02:00 with -5 gives -3, then 21:00 on day
    // 0, which becomes 31 Dec 2023.
    if (t.hour < 0) {
        t.hour += 24;
        t.day -= 1;
        if (t.day < 1) {
            t.month -= 1;
            if (t.month < 1) {
                t.month = 12;
                t.year -= 1;
            }
            t.day = daysInMonth(t.month, t.year);
        }
    }
    if (t.hour > 23) {
        t.hour -= 24;
        t.day += 1;
        // The length of the month is taken before the month advances. For example, 31 Jan 22:00
        // with +5 gives hour 27, so 03:00 on day 32, which becomes 1 Feb.
        const int length = daysInMonth(t.month, t.year);
        if (t.day > length) {
            t.day -= length;
            t.month += 1;
            if (t.month > 12) {
                t.month = 1;
                t.year += 1;
            }
        }
    }
    return t;
}

// Only this constructor sets enabled_, so a default-constructed tweak stays unconfigured.
TimeZoneTweak::TimeZoneTweak(int hours, QString caption)
    : enabled_(true), hours_(hours), caption_(std::move(caption)) {}

AlarmTime TimeZoneTweak::displayTimeOf(const AlarmRecord& alarm) const {
    return appliesTo(alarm) ? shiftByHours(alarm.trigger, hours_) : alarm.trigger;
}

AlarmTime TimeZoneTweak::triggerTimeOf(const AlarmRecord& alarm) const {
    // Shifts the on-screen time by -hours_, undoing the forward shift displayTimeOf applies to the
    // trigger.
    return appliesTo(alarm) ? shiftByHours(alarm.display, -hours_) : alarm.display;
}

}  // namespace dorvane
