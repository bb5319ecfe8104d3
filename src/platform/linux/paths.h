// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// Read-only files shipped with the program: <prefix>/share/dorvane, found
// from the executable's own folder so the build tree works uninstalled.
QString installedDataFolder();

// Files the program writes: $XDG_DATA_HOME/Dorvane, created when missing.
QString userDataFolder();

}  // namespace dorvane
