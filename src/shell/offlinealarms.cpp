// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/offlinealarms.h"

#include <cstdio>

#include "alarm/alarmstore.h"
#include "alarm/alarmworld.h"
#include "alarm/timezonetweak.h"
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

class NoSound final : public Sound {
public:
    void beepDefault() override {}
    void beepExclamation() override {}
    void beepReminder(bool /*important*/) override {}
};

class NoTray final : public SystemTray {
public:
    void setIcon(const QString& /*file*/) override {}
    void setToolTip(const QString& /*text*/) override {}
    void show() override {}
    void hide() override {}
    bool hostAvailable() const override { return false; }
};

RequestReply carryOut(AlarmWorld& world, const CommandLine& line) {
    switch (line.command) {
        case Command::Add:
            return addAlarm(world, {.when = line.when,
                                    .message = line.message,
                                    .important = line.important,
                                    .repeat = line.repeat,
                                    .tweak = line.tweak});
        case Command::List:
            return RequestReply::success(line.json ? QString::fromUtf8(alarmListJson(world))
                                                   : alarmListText(alarmFields(world)));
        case Command::Show:
            return describeAlarm(world, line.alarm);
        case Command::Delete:
            return removeAlarm(world, line.alarm);
        case Command::Defer:
            return deferAlarmBy(world, line.alarm, line.what);
        default:
            return RequestReply::refusal(u"Dorvane is not running."_s);
    }
}

}  // namespace

RequestReply runWithoutProgram(const CommandLine& line) {
    SystemClock clock;
    IniSettingsStore settings(IniSettingsStore::defaultFilePath());
    // A file that is there but cannot be read is not an empty one: no
    // command may list, change or answer as if there were no alarms.
    if (const QString failure = settings.readFailure(); !failure.isEmpty()) {
        return RequestReply::refusal(failure);
    }
    ConsoleDialogs dialogs;
    NoShutdown shutdown;
    NoSound sound;
    NoTray tray;
    AlarmWorld world(Platform{clock, settings, dialogs, shutdown, sound, tray});
    readTimeZoneTweak(world);
    loadAlarms(world);
    return carryOut(world, line);
}

}  // namespace dorvane
