#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// Puts the icon into the notification area with its first picture and the
// add tooltip.
void AddTrayIcon(AlarmWorld& world);

// The tray host has (re)started and holds none of the old icons: delete
// ours and have it added again two ticks later.
void TrayHostRestarted(AlarmWorld& world, int& RegenerateIcon);

// One tick of the regeneration countdown: on the tick that takes it from 1
// to 0 the icon is added and at once shows the state picture and count.
void RegenerateIconStep(AlarmWorld& world, int& RegenerateIcon);

// The tray's share of each tick: a host that came back since the last tick
// has the icon deleted, then the countdown runs.
void TrayIconTick(AlarmWorld& world, int& RegenerateIcon, bool hostCameBack);

}  // namespace dorvane
