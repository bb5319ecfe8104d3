#include "shell/trayicon.h"

#include "alarm/traypicture.h"

namespace dorvane {

void AddTrayIcon(AlarmWorld& world) {
    SystemTray& tray = world.platform.tray;
    tray.setIconFile(world.iconFolder + u'/' + TrayPictureFile(TrayPicture::Normal));
    tray.setSystrayText(kAddTooltip);
    tray.setTrayAction(SystemTray::Add);
}

void TrayHostRestarted(AlarmWorld& world, int& RegenerateIcon) {
    RegenerateIcon = 2;
    world.platform.tray.setTrayAction(SystemTray::Delete);
}

void RegenerateIconStep(AlarmWorld& world, int& RegenerateIcon) {
    if (RegenerateIcon <= 0) {
        return;
    }
    if (--RegenerateIcon == 0) {
        AddTrayIcon(world);
        RefreshTrayIcon(world, false);
    }
}

void TrayIconTick(AlarmWorld& world, int& RegenerateIcon, bool hostCameBack) {
    if (hostCameBack) {
        TrayHostRestarted(world, RegenerateIcon);
    }
    RegenerateIconStep(world, RegenerateIcon);
}

}  // namespace dorvane
