// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/deferral.h"

#include <QStringList>

#include "alarm/alarmstore.h"
#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "alarm/timezonetweak.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Shows a fatal "MustAbort" box and ends the program. The real ShutDown does
// not return; when it does (a shutdown is already under way) the caller
// returns without storing anything.
void mustAbort(AlarmWorld& world, const MessageBox& box) {
    world.messageBox(box);
    world.platform().shutdown.shutDown();
}

void mustAbortWithReport(AlarmWorld& world, const QString& firstLine) {
    mustAbort(world,
              {.text = QStringList{firstLine, QString(),
                                   u"If you see this message, please email me and tell me what "
                                   u"you did..."_s,
                                   u"\t"_s + world.contactAddress()}
                           .join(kCrLf),
               .icon = MessageIcon::Stop});
}

// DeferAlarm steps 1 to 4: changes one or two trigger fields, unsettled.
void moveTrigger(const AlarmWorld& world, AlarmTime& a, int minutes, int days) {
    if (days < 0) {
        const LocalTime now = world.now();
        a.day = now.day;
        a.month = now.month;
        a.year = now.year;
        // Sunday 1 ... Saturday 7, as the clock counts.
        const int target = (-days) % 7 + 1;
        int ahead = ((target - now.weekday) % 7 + 7) % 7;
        if (ahead == 0) {
            ahead = 7;
        }
        a.day += ahead;
    } else if (minutes != 0) {
        if (minutes < 60) {
            a.minute += minutes;
        } else {
            a.hour += minutes / 60;
        }
    } else if (days <= 14) {
        a.day += days;
    } else {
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

// SettleAlarmTime steps 1 to 3 on a trigger time: one carry each, then the limits.
// False after a MustAbort.
bool settleTrigger(AlarmWorld& world, AlarmTime& a) {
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

    const char* fault = nullptr;
    if (a.year > 2100) {
        fault = "MustAbort: Alarm date is later than 2100, can't do it!";
    } else if (a.minute > 59) {
        fault = "MustAbort: Defer minute value is out of range...";
    } else if (a.hour > 23) {
        fault = "MustAbort: Defer hour value is out of range...";
    } else if (a.day > daysInMonth(a.month, a.year)) {
        fault = "MustAbort: Defer day value is out of range...";
    } else if (a.month > 12) {
        fault = "MustAbort: Defer month value is out of range...";
    }
    if (fault != nullptr) {
        mustAbortWithReport(world, QString::fromLatin1(fault));
        return false;
    }
    return true;
}

void rebuildListIfVisible(AlarmWorld& world) {
    if (world.views().listVisible()) {
        world.views().buildAlarmTree();
    }
}

// SettleAlarmTime steps 2 to 7 for a moved copy of alarm index.
void settleAndStore(AlarmWorld& world, int index, AlarmRecord moved, bool notify) {
    if (!settleTrigger(world, moved.trigger)) {
        return;
    }
    moved.display = world.tweak().displayTimeOf(moved);
    AlarmRecord& alarm = world.table().at(index);
    alarm = moved;
    saveAlarms(world);
    rebuildListIfVisible(world);
    if (notify) {
        world.views().showNotice(deferralNotice(world, alarm));
    }
}

}  // namespace

QString deferralNotice(const AlarmWorld& world, const AlarmRecord& a) {
    return triggerTimeNotice(world, a, u"Alarm deferred until "_s);
}

void deferAlarm(AlarmWorld& world, int index, int minutes, int days, bool notify) {
    AlarmRecord moved = world.table().at(index);
    moveTrigger(world, moved.trigger, minutes, days);
    settleAndStore(world, index, moved, notify);
}

void settleAlarmTime(AlarmWorld& world, int index, bool notify) {
    settleAndStore(world, index, world.table().at(index), notify);
}

void autoDefer(AlarmWorld& world, int index) {
    // The passes work on a copy: the store and the list are touched once, at
    // the end, however many repeats are skipped; a MustAbort in any pass
    // leaves the alarm as it was.
    AlarmRecord a = world.table().at(index);
    do {
        if (a.repeat == Repeat::None) {
            mustAbortWithReport(world,
                                u"MustAbort: Autodefer called for alarm without a repeat option"_s);
            return;
        }
        int minutes = 0;
        int days = 0;
        switch (a.repeat) {
            case Repeat::Hourly:
                minutes = 60;
                break;
            case Repeat::Daily:
                days = 1;
                break;
            case Repeat::Weekly:
                days = 7;
                break;
            case Repeat::Fortnightly:
                days = 14;
                break;
            case Repeat::Monthly:
                days = 28;
                break;
            case Repeat::Quarterly:
                days = 84;
                break;
            case Repeat::Yearly:
                days = 365;
                break;
            default:
                mustAbort(world, {.text = u"MustAbort: Auto-defer option unknown, is '"_s +
                                          QString::number(repeatCode(a.repeat)) + u"'."_s});
                return;
        }
        moveTrigger(world, a.trigger, minutes, days);
        if (!settleTrigger(world, a.trigger)) {
            return;
        }
    } while (timeReached(world, a.trigger));

    a.display = world.tweak().displayTimeOf(a);
    a.triggered = false;
    AlarmRecord& alarm = world.table().at(index);
    alarm = a;
    saveAlarms(world);
    rebuildListIfVisible(world);
    world.views().showNotice(deferralNotice(world, alarm));
}

}  // namespace dorvane
