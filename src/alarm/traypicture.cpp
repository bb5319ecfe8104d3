// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/traypicture.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

TrayPicture chooseTrayPicture(const AlarmWorld& world, bool active) {
    if (active) {
        return TrayPicture::Active;
    }
    if (world.alarmCount() == 0) {
        return TrayPicture::Normal;
    }
    if (world.suspended()) {
        return TrayPicture::Suspend;
    }
    if (world.ticker().pendingCount() != 0) {
        return TrayPicture::Pending;
    }
    return TrayPicture::Waiting;
}

QString trayPictureFile(TrayPicture picture) {
    static const std::array<QString, 5> kFiles = {u"alarm.ico"_s, u"alarm_active.ico"_s,
                                                  u"alarm_suspend.ico"_s, u"alarm_pending.ico"_s,
                                                  u"alarm_waiting.ico"_s};
    return kFiles.at(static_cast<size_t>(picture));
}

QString countTooltip(int alarmCount) {
    return QString::number(alarmCount) +
           u" alarms. LEFT button for alarm list, or RIGHT for menu..."_s;
}

void refreshTrayIcon(AlarmWorld& world, bool active) {
    SystemTray& tray = world.platform().tray;
    tray.setIcon(world.iconFolder() + u'/' + trayPictureFile(chooseTrayPicture(world, active)));
    tray.setToolTip(countTooltip(world.alarmCount()));
}

}  // namespace dorvane
