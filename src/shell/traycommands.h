// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/alarmworld.h"
#include "shell/desktopopen.h"

namespace dorvane {

// "E&xit Dorvane": asks first, then shuts the program down.
void confirmExit(AlarmWorld& world);

// "&Help": opens our help page in the desktop's browser; a missing page or
// a refused request is reported in a box.
void openHelp(AlarmWorld& world, const QString& helpFile, const UrlOpener& open);

// With no alarms set, asks whether to create one; true on Yes.
bool offerFirstAlarm(AlarmWorld& world);

}  // namespace dorvane
