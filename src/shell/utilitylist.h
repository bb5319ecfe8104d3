// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "utilities/utility.h"
#include "utilities/utilityservices.h"

class QWidget;

namespace dorvane {

// Every utility of src/utilities/utilities.txt, in its order (the tray
// menu's Utilities submenu, and their start-up steps), each able to ask for
// the others' windows. Their windows belong to windowParent, so they stay
// off the taskbar.
std::vector<std::unique_ptr<Utility>> makeUtilities(const UtilityServices& services,
                                                    QWidget* windowParent);

}  // namespace dorvane
