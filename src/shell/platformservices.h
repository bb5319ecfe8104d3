// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/alarmsound.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/displayramp.h"
#include "platform/machinewakeup.h"
#include "platform/powersource.h"
#include "platform/sleepwatch.h"
#include "platform/sound.h"
#include "platform/systemtray.h"
#include "platform/wallclockwakeup.h"
#include "storage/settingsstore.h"

namespace dorvane {

// The machine's services for the running program, one maker each. Where a
// service has more than one backend, its maker is the one place that picks.
// Each needs the QApplication.

std::unique_ptr<Clock> makeClock();
std::unique_ptr<SettingsStore> makeSettingsStore();
std::unique_ptr<Dialogs> makeDialogs();
std::unique_ptr<Sound> makeSound();
// Alarms' own sounds; loads no player until the first one.
std::unique_ptr<AlarmSound> makeAlarmSound();
std::unique_ptr<SystemTray> makeSystemTray();
// The heartbeat's sleep until the next minute.
std::unique_ptr<WallClockWakeUp> makeHeartbeatWakeUp();
std::unique_ptr<MachineWakeUp> makeMachineWakeUp();
std::unique_ptr<SleepWatch> makeSleepWatch();
std::unique_ptr<PowerSource> makePowerSource();
std::unique_ptr<DisplayRamp> makeDisplayRamp();

}  // namespace dorvane
