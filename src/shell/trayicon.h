#pragma once

#include <functional>

#include "alarmworld.h"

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

// Notices the tray host coming back where no announcement of a new host
// reaches the program (see TrayAnnouncements for X11): polled once a tick.
class TrayHostWatch {
public:
    explicit TrayHostWatch(std::function<bool()> available);
    // True once each time the host is back after having been away.
    bool cameBack();

private:
    std::function<bool()> available_;
    bool wasAvailable_;
};

// The tray's share of each tick: a host that came back has the icon
// deleted, then the countdown runs.
void TrayIconTick(AlarmWorld& world, int& RegenerateIcon, bool hostCameBack);

}  // namespace dorvane
