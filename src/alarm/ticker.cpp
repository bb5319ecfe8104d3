// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ticker.h"

#include "alarm/alarmactions.h"
#include "alarm/reminder.h"

namespace dorvane {

namespace {

void call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

void alarmTick(AlarmWorld& world, const TickerHooks& hooks) {
    TickerState& ticker = world.ticker();
    if (ticker.pendingCount() > 0) {
        call(hooks.beforeReminder);
        showReminder(world);
    }
    // Read after the reminder: it may have waited minutes for the user.
    const LocalTime now = world.now();
    const bool skipped = ticker.skippedAMinute(now);
    if (now.second == 0) {
        ticker.setPendingCount(checkDue(world, hooks));
    }
    // The catch-up: after a second 0 that had no check, and at once for
    // minutes the clock jumped over, which never get a second 0 at all.
    if (skipped || (now.second > 10 && !ticker.dueCheckDone(now))) {
        ticker.setPendingCount(markOverdue(world));
    }
    call(hooks.everyTick);
}

bool alarmTickHasWork(const AlarmWorld& world) {
    const LocalTime now = world.now();
    return world.ticker().pendingCount() > 0 || !world.ticker().dueCheckDone(now);
}

int checkDue(AlarmWorld& world, const TickerHooks& hooks) {
    call(hooks.everyMinute);
    const LocalTime now = world.now();
    world.ticker().noteDueCheck(now);
    int count = 0;
    for (AlarmRecord& alarm : world.table()) {
        if (!alarm.triggered && alarm.trigger == AlarmTime::fromClock(now)) {
            alarm.triggered = true;
        }
        if (alarm.triggered) {
            ++count;
        }
    }
    return count;
}

}  // namespace dorvane
