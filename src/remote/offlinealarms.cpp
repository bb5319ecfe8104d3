// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/offlinealarms.h"

#include <QCoreApplication>
#include <cstdio>

#include "alarm/alarmclock.h"
#include "platform/linux/systemclock.h"
#include "remote/commands.h"
#include "storage/inisettingsstore.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Boxes become lines on standard error; a question is answered with its
// default button, as a user pressing Enter would.
class ConsoleDialogs final : public Dialogs {
public:
    MessageAnswer show(const MessageBox& box) override {
        const QString text = QString(box.text).replace(u"\r\n"_s, u"\n"_s);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return box.defaultButton;
    }
};

// Without the program there is nothing to shut down: a fatal box's caller
// then stores nothing and returns.
class NoShutdown final : public Shutdown {
public:
    void shutDown() override {}
};

}  // namespace

RequestReply runWithoutProgram(const CommandLine& line) {
    const CommandEntry* command = commandEntry(line.command);
    if (command == nullptr || command->offline != Offline::Edit) {
        return RequestReply::refusal(
            QCoreApplication::translate("CommandLineRun", "Dorvane is not running."));
    }
    SystemClock clock;
    IniSettingsStore settings(IniSettingsStore::defaultFilePath());
    // A file that is there but cannot be read is not an empty one: no
    // command may list or change as if there were no alarms.
    if (const QString failure = settings.readFailure(); !failure.isEmpty()) {
        return RequestReply::refusal(failure);
    }
    ConsoleDialogs dialogs;
    NoShutdown shutdown;
    AlarmClock alarms(AlarmServices{clock, settings, dialogs, shutdown});
    alarms.readTweak();
    alarms.load();
    AlarmRequests requests(alarms);
    return command->edit(requests, line);
}

}  // namespace dorvane
