// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/trayicon.h"

#include "alarm/traypicture.h"

namespace dorvane {

void addTrayIcon(SystemTray& tray, const QString& iconFolder) {
    tray.setIcon(iconFolder + u'/' + trayPictureFile(TrayPicture::Normal));
    tray.setToolTip(kAddTooltip);
    tray.show();
}

}  // namespace dorvane
