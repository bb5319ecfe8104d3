// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandlinerun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/linux/singleinstance.h"
#include "remote/alarmrequests.h"
#include "remote/commandline.h"
#include "remote/terminaltext.h"
#include "shell/busclient.h"
#include "shell/dbusnames.h"
#include "shell/offlinealarms.h"
#include "shell/version.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 2;
// How long to wait for a copy that holds the lock to answer on the bus (it
// may still be starting: it waits up to ten seconds for a tray host), or for
// other command lines to let go of the lock.
constexpr int kWaitMs = 30000;
constexpr unsigned long kRetryMs = 20;
// A call answers at once unless the program is busy with something long.
constexpr int kCallTimeoutMs = 30000;

// Human-readable text is escaped for the terminal (a stored message may hold
// controls); JSON already escapes what it must and is printed as it is.
int finish(const RequestReply& reply, bool json = false) {
    const QByteArray text =
        (json && reply.done ? reply.text : terminalText(reply.text)).toLocal8Bit();
    if (reply.done) {
        if (!text.isEmpty()) {
            std::fprintf(stdout, "%s%s", text.constData(), text.endsWith('\n') ? "" : "\n");
        }
        return kDone;
    }
    std::fprintf(stderr, "dorvane: %s\n", text.constData());
    return kRefused;
}

struct MethodCall {
    QString method;
    std::vector<BusArgument> arguments;
};

MethodCall methodCall(const CommandLine& line) {
    switch (line.command) {
        case Command::Add:
            return {u"AddAlarm"_s,
                    {line.when, line.message, line.important, line.repeat, line.tweak}};
        case Command::List:
            return {u"ListAlarmsJson"_s, {}};
        case Command::Show:
            return {u"DescribeAlarm"_s, {line.alarm}};
        case Command::Delete:
            return {u"DeleteAlarm"_s, {line.alarm}};
        case Command::Defer:
            return {u"DeferAlarm"_s, {line.alarm, line.what}};
        case Command::Accept:
            return {u"AnswerReminder"_s, {u"accept"_s}};
        case Command::Snooze:
            return {u"AnswerReminder"_s, {u"snooze"_s}};
        case Command::Open:
            return {u"OpenWindow"_s, {line.what}};
        default:
            return {u"Quit"_s, {}};
    }
}

RequestReply listReply(const QString& text, bool json) {
    if (json) {
        return RequestReply::success(text);
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return RequestReply::success(
        alarmListText(document.object().value(u"alarms"_s).toArray().toVariantList()));
}

// Nothing when no copy answers on the bus (the call was not delivered).
std::optional<RequestReply> callRunningCopy(BusClient& bus, const CommandLine& line) {
    if (!bus.connected()) {
        return std::nullopt;
    }
    const MethodCall call = methodCall(line);
    const BusAnswer answer = bus.call(kDBusService, kDBusPath, kDBusInterface, call.method,
                                      call.arguments, kCallTimeoutMs);
    if (answer.failed) {
        if (answer.errorName == u"org.freedesktop.DBus.Error.ServiceUnknown"_s) {
            return std::nullopt;
        }
        return RequestReply::refusal(answer.text);
    }
    if (line.command == Command::List) {
        return listReply(answer.text, line.json);
    }
    return RequestReply::success(answer.text);
}

bool desktopSession() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// --open with no copy running: start one, then ask it once it answers. It
// must not keep our output open: a script reading it would wait for ever.
bool startProgram() {
    if (!desktopSession()) {
        return false;
    }
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    return program.startDetached();
}

// A live copy (or another command line) holds the lock, rather than the lock
// being impossible to make.
bool heldByAnotherCopy(const SingleInstance& lock) {
    return lock.refusal() == u"Dorvane is already running..."_s;
}

RequestReply dispatch(const CommandLine& line, int& argc, char* argv[]) {
    const QDeadlineTimer deadline(kWaitMs);
    BusClient bus;
    // Straight to the copy: asking the bus first would cost a round trip.
    if (auto reply = callRunningCopy(bus, line)) {
        return *reply;
    }
    // No copy answered: the lock, the settings file and a copy to start
    // need Qt's application object, which a call alone does not.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Dorvane"_s);
    bool started = false;
    for (;;) {
        if (!started) {
            auto lock = std::make_unique<SingleInstance>();
            if (lock->acquire()) {
                if (line.command != Command::Open) {
                    return runWithoutProgram(line);
                }
                lock.reset();  // the new copy must find the lock free
                if (!bus.connected() || !startProgram()) {
                    return RequestReply::refusal(
                        u"Dorvane is not running, and cannot be started from here."_s);
                }
                started = true;
            } else if (!heldByAnotherCopy(*lock)) {
                return RequestReply::refusal(lock->refusal());  // no lock can be made at all
            }
        }
        if (deadline.hasExpired()) {
            return RequestReply::refusal(
                bus.connected()
                    ? u"Dorvane is running but does not answer on the session bus."_s
                    : u"Dorvane is running, but no session bus is there to reach it by."_s);
        }
        QThread::msleep(kRetryMs);
        if (auto reply = callRunningCopy(bus, line)) {
            return *reply;
        }
    }
}

}  // namespace

// No QCoreApplication until it is needed: a call to the running copy is all
// most commands take.
int runCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const auto parsed = parseCommandLine(arguments);
    if (const auto* refusal = std::get_if<QString>(&parsed)) {
        return finish(RequestReply::refusal(*refusal));
    }
    const auto& line = std::get<CommandLine>(parsed);
    switch (line.command) {
        case Command::Help:
            return finish(RequestReply::success(commandLineHelp()));
        case Command::Version:
            return finish(RequestReply::success(u"Dorvane "_s + versionNumber()));
        default:
            return finish(dispatch(line, argc, argv), line.json);
    }
}

}  // namespace dorvane
