// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programviews.h"

#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "shell/noticewindow.h"
#include "widgetsupport/twips.h"

namespace dorvane {

// Until setAlarmList is called the list pointer is null, so listVisible answers false and the
// other list calls below do nothing.
ProgramViews::ProgramViews(NoticeWindow& noticeWindow) : noticeWindow_(noticeWindow) {}

bool ProgramViews::listVisible() const {
    return alarmListWindow_ && alarmListWindow_->isVisible();
}

void ProgramViews::buildAlarmTree() {
    if (alarmListWindow_) {
        alarmListWindow_->buildAlarmTree();
    }
}

void ProgramViews::hideList() {
    if (alarmListWindow_) {
        alarmListWindow_->hide();
    }
}

void ProgramViews::showListInFront() {
    if (alarmListWindow_) {
        bringForward(*alarmListWindow_);
    }
}

void ProgramViews::setActualTimeVisible(bool visible) {
    if (alarmListWindow_) {
        alarmListWindow_->setActualTimeVisible(visible);
    }
}

// A notice replaces the one on screen: take that one down first.
void ProgramViews::showNotice(const QString& text) {
    noticeWindow_.withdraw();
    noticeWindow_.showNotice(text);
}

ReminderAnswer ProgramViews::showReminderWindow(const ReminderRequest& request) {
    // The watcher hears true before the window runs and false only after runReminderWindow returns
    // the answer. With no watcher set, the window still runs and answers just the same.
    if (reminderWatcher_) {
        reminderWatcher_(true);
    }
    const ReminderAnswer answer = runReminderWindow(request);
    if (reminderWatcher_) {
        reminderWatcher_(false);
    }
    return answer;
}

}  // namespace dorvane
