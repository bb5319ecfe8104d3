#include "alarm/ticker.h"

#include "alarm/alarmcode.h"
#include "alarm/reminder.h"

namespace dorvane {

namespace {

void call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

void AlarmTick(AlarmWorld& world, const TickerHooks& hooks) {
    if (world.pendingcount > 0) {
        call(hooks.beforeReminder);
        ShowReminder(world);
    }
    // Read after the reminder: it may have waited minutes for the user.
    const LocalTime now = world.now();
    if (now.second == 0) {
        world.pendingcount = CheckDue(world, hooks);
    } else if (now.second > 10 &&
               (now.minute != world.lastcheckminute || now.hour != world.lastcheckhour)) {
        world.pendingcount = MarkOverdue(world);
    }
    call(hooks.everyTick);
}

int CheckDue(AlarmWorld& world, const TickerHooks& hooks) {
    call(hooks.everyMinute);
    const LocalTime now = world.now();
    world.lastcheckminute = now.minute;
    world.lastcheckhour = now.hour;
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
