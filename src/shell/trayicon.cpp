#include "trayicon.h"

#include "alarmcode.h"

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

TrayHostWatch::TrayHostWatch(std::function<bool()> available)
    : available_(std::move(available)), wasAvailable_(available_()) {}

bool TrayHostWatch::cameBack() {
    const bool available = available_();
    const bool back = available && !wasAvailable_;
    wasAvailable_ = available;
    return back;
}

void TrayIconTick(AlarmWorld& world, int& RegenerateIcon, bool hostCameBack) {
    if (hostCameBack) {
        TrayHostRestarted(world, RegenerateIcon);
    }
    RegenerateIconStep(world, RegenerateIcon);
}

}  // namespace dorvane
