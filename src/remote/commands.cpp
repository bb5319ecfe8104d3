// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Argument list for the calls whose bus method takes nothing (ListAlarmsJson, Quit).
std::vector<BusArgument> none(const CommandLine&) {
    return {};
}

// The one argument DescribeAlarm, DeleteAlarm and SkipAlarm take: the number given to --show,
// --delete or --skip.
std::vector<BusArgument> alarmNumber(const CommandLine& line) {
    return {line.alarm};
}

// OpenWindow's one argument: the window's name from --open.
std::vector<BusArgument> what(const CommandLine& line) {
    return {line.what};
}

// The request for the settings-file run of --add. An empty days string becomes nullopt, so "not
// given" stays apart from a given list, as on the bus side, where days is set only when the option
// is present.
NewAlarmRequest newAlarm(const CommandLine& line) {
    return {.when = line.when,
            .message = line.message,
            .important = line.important,
            .repeat = line.repeat,
            .tweak = line.tweak,
            .sound = line.sound,
            .days = line.days.isEmpty() ? std::nullopt : std::optional<QString>(line.days)};
}

// The options an alarm and a timer share, by name, defaults included: the
// running copy checks them all as the settings file's own reader would.
BusOptions sharedOptions(const CommandLine& line) {
    return {{{u"important"_s, line.important},
             {u"sound"_s, line.sound.sound},
             {u"ring"_s, line.sound.ringUntilAnswered},
             {u"volume"_s, line.sound.volumePercent},
             {u"fade"_s, line.sound.fadeSeconds}}};
}

// The days go only when given, as an empty list of them is refused.
std::vector<BusArgument> addArguments(const CommandLine& line) {
    // The alarm starts from the options a timer shares. Tweak and repeat are added only here, as
    // newTimerRequest refuses a timer call that carries either of them.
    BusOptions options = sharedOptions(line);
    options.entries.emplace_back(u"tweak"_s, line.tweak);
    options.entries.emplace_back(u"repeat"_s, line.repeat);
    if (!line.days.isEmpty()) {
        options.entries.emplace_back(u"days"_s, line.days);
    }
    // Same order as AddAlarmWithOptions(time, message, options) on the running copy.
    return {line.when, line.message, std::move(options)};
}

TimerRequest newTimer(const CommandLine& line) {
    return {.seconds = line.seconds,
            .message = line.message,
            .important = line.important,
            .sound = line.sound};
}

// Matches AddTimerWithOptions(seconds, message, options); only the shared options go, so the
// running copy's refusal of repeat and tweak is never met.
std::vector<BusArgument> timerArguments(const CommandLine& line) {
    return {line.seconds, line.message, sharedOptions(line)};
}

// The running copy sends the JSON form (compact: the command line indents
// it as it prints); people get the lines.
RequestReply listAnswer(const QString& text, const CommandLine& line) {
    if (line.json) {
        return RequestReply::success(text);
    }
    // The alarms sit under the "alarms" key. A text that is not JSON gives a null document, whose
    // object() is empty, so alarmListText is handed an empty list rather than a refusal.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return RequestReply::success(
        alarmListText(document.object().value(u"alarms"_s).toArray().toVariantList()));
}

// Eleven rows. Help, Version and None have none, so commandEntry returns null for them. Only Open
// is Offline::Start, and Accept, Snooze and Quit are Refused, all with a null edit. The other
// seven edit the settings file. Accept and Snooze share AnswerReminder and differ only in their
// fixed argument. Only List rewrites the answer.
constexpr std::array<CommandEntry, 11> kCommands{{
    {Command::Add, u"AddAlarmWithOptions", addArguments, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) { return requests.add(newAlarm(line)); },
     nullptr},
    {Command::List, u"ListAlarmsJson", none, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) {
         // Offline --list: the raw JSON bytes for --json, else the same lines listAnswer would
         // print from the running copy's answer.
         return RequestReply::success(line.json ? QString::fromUtf8(requests.listJson())
                                                : alarmListText(requests.fields()));
     },
     listAnswer},
    {Command::Show, u"DescribeAlarm", alarmNumber, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) { return requests.describe(line.alarm); },
     nullptr},
    {Command::Delete, u"DeleteAlarm", alarmNumber, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) { return requests.remove(line.alarm); },
     nullptr},
    {Command::Defer, u"DeferAlarm",
     [](const CommandLine& line) -> std::vector<BusArgument> {
         // The number, then the deferral's name, as DeferAlarm(int, QString) takes them.
         return {line.alarm, line.what};
     },
     Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) {
         return requests.defer(line.alarm, line.what);
     },
     nullptr},
    {Command::Skip, u"SkipAlarm", alarmNumber, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) { return requests.skip(line.alarm); },
     nullptr},
    {Command::Timer, u"AddTimerWithOptions", timerArguments, Offline::Edit,
     [](AlarmRequests& requests, const CommandLine& line) {
         return requests.addTimer(newTimer(line));
     },
     nullptr},
    {Command::Accept, u"AnswerReminder",
     [](const CommandLine&) -> std::vector<BusArgument> { return {u"accept"_s}; }, Offline::Refused,
     nullptr, nullptr},
    {Command::Snooze, u"AnswerReminder",
     [](const CommandLine&) -> std::vector<BusArgument> { return {u"snooze"_s}; }, Offline::Refused,
     nullptr, nullptr},
    {Command::Open, u"OpenWindow", what, Offline::Start, nullptr, nullptr},
    {Command::Quit, u"Quit", none, Offline::Refused, nullptr, nullptr},
}};

}  // namespace

std::span<const CommandEntry> commandTable() {
    return kCommands;
}

const CommandEntry* commandEntry(Command command) {
    // A linear search over the rows, comparing each row's command field; end() becomes nullptr.
    const auto* row = std::ranges::find(kCommands, command, &CommandEntry::command);
    return row == kCommands.end() ? nullptr : row;
}

}  // namespace dorvane
