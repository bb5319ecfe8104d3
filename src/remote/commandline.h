// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "alarm/alarmrecord.h"

namespace dorvane {

// A minute typed as "YYYY-MM-DD HH:MM" (or "HH:MM" alone), read strictly:
// scripts must never have a time guessed for them.
struct TypedTime {
    QDate date;  // null for "HH:MM" alone: the next such time
    int hour = 0;
    int minute = 0;
};

// The time, or the sentence telling the user what is wrong with the text.
std::variant<TypedTime, QString> parseTypedTime(const QString& text);

// The refusal of days of the week asked for with a repeat other than daily.
QString daysWithOtherRepeat(const QString& repeat);

// "hourly" ... "yearly" and "none"; nothing for any other word.
std::optional<Repeat> repeatFromName(const QString& name);
QString repeatName(Repeat repeat);

// One of the alarm menu's deferrals, named by its short code ("m5", "d7",
// "mon") or by its caption without the access key ("Five minutes"), in any
// case; -1 when the name is none of them.
int deferralFromName(const QString& name);
// The short codes, in menu order.
QStringList deferralCodes();

// What a command line asks for.
enum class Command {
    None,  // no arguments: start the program
    Help,
    Version,
    Add,
    List,
    Show,
    Delete,
    Defer,
    Skip,
    Timer,
    Accept,
    Snooze,
    Open,
    Quit,
};

struct CommandLine {
    Command command = Command::None;
    // --add
    QString when;
    QString message;
    bool important = false;
    QString repeat;  // a name repeatFromName() knows; empty for none
    bool tweak = false;
    // --sound (a path already made absolute), --ring, --volume, --fade
    AlarmSoundSettings sound{};
    // --days: the days' names ("mon,tue,wed,thu,fri"); empty when not given
    QString days;
    // --list
    bool json = false;
    // --in: the timer's duration (its message is message, empty for none)
    int seconds = 0;
    // --show, --delete, --defer, --skip
    int alarm = 0;
    // --defer: the deferral's name; --open: the window's name
    QString what;
};

// The arguments after the program's name, or the sentence that refuses them.
// A sound file's path is made absolute from currentFolder (empty: the
// process's own), as the running copy's folder is not the caller's.
std::variant<CommandLine, QString> parseCommandLine(const QStringList& arguments,
                                                    const QString& currentFolder = {});

// A --sound value: a path when it holds a "/" or ends in a file extension
// (made absolute from currentFolder), else a theme sound's name as it is.
QString soundArgument(const QString& value, const QString& currentFolder);
// A whole number from low to high, strictly: no sign games, no suffixes.
std::optional<int> boundedNumber(const QString& text, int low, int high);

// The text --help prints.
QString commandLineHelp();

}  // namespace dorvane
