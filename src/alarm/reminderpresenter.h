// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "alarm/alarmrecord.h"
#include "platform/alarmsound.h"

namespace dorvane {

// What a reminder shows.
struct ReminderRequest {
    QString caption;
    QString text;
    bool important = false;
    Repeat repeat = Repeat::None;
    // The plain message box rather than the reminder window.
    bool oldStyle = false;
    // Played while the reminder shows; none: the beep.
    std::optional<AlarmSoundRequest> sound = std::nullopt;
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
    // Stops the reminder's sound at once; the reminder stays.
    virtual void silence() {}
};

}  // namespace dorvane
