// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/displayramp.h"
#include "platform/powersource.h"
#include "storage/settingsstore.h"

namespace dorvane {

// What the program offers every utility; each controller's constructor
// takes the ones it needs.
struct UtilityServices {
    const Clock& clock;
    SettingsStore& settings;
    // Plain boxes, and the program's own boxes that nothing may open over.
    Dialogs& dialogs;
    Dialogs& ownBoxes;
    const PowerSource& power;
    DisplayRamp& displayRamp;
    // Where the utilities keep their files.
    QString dataFolder;
};

}  // namespace dorvane
