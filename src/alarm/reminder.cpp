// SPDX-License-Identifier: GPL-3.0-or-later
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
        if (world.table().at(i).triggered) {
            return i;
        }
    }
    return 0;
}

int waitingCount(const AlarmWorld& world) {
    return static_cast<int>(std::count_if(world.table().begin(), world.table().end(),
                                          [](const AlarmRecord& a) { return a.triggered; }));
}

// Shows the reminder and waits for the user, the box marked open so that
// the ticks meanwhile leave reminders alone. The old style's box counts as
// Accept.
ReminderAnswer awaitAnswer(AlarmWorld& world, const ReminderRequest& request, bool oldStyle) {
    const AlarmWorld::ModalBoxGuard guard(world);
    if (oldStyle) {
        world.platform().dialogs.show(
            {.text = request.text,
             .title = request.caption,
             .icon = request.important ? MessageIcon::Exclamation : MessageIcon::None,
             .setForeground = true});
        return {};
    }
    world.platform().sound.beepReminder(request.important);
    return world.views().showReminderWindow(request);
}

void actOnAnswer(AlarmWorld& world, int index, const ReminderAnswer& answer) {
    // The answer counts from here: the save and the notice below may run the
    // event loop, and a tick in there must not find this alarm still waiting
    // and remind it again.
    world.table().at(index).triggered = false;
    world.ticker().setPendingCount(waitingCount(world));
    if (answer.snooze) {
        deferAlarm(world, index, 5, 0, true);
    } else if (world.table().at(index).repeat != Repeat::None && !answer.remove) {
        autoDefer(world, index);
    } else {
        deleteAlarm(world, index, true);
        if (world.views().listVisible()) {
            if (world.alarmCount() > 0) {
                world.views().buildAlarmTree();
            } else {
                world.views().hideList();
            }
        }
    }
}

}  // namespace

QString reminderCaption(bool important) {
    return important ? u"Meep! Meep! Meep! [IMPORTANT alarm]"_s : u"Meep! Meep! Meep!"_s;
}

QString reminderText(const AlarmWorld& world, const AlarmRecord& alarm) {
    const LocalTime now = world.now();
    if (now.hour == alarm.trigger.hour && now.minute == alarm.trigger.minute) {
        return alarm.trimmedMessage();
    }
    return u"Alarm originally set for "_s + QString::number(alarm.trigger.hour) + u':' +
           twoDigits(alarm.trigger.minute) + u':' + kCrLf + kCrLf + alarm.trimmedMessage();
}

QString autoRepeatNote(Repeat repeat) {
    switch (repeat) {
        case Repeat::Hourly:
            return u"(alarm will autorepeat in an hour)"_s;
        case Repeat::Daily:
            return u"(alarm will autorepeat in a day)"_s;
        case Repeat::Weekly:
            return u"(alarm will autorepeat in a week)"_s;
        case Repeat::Fortnightly:
            return u"(alarm will autorepeat in 2 weeks)"_s;
        case Repeat::Monthly:
            return u"(alarm will autorepeat in a month)"_s;
        case Repeat::Quarterly:
            return u"(alarm will autorepeat in 3 months)"_s;
        case Repeat::Yearly:
            return u"(alarm will autorepeat in a year)"_s;
        default:
            return {};
    }
}

void showReminder(AlarmWorld& world) {
    if (world.suspended() || world.inMessageBox()) {
        return;
    }
    const bool oldStyle = world.platform().settings.getBool(kSettingsSection, kOldStyleKey);
    if (const int index = firstTriggered(world); index != 0) {
        refreshTrayIcon(world, true);
        // A copy: the table may be touched by the events that run while the
        // reminder waits.
        const AlarmRecord alarm = world.table().at(index);
        const ReminderRequest request{.caption = reminderCaption(alarm.important),
                                      .text = reminderText(world, alarm),
                                      .important = alarm.important,
                                      .repeat = alarm.repeat};
        if (oldStyle) {
            world.views().showListInFront();
        } else {
            world.views().hideList();
        }
        const ReminderAnswer answer = awaitAnswer(world, request, oldStyle);
        // Nothing may have removed the alarm meanwhile (the list is hidden or
        // behind a modal box, and tray clicks only beep while the box is open),
        // but an index past the end is never acted on.
        if (index <= world.alarmCount()) {
            actOnAnswer(world, index, answer);
        }
    }
    world.ticker().setPendingCount(markOverdue(world));
    refreshTrayIcon(world, false);
}

}  // namespace dorvane
