// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <functional>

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
#include "shell/desktopopen.h"
#include "storage/settingsstore.h"

namespace dorvane {

// An unanswered reminder keeps the machine from idling to sleep this long.
inline constexpr std::chrono::milliseconds kIdleHoldLimit = std::chrono::minutes(10);

// What the program runs on, built by main() from the real implementations
// (or by a test from its fakes). The program owns none of it.
struct ProgramServices {
    Clock& clock;
    SettingsStore& settings;
    Dialogs& dialogs;
    Sound& sound;
    SystemTray& tray;
    // The heartbeat's sleep until the next minute.
    WallClockWakeUp& wakeUp;
    const PowerSource& power;
    DisplayRamp& displayRamp;
    // The previous-instance test: empty when this copy may run, else what
    // to tell the user (another copy runs, or what stands in the lock's way).
    std::function<QString()> claimSingleCopy;
    // Read-only files shipped with the program (icons, help page).
    QString installedDataFolder;
    // Files the program writes ("conv.dat", gamma profiles).
    QString userDataFolder;
    // Help and About hand addresses to it.
    UrlOpener openUrl;
    // Ends the process at once; never returns.
    std::function<void()> endProcess;
    // Waits for what the splash's text needs, prepared off the start-up
    // path; may be empty.
    std::function<void()> fontsReady;
    // Answer scripts and other programs on the session bus.
    bool publishOnSessionBus = false;
    // Wakes the machine from suspend for important alarms; none: never.
    MachineWakeUp* machineWakeUp = nullptr;
    // The machine's suspends and idle sleep; none: not watched.
    SleepWatch* sleepWatch = nullptr;
    // Plays alarms' chosen sounds; none: every alarm beeps.
    AlarmSound* alarmSound = nullptr;
    // How long a reminder's idle hold lasts without an answer; tests shorten it.
    std::chrono::milliseconds idleHoldLimit = kIdleHoldLimit;
};

}  // namespace dorvane
