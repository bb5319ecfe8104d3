// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "alarm/alarmviews.h"

namespace dorvane {

class AlarmListWindow;
class NoticeWindow;

// What the alarm code asks of the windows, answered by the program's windows.
class ProgramViews final : public AlarmViews {
public:
    explicit ProgramViews(NoticeWindow& noticeWindow);

    // The alarm list window, once start-up has created it.
    void setAlarmList(AlarmListWindow* list) { alarmListWindow_ = list; }
    bool listVisible() const override;
    void buildAlarmTree() override;
    void hideList() override;
    void showListInFront() override;
    void setActualTimeVisible(bool visible) override;

    void showNotice(const QString& text) override;
    // The reminder window (src/alarmwindows/reminderwindow.h), run until answered.
    ReminderAnswer showReminderWindow(const ReminderRequest& request) override;
    // Told true when a reminder window opens and false when it is answered.
    void setReminderWatcher(std::function<void(bool)> watcher) {
        reminderWatcher_ = std::move(watcher);
    }

private:
    std::function<void(bool)> reminderWatcher_;
    NoticeWindow& noticeWindow_;
    AlarmListWindow* alarmListWindow_ = nullptr;
};

}  // namespace dorvane
