// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "shell/desktopopen.h"

namespace dorvane {

// "&Help": opens our help page in the desktop's browser; returns what went
// wrong (a missing page, a refused request) for the user, empty when it opened.
QString openHelp(const QString& helpFile, const UrlOpener& open);

}  // namespace dorvane
