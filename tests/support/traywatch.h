// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tray picture as the tray icon would show it: read off the alarm clock
// each time the clock announces a change, and only then, so a state change
// the clock forgets to announce shows up as a stale picture.

#include <QObject>
#include <QString>
#include <QStringList>

#include "alarm/alarmclock.h"
#include "alarm/traypicture.h"

namespace dorvane::testsupport {

class TrayWatch {
public:
    explicit TrayWatch(const AlarmClock& clock) : clock_(clock) {
        QObject::connect(&clock, &AlarmClock::alarmsChanged, &context_, [this] { refresh(); });
        QObject::connect(&clock, &AlarmClock::stateChanged, &context_, [this] { refresh(); });
    }

    // The picture last announced; "alarm.ico" before any announcement, as
    // the icon is added.
    QString picture() const {
        return pictures.isEmpty() ? trayPictureFile(TrayPicture::Normal) : pictures.last();
    }

    QStringList pictures;  // one for each announcement

private:
    void refresh() {
        pictures << trayPictureFile(
            chooseTrayPicture({.alarmCount = clock_.count(),
                               .remindersHeld = clock_.remindersHeld(),
                               .waitingReminders = clock_.waitingReminders(),
                               .reminderOnScreen = clock_.reminderOpen()}));
    }

    const AlarmClock& clock_;
    QObject context_;  // ends the connections with the watch
};

}  // namespace dorvane::testsupport
