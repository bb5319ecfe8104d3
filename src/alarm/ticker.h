#pragma once

#include <functional>

#include "alarmworld.h"

namespace dorvane {

// The countdowns and the sampler that ride on the heartbeat but belong to
// other parts of the program.
struct TickerHooks {
    // Just before a tick opens a reminder, whose window waits in a nested
    // event loop: the heartbeat must go on ticking underneath.
    std::function<void()> beforeReminder;
    std::function<void()> sampleBattery;       // at each due check
    std::function<void()> regenerateIconStep;  // counts RegenerateIcon down
    std::function<void()> gammaCountdownStep;  // counts gammacountdown down
};

// One tick of the heartbeat: reminder, due check or catch-up, countdowns.
void AlarmTick(AlarmWorld& world, const TickerHooks& hooks);
// Marks the alarms whose minute is now; returns the number triggered.
int CheckDue(AlarmWorld& world, const TickerHooks& hooks);
// Shows at most one reminder and acts on the user's answer.
void ShowReminder(AlarmWorld& world);

}  // namespace dorvane
