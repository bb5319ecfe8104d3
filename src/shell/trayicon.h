// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "alarm/alarmclock.h"
#include "platform/systemtray.h"

namespace dorvane {

// Keeps the tray icon's picture and tooltip on the state of the alarms: it
// follows every change the alarm clock announces.
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    // iconFolder: where the five tray pictures are.
    TrayIcon(const AlarmClock& clock, SystemTray& tray, QString iconFolder);

    // Puts the icon into the notification area with its first picture and
    // the add tooltip.
    void add();
    // The picture and the count tooltip for the present state.
    void refresh();

    // The tray host has (re)started and holds none of the old icons: ours
    // is deleted and added again two ticks later.
    void hostRestarted();
    // Adds the icon again two ticks from now.
    void readdInTwoTicks() { readdCountdown_ = 2; }
    // One tick of that countdown.
    void tick();
    bool countingDown() const { return readdCountdown_ > 0; }

private:
    const AlarmClock& clock_;
    SystemTray& tray_;
    QString iconFolder_;
    int readdCountdown_ = 0;
};

}  // namespace dorvane
