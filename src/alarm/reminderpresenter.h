// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"

namespace dorvane {

// What a reminder shows.
struct ReminderRequest {
    QString caption;
    QString text;
    bool important = false;
    Repeat repeat = Repeat::None;
    // The plain message box rather than the reminder window.
    bool oldStyle = false;
};

// How the user left the reminder. Closing it counts as Accept.
struct ReminderAnswer {
    bool snooze = false;
    bool remove = false;
};

// Shows a reminder and waits, with the event loop running, until it is
// answered or withdrawn. The windows implement it; the alarm code never
// includes a widget.
class ReminderPresenter {
public:
    virtual ~ReminderPresenter() = default;
    virtual ReminderAnswer present(const ReminderRequest& request) = 0;
    // The reminder was answered from outside: take it off the screen.
    virtual void withdraw() = 0;
};

}  // namespace dorvane
