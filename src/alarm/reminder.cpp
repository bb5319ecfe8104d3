#include "alarm/reminder.h"

#include <algorithm>

#include "alarm/alarmactions.h"
#include "alarm/alarmtext.h"
#include "alarm/deferral.h"
#include "alarm/traypicture.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kOldStyleKey = u"OldStyleReport"_s;

// The lowest index whose reminder is waiting; 0 when none is.
int firstTriggered(const AlarmWorld& world) {
    for (int i = 1; i <= world.alarmCount(); ++i) {
        if (world.table.at(i).triggered) {
            return i;
        }
    }
    return 0;
}

int waitingCount(const AlarmWorld& world) {
    return static_cast<int>(std::count_if(world.table.begin(), world.table.end(),
                                          [](const AlarmRecord& a) { return a.triggered; }));
}

}  // namespace

QString reminderCaption(bool important) {
    return important ? u"Meep! Meep! Meep! [IMPORTANT alarm]"_s : u"Meep! Meep! Meep!"_s;
}

QString reminderText(const AlarmWorld& world, const AlarmRecord& alarm) {
    const LocalTime now = world.now();
    if (now.hour == alarm.hour && now.minute == alarm.minute) {
        return alarm.trimmedMessage();
    }
    return u"Alarm originally set for "_s + QString::number(alarm.hour) + u':' +
           twoDigits(alarm.minute) + u':' + kCrLf + kCrLf + alarm.trimmedMessage();
}

QString autoRepeatNote(int repeat) {
    switch (repeat) {
        case RepeatHourly:
            return u"(alarm will autorepeat in an hour)"_s;
        case RepeatDaily:
            return u"(alarm will autorepeat in a day)"_s;
        case RepeatWeekly:
            return u"(alarm will autorepeat in a week)"_s;
        case RepeatFortnightly:
            return u"(alarm will autorepeat in 2 weeks)"_s;
        case RepeatMonthly:
            return u"(alarm will autorepeat in a month)"_s;
        case RepeatQuarterly:
            return u"(alarm will autorepeat in 3 months)"_s;
        case RepeatYearly:
            return u"(alarm will autorepeat in a year)"_s;
        default:
            return {};
    }
}

void showReminder(AlarmWorld& world) {
    if (world.suspend || world.inMessageBox) {
        return;
    }
    const bool oldStyle = world.platform.settings.getBool(kSettingsSection, kOldStyleKey);
    const int index = firstTriggered(world);
    if (index != 0) {
        refreshTrayIcon(world, true);
        // A copy: the table may be touched by the events that run while the
        // reminder waits.
        const AlarmRecord alarm = world.table.at(index);
        const QString text = reminderText(world, alarm);
        const QString caption = reminderCaption(alarm.important);
        if (oldStyle) {
            world.views->showListInFront();
        } else {
            world.views->hideList();
        }

        ReminderAnswer answer;
        world.inMessageBox = true;
        if (oldStyle) {
            world.platform.dialogs.show(
                {.text = text,
                 .title = caption,
                 .icon = alarm.important ? MessageIcon::Exclamation : MessageIcon::None,
                 .setForeground = true});
        } else {
            world.platform.sound.beepReminder(alarm.important);
            answer = world.views->showReminderWindow({.caption = caption,
                                                      .text = text,
                                                      .important = alarm.important,
                                                      .repeat = alarm.repeat});
        }
        world.inMessageBox = false;

        // Nothing may have removed the alarm meanwhile (the list is hidden or
        // behind a modal box, and tray clicks only beep while inMessageBox is set),
        // but an index past the end is never acted on.
        if (index <= world.alarmCount()) {
            // The answer counts from here: the save and the notice below may
            // run the event loop, and a tick in there must not find this alarm
            // still waiting and remind it again.
            world.table.at(index).triggered = false;
            world.pendingCount = waitingCount(world);
            if (answer.snooze) {
                deferAlarm(world, index, 5, 0, true);
            } else if (world.table.at(index).repeat != RepeatNone && !answer.remove) {
                autoDefer(world, index);
            } else {
                deleteAlarm(world, index, true);
                if (world.views->listVisible()) {
                    if (world.alarmCount() > 0) {
                        world.views->buildAlarmTree();
                    } else {
                        world.views->hideList();
                    }
                }
            }
        }
    }
    world.pendingCount = markOverdue(world);
    refreshTrayIcon(world, false);
}

}  // namespace dorvane
