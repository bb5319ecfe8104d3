// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/systemtray.h"

namespace dorvane {

// Puts the icon into the notification area with its first picture and the
// add tooltip, which stay until the alarms' state is first shown.
void addTrayIcon(SystemTray& tray, const QString& iconFolder);

}  // namespace dorvane
