// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// Which picture and tooltip the tray icon shows for the state of the alarms.

enum class TrayPicture { Normal, Active, Suspend, Pending, Waiting };

// What the picture depends on.
struct TrayState {
    int alarmCount = 0;
    bool remindersHeld = false;
    int waitingReminders = 0;
    bool reminderOnScreen = false;
};

TrayPicture chooseTrayPicture(const TrayState& state);
QString trayPictureFile(TrayPicture picture);
QString countTooltip(int alarmCount);
inline const QString kAddTooltip =
    QStringLiteral("LEFT mouse button to view pending alarms, or RIGHT for a menu...");

}  // namespace dorvane
