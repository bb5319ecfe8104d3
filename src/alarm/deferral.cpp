// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/deferral.h"

#include <QCoreApplication>
#include <QDate>

#include "alarm/alarmtext.h"
#include "alarm/calendar.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

void moveTrigger(AlarmTime& a, int minutes, int days, const LocalTime& now) {
    if (days < 0) {
        a.day = now.day;
        a.month = now.month;
        a.year = now.year;
        // Sunday 1 ... Saturday 7, as the clock counts.
        const int target = (-days) % 7 + 1;
        int ahead = ((target - now.weekday) % 7 + 7) % 7;
        // The same weekday as today means a week ahead, never today; only the date moves, the
        // clock time stays, and the day may overflow the month until settled.
        if (ahead == 0) {
            ahead = 7;
        }
        a.day += ahead;
    } else if (minutes != 0) {
        // Under an hour the minutes are added; from an hour on only whole hours, so 120 adds 2 to
        // the hour and 360 adds 6, and the minute stays as it was.
        if (minutes < 60) {
            a.minute += minutes;
        } else {
            a.hour += minutes / 60;
        }
    } else if (days <= 14) {
        a.day += days;
    } else {
        // Longer steps move months or the year and keep the day number; any other count leaves the
        // time as it was.
        switch (days) {
            case 28:
                a.month += 1;
                break;
            case 84:
                a.month += 3;
                break;
            case 168:
                a.month += 6;
                break;
            case 365:
                a.year += 1;
                break;
            default:
                break;
        }
    }
}

// Each carry runs once in this order. Trace: 31 Dec 23:50 plus 15 minutes gives minute 65, then
// 00:05 on day 32, then 1 January via the month carry at 285. A field that overflowed by more than
// one unit stays out of range and gets its text below.
std::optional<QString> settleTrigger(AlarmTime& a) {
    if (a.minute > 59) {
        a.hour += 1;
        a.minute -= 60;
    }
    if (a.hour > 23) {
        a.day += 1;
        a.hour -= 24;
    }
    if (a.month > 12) {
        a.year += 1;
        a.month -= 12;
    }
    if (const int length = daysInMonth(a.month, a.year); a.day > length) {
        a.day -= length;
        a.month += 1;
    }
    if (a.month > 12) {
        a.year += 1;
        a.month -= 12;
    }

    // Checked first, so a date past 2100 reports that text whatever else is out of range.
    if (a.year > 2100) {
        return QCoreApplication::translate(
            "Deferral", "MustAbort: Alarm date is later than 2100, can't do it!");
    }
    if (a.minute > 59) {
        return QCoreApplication::translate("Deferral",
                                           "MustAbort: Defer minute value is out of range...");
    }
    if (a.hour > 23) {
        return QCoreApplication::translate("Deferral",
                                           "MustAbort: Defer hour value is out of range...");
    }
    if (a.day > daysInMonth(a.month, a.year)) {
        return QCoreApplication::translate("Deferral",
                                           "MustAbort: Defer day value is out of range...");
    }
    if (a.month > 12) {
        return QCoreApplication::translate("Deferral",
                                           "MustAbort: Defer month value is out of range...");
    }
    return std::nullopt;
}

std::optional<QString> moveToChosenDay(AlarmRecord& alarm, const TimeZoneTweak& tweak) {
    // Any set that limits holds a day within the coming week.
    for (int tries = 0; tries < 7 && alarm.keepsToDays(); ++tries) {
        // The day is tested as the user sees it through the tweak, which can fall on another date
        // than the stored trigger; the stored day moves and is settled each try, and seven tries
        // end the loop even without a match.
        const AlarmTime shown = tweak.displayTimeOf(alarm);
        if (alarm.days.contains(QDate(shown.year, shown.month, shown.day).dayOfWeek())) {
            break;
        }
        alarm.trigger.day += 1;
        if (std::optional<QString> fault = settleTrigger(alarm.trigger)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<RepeatStep> repeatStep(Repeat repeat) {
    switch (repeat) {
        case Repeat::Hourly:
            return RepeatStep{.minutes = 60};
        case Repeat::Daily:
            return RepeatStep{.days = 1};
        case Repeat::Weekly:
            return RepeatStep{.days = 7};
        case Repeat::Fortnightly:
            return RepeatStep{.days = 14};
        case Repeat::Monthly:
            // Monthly, quarterly and yearly steps use the day counts that moveTrigger turns into
            // whole months and a year, so the day of the month is kept.
            return RepeatStep{.days = 28};
        case Repeat::Quarterly:
            return RepeatStep{.days = 84};
        case Repeat::Yearly:
            return RepeatStep{.days = 365};
        default:
            return std::nullopt;
    }
}

QString deferralNotice(const TimeZoneTweak& tweak, const AlarmRecord& a) {
    return triggerTimeNotice(tweak, a,
                             QCoreApplication::translate("Deferral", "Alarm deferred until "));
}

}  // namespace dorvane
