#include "alarm/timezonetweak.h"

#include <QStringList>

#include "alarm/alarmtext.h"
#include "alarm/calendar.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kTweakKey = u"TimeZoneTweak"_s;

QString refusalText(const QString& setting, int hours) {
    return QStringList{
        u"The time-zone tweak setting \"TimeZoneTweak\" reads \""_s + setting + u"\"."_s,
        QString(),
        u"Its difference of "_s + QString::number(hours) +
            u" hours is outside the range -23 to 23 hours, so it is ignored and no "
            u"time-zone tweak is applied."_s,
        u"Please correct the setting and restart Dorvane."_s,
    }
        .join(kCrLf);
}

}  // namespace

void readTimeZoneTweak(AlarmWorld& world, bool atStartUp) {
    world.tweak = TimeZoneTweak{};
    world.views->setActualTimeVisible(false);
    const QString setting = world.platform.settings.get(kSettingsSection, kTweakKey);
    if (setting.isEmpty()) {
        return;
    }
    const int hours = leadingNumber(setting);
    if (hours < -kMaxTweakHours || hours > kMaxTweakHours) {
        if (atStartUp) {
            world.messageBox(
                {.text = refusalText(setting, hours), .icon = MessageIcon::Exclamation});
        }
        return;
    }
    world.tweak.hours = hours;
    const qsizetype bang = setting.indexOf(u'!');
    world.tweak.caption = bang >= 0 ? setting.mid(bang + 1) : setting;
    world.tweak.enabled = true;
    world.views->setActualTimeVisible(true);
}

TimeFields shiftByHours(TimeFields t, int hours) {
    t.hour += hours;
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

bool tweakApplies(const AlarmWorld& world, const AlarmRecord& alarm) {
    return world.tweak.enabled && alarm.tweak;
}

void applyTweakShift(const AlarmWorld& world, AlarmRecord& alarm) {
    const TimeFields trigger{alarm.year, alarm.month, alarm.day, alarm.hour, alarm.minute};
    const TimeFields shown =
        tweakApplies(world, alarm) ? shiftByHours(trigger, world.tweak.hours) : trigger;
    alarm.displayYear = shown.year;
    alarm.displayMonth = shown.month;
    alarm.displayDay = shown.day;
    alarm.displayHour = shown.hour;
    alarm.displayMinute = shown.minute;
}

void applyInverseTweakShift(const AlarmWorld& world, AlarmRecord& alarm) {
    const TimeFields shown{alarm.displayYear, alarm.displayMonth, alarm.displayDay,
                           alarm.displayHour, alarm.displayMinute};
    const TimeFields trigger =
        tweakApplies(world, alarm) ? shiftByHours(shown, -world.tweak.hours) : shown;
    alarm.year = trigger.year;
    alarm.month = trigger.month;
    alarm.day = trigger.day;
    alarm.hour = trigger.hour;
    alarm.minute = trigger.minute;
}

}  // namespace dorvane
