#include "shell/programviews.h"

#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "shell/noticewindow.h"

namespace dorvane {

ProgramViews::ProgramViews(NoticeWindow& mymsg) : mymsg_(mymsg) {}

bool ProgramViews::listVisible() const {
    return alarmlist_ && alarmlist_->isVisible();
}

void ProgramViews::buildAlarmTree() {
    if (alarmlist_) {
        alarmlist_->BuildAlarmTree();
    }
}

void ProgramViews::hideList() {
    if (alarmlist_) {
        alarmlist_->hide();
    }
}

void ProgramViews::showListInFront() {
    if (alarmlist_) {
        alarmlist_->show();
        alarmlist_->raise();
        alarmlist_->activateWindow();
    }
}

void ProgramViews::setActualTimeVisible(bool visible) {
    if (alarmlist_) {
        alarmlist_->setActualTimeVisible(visible);
    }
}

// A notice replaces the one on screen: take that one down first.
void ProgramViews::showNotice(const QString& text) {
    mymsg_.withdraw();
    mymsg_.mymsg_msg(text);
}

ReminderAnswer ProgramViews::showReminderWindow(const ReminderRequest& request) {
    return runReminderWindow(request);
}

}  // namespace dorvane
