#include "programviews.h"

#include "mymsg.h"
#include "report.h"

namespace dorvane {

ProgramViews::ProgramViews(MyMsg& mymsg) : mymsg_(mymsg) {}

// A notice replaces the one on screen: stop its clock and hide it first.
void ProgramViews::showNotice(const QString& text) {
    mymsg_.ticktock.stop();
    mymsg_.hide();
    mymsg_.mymsg_msg(text);
}

ReminderAnswer ProgramViews::showReminderWindow(const ReminderRequest& request) {
    return RunReport(request);
}

}  // namespace dorvane
