// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reminderpresenting.h"

#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "widgetsupport/twips.h"

namespace dorvane {

ReminderPresenting::ReminderPresenting(Dialogs& dialogs, Sound& sound, AlarmListWindow& alarmList)
    : dialogs_(dialogs), sound_(sound), alarmList_(alarmList) {}

// The old style's box counts as Accept.
ReminderAnswer ReminderPresenting::present(const ReminderRequest& request) {
    if (request.oldStyle) {
        bringForward(alarmList_);
        dialogs_.show({.text = request.text,
                       .title = request.caption,
                       .icon = request.important ? MessageIcon::Exclamation : MessageIcon::None,
                       .setForeground = true});
        return {};
    }
    alarmList_.hide();
    sound_.beepReminder(request.important);
    emit showing(true);
    const ReminderAnswer answer = runReminderWindow(request, &window_);
    window_ = nullptr;  // the window is gone; let go of its guard at once
    emit showing(false);
    return answer;
}

void ReminderPresenting::withdraw() {
    if (window_) {
        window_->hide();
    }
}

}  // namespace dorvane
