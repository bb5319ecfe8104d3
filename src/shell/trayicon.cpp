#include "shell/trayicon.h"

#include "alarm/alarmcode.h"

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

}  // namespace dorvane
