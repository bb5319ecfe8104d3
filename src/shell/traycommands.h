#pragma once

#include "alarm/alarmworld.h"
#include "shell/desktopopen.h"

namespace dorvane {

// "E&xit Dorvane": asks first, then ShutDown.
void ConfirmExit(AlarmWorld& world);

// "&Help": opens our help page in the desktop's browser; a missing page or
// a refused request is reported in a box.
void OpenHelp(AlarmWorld& world, const QString& helpFile, const UrlOpener& open);

// With no alarms set, asks whether to create one; true on Yes.
bool OfferFirstAlarm(AlarmWorld& world);

}  // namespace dorvane
