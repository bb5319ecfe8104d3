// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Puts the icon into the notification area with its first picture and the
// add tooltip.
void addTrayIcon(AlarmWorld& world);

// The tray host has (re)started and holds none of the old icons: delete
// ours and have it added again two ticks later.
void trayHostRestarted(AlarmWorld& world, int& regenerateIcon);

// One tick of the regeneration countdown: on the tick that takes it from 1
// to 0 the icon is added and at once shows the state picture and count.
void regenerateIconStep(AlarmWorld& world, int& regenerateIcon);

// The tray's share of each tick: a host that came back since the last tick
// has the icon deleted, then the countdown runs.
void trayIconTick(AlarmWorld& world, int& regenerateIcon, bool hostCameBack);

}  // namespace dorvane
