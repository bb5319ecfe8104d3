// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"

namespace dorvane {

// What the reminder window is asked to show.
struct ReminderRequest {
    QString caption;
    QString text;
    bool important = false;
    Repeat repeat = Repeat::None;
};

// How the user left the reminder window. Closing it counts as Accept.
struct ReminderAnswer {
    bool snooze = false;
    bool remove = false;
};

// What the alarm code needs of the windows. The windows implement it; the
// alarm code never includes a widget. The defaults suit a world without
// windows (tests, and start-up before the windows exist).
class AlarmViews {
public:
    virtual ~AlarmViews() = default;

    // The alarm list window.
    virtual bool listVisible() const { return false; }
    virtual void buildAlarmTree() {}
    virtual void hideList() {}
    virtual void showListInFront() {}
    virtual void setActualTimeVisible(bool /*visible*/) {}

    // The two-second notice: stops the notice timer, hides, shows the text.
    virtual void showNotice(const QString& /*text*/) {}

    // Shows the reminder window and waits, with the event loop running,
    // until the user answers it.
    virtual ReminderAnswer showReminderWindow(const ReminderRequest& /*request*/) { return {}; }
};

}  // namespace dorvane
