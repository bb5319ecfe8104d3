// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/trayicon.h"

#include <utility>

#include "alarm/traypicture.h"

namespace dorvane {

TrayIcon::TrayIcon(const AlarmClock& clock, SystemTray& tray, QString iconFolder)
    : clock_(clock), tray_(tray), iconFolder_(std::move(iconFolder)) {
    // Either announcement makes refresh re-read the whole state, so the picture and tooltip stay
    // current without tracking which part changed.
    connect(&clock, &AlarmClock::alarmsChanged, this, &TrayIcon::refresh);
    connect(&clock, &AlarmClock::stateChanged, this, &TrayIcon::refresh);
}

void TrayIcon::add() {
    // The first picture is the Normal one, whatever the alarms are, until the first refresh
    // replaces it.
    tray_.setIcon(iconFolder_ + u'/' + trayPictureFile(TrayPicture::Normal));
    tray_.setToolTip(kAddTooltip);
    tray_.show();
}

void TrayIcon::refresh() {
    // The four readings choose the picture together in chooseTrayPicture; the tooltip depends on
    // the count alone.
    const TrayState state{.alarmCount = clock_.count(),
                          .remindersHeld = clock_.remindersHeld(),
                          .waitingReminders = clock_.waitingReminders(),
                          .reminderOnScreen = clock_.reminderOpen()};
    tray_.setIcon(iconFolder_ + u'/' + trayPictureFile(chooseTrayPicture(state)));
    tray_.setToolTip(countTooltip(clock_.count()));
}

}  // namespace dorvane
