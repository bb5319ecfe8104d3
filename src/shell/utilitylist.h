// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/displayramp.h"
#include "platform/powersource.h"
#include "storage/settingsstore.h"
#include "utilities/utility.h"

class QWidget;

namespace dorvane {

// What the utilities are built with.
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

// Every utility, in the order of the tray menu's Utilities submenu, which is
// also the order of their start-up steps. A new utility is added here.
// Their windows belong to windowParent, so they stay off the taskbar.
std::vector<std::unique_ptr<Utility>> makeUtilities(const UtilityServices& services,
                                                    QWidget* windowParent);

}  // namespace dorvane
