// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/offlinealarms.h"

#include <cstdio>

#include "alarm/alarmclock.h"
#include "platform/linux/systemclock.h"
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

RequestReply carryOut(AlarmRequests& requests, const CommandLine& line) {
    switch (line.command) {
        case Command::Add:
            return requests.add({.when = line.when,
                                 .message = line.message,
                                 .important = line.important,
                                 .repeat = line.repeat,
                                 .tweak = line.tweak});
        case Command::List:
            return RequestReply::success(line.json ? QString::fromUtf8(requests.listJson())
                                                   : alarmListText(requests.fields()));
        case Command::Show:
            return requests.describe(line.alarm);
        case Command::Delete:
            return requests.remove(line.alarm);
        case Command::Defer:
            return requests.defer(line.alarm, line.what);
        default:
            return RequestReply::refusal(u"Dorvane is not running."_s);
    }
}

}  // namespace

RequestReply runWithoutProgram(const CommandLine& line) {
    SystemClock clock;
    IniSettingsStore settings(IniSettingsStore::defaultFilePath());
    ConsoleDialogs dialogs;
    NoShutdown shutdown;
    AlarmClock alarms(AlarmServices{clock, settings, dialogs, shutdown});
    alarms.readTweak();
    alarms.load();
    AlarmRequests requests(alarms);
    return carryOut(requests, line);
}

}  // namespace dorvane
