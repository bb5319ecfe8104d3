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

// The wall clock moved on by more than one minute since the last tick (the
// spring clock change, a clock set forward, a resume), so at least one
// minute passed without a due check of its own.
bool skippedAMinute(AlarmWorld& world, const LocalTime& now) {
    const qint64 minute = now.minuteNumber();
    const bool skipped = world.lastTickMinute >= 0 && minute > world.lastTickMinute + 1;
    world.lastTickMinute = minute;
    return skipped;
}

}  // namespace

void alarmTick(AlarmWorld& world, const TickerHooks& hooks) {
    if (world.pendingCount > 0) {
        call(hooks.beforeReminder);
        showReminder(world);
    }
    // Read after the reminder: it may have waited minutes for the user.
    const LocalTime now = world.now();
    const bool skipped = skippedAMinute(world, now);
    if (now.second == 0) {
        world.pendingCount = checkDue(world, hooks);
    }
    // The catch-up: after a second 0 that had no check, and at once for
    // minutes the clock jumped over, which never get a second 0 at all.
    if (skipped || (now.second > 10 &&
                    (now.minute != world.lastCheckMinute || now.hour != world.lastCheckHour))) {
        world.pendingCount = markOverdue(world);
    }
    call(hooks.everyTick);
}

bool alarmTickHasWork(const AlarmWorld& world) {
    const LocalTime now = world.now();
    return world.pendingCount > 0 || now.minute != world.lastCheckMinute ||
           now.hour != world.lastCheckHour;
}

int checkDue(AlarmWorld& world, const TickerHooks& hooks) {
    call(hooks.everyMinute);
    const LocalTime now = world.now();
    world.lastCheckMinute = now.minute;
    world.lastCheckHour = now.hour;
    int count = 0;
    for (AlarmRecord& alarm : world.table) {
        if (!alarm.triggered && alarm.year == now.year && alarm.month == now.month &&
            alarm.day == now.day && alarm.hour == now.hour && alarm.minute == now.minute) {
            alarm.triggered = true;
        }
        if (alarm.triggered) {
            ++count;
        }
    }
    return count;
}

}  // namespace dorvane
