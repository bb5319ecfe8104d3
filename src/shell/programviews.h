#pragma once

#include "alarmviews.h"

namespace dorvane {

class MyMsg;

// What the alarm code asks of the windows, answered by the program's windows.
class ProgramViews final : public AlarmViews {
public:
    explicit ProgramViews(MyMsg& mymsg);

    void showNotice(const QString& text) override;
    // The reminder window (src/alarmwindows/report.h), run until answered.
    ReminderAnswer showReminderWindow(const ReminderRequest& request) override;

private:
    MyMsg& mymsg_;
};

}  // namespace dorvane
