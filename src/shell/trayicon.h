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
    // the add tooltip, which stay until the alarms' state is first shown.
    void add();
    // The picture and the count tooltip for the present state.
    void refresh();

private:
    const AlarmClock& clock_;
    SystemTray& tray_;
    QString iconFolder_;
};

}  // namespace dorvane
