// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/commandlinerun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

#include "platform/linux/singleinstance.h"
#include "platform/linux/translations.h"
#include "remote/alarmrequests.h"
#include "remote/busclient.h"
#include "remote/commandline.h"
#include "remote/commands.h"
#include "remote/dbusnames.h"
#include "remote/jsonindent.h"
#include "remote/offlinealarms.h"
#include "remote/terminaltext.h"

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
// controls); JSON already escapes what it must. The list comes compact and
// scripts have always been given it indented: it is indented as it goes out,
// a piece at a time, once a first pass has found it whole (a damaged answer
// prints nothing and is refused).
int finish(const RequestReply& reply, bool json = false) {
    if (reply.done && json) {
        const QByteArray list = reply.text.toUtf8();
        if (!indentJson(list, [](QByteArrayView) {})) {
            return finish(RequestReply::refusal(QCoreApplication::translate(
                "CommandLineRun", "The list of alarms Dorvane answered with is not valid JSON.")));
        }
        indentJson(list, [](QByteArrayView piece) {
            std::fwrite(piece.data(), 1, static_cast<std::size_t>(piece.size()), stdout);
        });
        return kDone;
    }
    if (reply.done) {
        const QByteArray text = terminalText(reply.text).toLocal8Bit();
        if (!text.isEmpty()) {
            std::fprintf(stdout, "%s%s", text.constData(), text.endsWith('\n') ? "" : "\n");
        }
        return kDone;
    }
    // One line, whatever breaks the box's text had: scripts read a refusal
    // line by line, and the prompt must not run on from it.
    static const QRegularExpression kLineBreaks(u"\\s*\r?\n\\s*"_s);
    const QString line = QString(reply.text).replace(kLineBreaks, u" "_s).trimmed();
    std::fprintf(stderr, "dorvane: %s\n", terminalText(line).toLocal8Bit().constData());
    return kRefused;
}

// Nothing when no copy answers on the bus (the call was not delivered).
std::optional<RequestReply> callRunningCopy(BusClient& bus, const CommandLine& line) {
    if (!bus.connected()) {
        return std::nullopt;
    }
    const CommandEntry& command = *commandEntry(line.command);
    const BusAnswer answer =
        bus.call(kDBusService, kDBusPath, kDBusInterface, command.method.toString(),
                 command.arguments(line), kCallTimeoutMs);
    if (answer.failed) {
        if (answer.errorName == u"org.freedesktop.DBus.Error.ServiceUnknown"_s) {
            return std::nullopt;
        }
        return RequestReply::refusal(answer.text);
    }
    return command.answer != nullptr ? command.answer(answer.text, line)
                                     : RequestReply::success(answer.text);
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

RequestReply dispatch(const CommandLine& line, int& argc, char* argv[]) {
    const QDeadlineTimer deadline(kWaitMs);
    BusClient bus;
    // Straight to the copy: asking the bus first would cost a round trip.
    if (auto reply = callRunningCopy(bus, line)) {
        return *reply;
    }
    // No copy answered: the lock, the settings file and a copy to start
    // need Qt's application object, which a call alone does not (unless the
    // user's language already made one).
    std::optional<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        app.emplace(argc, argv);
    }
    QCoreApplication::setApplicationName(u"Dorvane"_s);
    bool started = false;
    for (;;) {
        if (!started) {
            auto lock = std::make_unique<SingleInstance>();
            const LockState state = lock->acquire();
            if (state == LockState::Acquired) {
                if (commandEntry(line.command)->offline != Offline::Start) {
                    return runWithoutProgram(line);
                }
                lock.reset();  // the new copy must find the lock free
                if (!bus.connected() || !startProgram()) {
                    return RequestReply::refusal(QCoreApplication::translate(
                        "CommandLineRun",
                        "Dorvane is not running, and cannot be started from here."));
                }
                started = true;
            } else if (state == LockState::Unusable) {
                return RequestReply::refusal(lock->refusal());  // no lock can be made at all
            }
        }
        if (deadline.hasExpired()) {
            return RequestReply::refusal(
                bus.connected()
                    ? QCoreApplication::translate(
                          "CommandLineRun",
                          "Dorvane is running but does not answer on the session bus.")
                    : QCoreApplication::translate(
                          "CommandLineRun",
                          "Dorvane is running, but no session bus is there to reach it by."));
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
int runCommandLine(int argc, char* argv[], const QString& version) {
    // Our own texts in the user's language, from the first word on: the
    // catalogue needs the application object, which English goes without.
    std::optional<QCoreApplication> app;
    if (const QStringList languages = userLanguages(); !englishFirst(languages)) {
        app.emplace(argc, argv);
        installTranslations(languages, translationsFolder());
    }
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
            return finish(RequestReply::success(version));
        default:
            return finish(dispatch(line, argc, argv), line.json);
    }
}

}  // namespace dorvane
