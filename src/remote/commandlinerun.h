// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// Carries out a command line (dorvane --add ..., --list, ...): through the
// running copy over D-Bus when there is one, else on the settings file under
// the single-copy lock; --version prints `version`. Returns the exit status:
// 0 done, 2 refused.
int runCommandLine(int argc, char* argv[], const QString& version);

}  // namespace dorvane
