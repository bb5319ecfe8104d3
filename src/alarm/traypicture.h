// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmworld.h"

namespace dorvane {

// Which picture and tooltip the tray icon shows for the state of the alarms.

// Sets the tray picture and the count tooltip for the present state.
void refreshTrayIcon(AlarmWorld& world, bool active);

enum class TrayPicture { Normal, Active, Suspend, Pending, Waiting };
TrayPicture chooseTrayPicture(const AlarmWorld& world, bool active);
QString trayPictureFile(TrayPicture picture);
QString countTooltip(int alarmCount);
inline const QString kAddTooltip =
    QStringLiteral("LEFT mouse button to view pending alarms, or RIGHT for a menu...");

}  // namespace dorvane
