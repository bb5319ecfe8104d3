// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "alarm/alarmworld.h"

namespace dorvane {

// Where the rest of the program rides on the heartbeat.
struct TickerHooks {
    // Just before a tick opens a reminder, whose window waits in a nested
    // event loop: the heartbeat must go on ticking underneath.
    std::function<void()> beforeReminder;
    // First thing of each due check, at second 0 of a minute.
    std::function<void()> everyMinute;
    // Last thing of each tick, after the due check or catch-up.
    std::function<void()> everyTick;
};

// One tick of the heartbeat: reminder, due check or catch-up, countdowns.
void alarmTick(AlarmWorld& world, const TickerHooks& hooks);
// Whether the next second's tick has alarm work to do: a reminder waits, or
// this minute has had no due check yet (the catch-up may be due). Otherwise
// nothing can happen before the next minute's due check.
bool alarmTickHasWork(const AlarmWorld& world);
// Marks the alarms whose minute is now; returns the number triggered.
int checkDue(AlarmWorld& world, const TickerHooks& hooks);

}  // namespace dorvane
