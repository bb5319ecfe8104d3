// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/trayicon.h"

#include "alarm/traypicture.h"

namespace dorvane {

void addTrayIcon(AlarmWorld& world) {
    SystemTray& tray = world.platform().tray;
    tray.setIconFile(world.iconFolder() + u'/' + trayPictureFile(TrayPicture::Normal));
    tray.setSystrayText(kAddTooltip);
    tray.setTrayAction(SystemTray::Add);
}

void trayHostRestarted(AlarmWorld& world, int& regenerateIcon) {
    regenerateIcon = 2;
    world.platform().tray.setTrayAction(SystemTray::Delete);
}

void regenerateIconStep(AlarmWorld& world, int& regenerateIcon) {
    if (regenerateIcon <= 0) {
        return;
    }
    if (--regenerateIcon == 0) {
        addTrayIcon(world);
        refreshTrayIcon(world, false);
    }
}

void trayIconTick(AlarmWorld& world, int& regenerateIcon, bool hostCameBack) {
    if (hostCameBack) {
        trayHostRestarted(world, regenerateIcon);
    }
    regenerateIconStep(world, regenerateIcon);
}

}  // namespace dorvane
