// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmactions.h"

#include "alarm/alarmstore.h"
#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "alarm/traypicture.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Sets triggered on each unexpired alarm whose minute has come by minuteReached; alarms already
// triggered are counted again, so the result covers every qualifying alarm, not just newly marked
// ones.
int markOverdue(AlarmWorld& world) {
    // One clock read for the whole table: the catch-up runs this every second
    // for a while, and a local-time read costs a system call.
    const LocalTime now = world.now();
    int count = 0;
    for (AlarmRecord& alarm : world.table()) {
        if (!alarm.expired && minuteReached(now, alarm.trigger)) {
            alarm.triggered = true;
            ++count;
        }
    }
    return count;
}

// An empty table gets an internal-error box and false before anything is suspended; otherwise
// noConfirm skips only the question, not the suspension.
bool deleteAlarm(AlarmWorld& world, int index, bool noConfirm) {
    if (world.alarmCount() == 0) {
        world.messageBox(
            {.text =
                 QStringList{
                     u"Internal error: We were called to delete an alarm, but no alarms "
                     u"have been set as yet!"_s,
                     QString(),
                     u"This error is NOT critical."_s,
                     u"However, I'd appreciate it (a lot) if you could let me know how you "
                     u"got this message to appear; please email me at:"_s,
                     u"\t"_s + world.contactAddress(),
                 }
                     .join(kCrLf)});
        return false;
    }
    // Suspension is lifted on both the refusal path and the save path, each followed by a tray
    // refresh so the icon matches.
    world.setSuspended(true);
    refreshTrayIcon(world, false);
    if (!noConfirm) {
        const MessageAnswer answer =
            world.messageBox({.text = u"Are you sure you wish to delete this alarm?"_s,
                              .icon = MessageIcon::Question,
                              .buttons = MessageButtons::YesNo,
                              .defaultButton = MessageAnswer::No});
        if (answer != MessageAnswer::Yes) {
            world.setSuspended(false);
            refreshTrayIcon(world, false);
            return false;
        }
    }
    // The alarm is removed before saving: a failed save leaves it gone in memory and only makes
    // the result false.
    world.table().remove(index);
    const bool saved = saveAlarms(world);
    world.setSuspended(false);
    refreshTrayIcon(world, false);
    return saved;
}

}  // namespace dorvane
