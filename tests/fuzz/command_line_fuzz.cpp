// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments of arbitrary bytes, split at NUL bytes, read as a command line
// (a sound file's path made whole from a fixed folder);
// and the whole input read as a typed time. What is accepted must be within
// its limits; an alarm or timer request built from it either stores exactly
// one alarm or refuses and leaves the settings as they were.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "remote/alarmrequests.h"
#include "remote/commandline.h"
#include "support/fakes.h"

using namespace dorvane;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkTypedTime(const QString& text) {
    const auto parsed = parseTypedTime(text);
    if (const auto* time = std::get_if<TypedTime>(&parsed)) {
        // No date: "HH:MM" alone, the next such time.
        require(time->date.isNull() || (time->date.isValid() && time->date.year() <= 2100));
        require(time->hour >= 0 && time->hour <= 23 && time->minute >= 0 && time->minute <= 59);
        QString written =
            (time->date.isNull() ? QString() : time->date.toString(QStringLiteral("yyyy-MM-dd "))) +
            QStringLiteral("%1:%2")
                .arg(time->hour, 2, 10, QLatin1Char('0'))
                .arg(time->minute, 2, 10, QLatin1Char('0'));
        QString typed = text;
        if (!time->date.isNull()) {
            typed.replace(10, 1, QLatin1Char(' '));
        }
        require(written == typed);
    } else {
        require(!std::get<QString>(parsed).isEmpty());
    }
}

void checkAdd(const CommandLine& line) {
    testsupport::FakePlatform platform;
    const auto before = platform.settings.values;
    AlarmRequests requests(platform.alarms);
    const RequestReply reply = requests.add(
        {.when = line.when,
         .message = line.message,
         .important = line.important,
         .repeat = line.repeat,
         .tweak = line.tweak,
         .sound = line.sound,
         .days = line.days.isEmpty() ? std::nullopt : std::optional<QString>(line.days)});
    require(!reply.text.isEmpty());
    if (reply.done) {
        require(platform.alarms.count() == 1);
        require(!platform.alarms.alarm(1).trimmedMessage().isEmpty());
        require(platform.alarms.alarm(1).sound == line.sound);
        require(platform.alarms.alarm(1).keepsToDays() ==
                (!line.days.isEmpty() && Weekdays::parse(line.days)->limits()));
    } else {
        require(platform.alarms.count() == 0 && platform.settings.values == before);
    }
}

// A timer is stored whole, at a second from now up to 2100, or refused
// with the settings untouched.
void checkTimer(const CommandLine& line) {
    testsupport::FakePlatform platform;
    const auto before = platform.settings.values;
    AlarmRequests requests(platform.alarms);
    const RequestReply reply = requests.addTimer({.seconds = line.seconds,
                                                  .message = line.message,
                                                  .important = line.important,
                                                  .sound = line.sound});
    require(!reply.text.isEmpty());
    if (reply.done) {
        require(platform.alarms.count() == 1);
        const AlarmRecord& timer = platform.alarms.alarm(1);
        require(!timer.trimmedMessage().isEmpty() && timer.repeat == Repeat::None);
        require(timer.trigger.year <= 2100 && timer.trigger.second >= 0 &&
                timer.trigger.second <= 59 && timer.sound == line.sound);
    } else {
        require(platform.alarms.count() == 0 && platform.settings.values == before);
    }
}

void checkLine(const CommandLine& line) {
    switch (line.command) {
        case Command::Show:
        case Command::Delete:
        case Command::Skip:
            require(line.alarm >= 1 && line.alarm <= kMostAlarms);
            break;
        case Command::Defer:
            require(line.alarm >= 1 && line.alarm <= kMostAlarms);
            require(deferralFromName(line.what) >= 0);
            break;
        case Command::Add:
            require(line.repeat.isEmpty() || repeatFromName(line.repeat).has_value());
            // Days given are known names, and make the alarm daily.
            require(line.days.isEmpty() ||
                    (Weekdays::parse(line.days).has_value() && line.repeat == u"daily"));
            require(AlarmSoundSettings::volumeAllowed(line.sound.volumePercent) &&
                    AlarmSoundSettings::fadeAllowed(line.sound.fadeSeconds));
            // A file is always whole by now; a name never holds a folder.
            require(!line.sound.sound.contains(QLatin1Char('/')) ||
                    line.sound.sound.startsWith(QLatin1Char('/')));
            checkAdd(line);
            break;
        case Command::Timer:
            require(line.seconds >= 1 && line.repeat.isEmpty() && !line.tweak);
            require(AlarmSoundSettings::volumeAllowed(line.sound.volumePercent) &&
                    AlarmSoundSettings::fadeAllowed(line.sound.fadeSeconds));
            checkTimer(line);
            break;
        default:
            require(!line.important && !line.tweak && line.alarm == 0 && line.sound.isPlainBeep() &&
                    line.days.isEmpty());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString whole = QString::fromUtf8(bytes);
    checkTypedTime(whole);

    QStringList arguments;
    if (!bytes.isEmpty()) {
        for (const QByteArray& part : bytes.split('\0')) {
            arguments << QString::fromUtf8(part);
        }
    }
    const auto parsed = parseCommandLine(arguments, QStringLiteral("/caller"));
    if (const auto* line = std::get_if<CommandLine>(&parsed)) {
        checkLine(*line);
    } else {
        require(!std::get<QString>(parsed).isEmpty());
    }
    return 0;
}
