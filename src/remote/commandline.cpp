// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/commandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <array>

#include "alarm/deferral.h"
#include "alarm/quicktimer.h"
#include "alarm/weekdays.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The last year the store and the deferrals accept.
constexpr int kLastYear = 2100;
// The table's size is stored as a 16-bit number.
constexpr int kHighestAlarm = 32767;

// Each name's position is its Repeat code: repeatFromName casts the position to Repeat, and
// repeatName indexes by repeatCode. The lists shown to the user start at begin() + 1, so "none" is
// left out of them.
const std::array<QString, 8> kRepeatNames = {u"none"_s,      u"hourly"_s,      u"daily"_s,
                                             u"weekly"_s,    u"fortnightly"_s, u"monthly"_s,
                                             u"quarterly"_s, u"yearly"_s};

QString timeFormRefusal(const QString& text) {
    return QCoreApplication::translate(
               "dorvane::CommandLine",
               R"(The time must be given as YYYY-MM-DD HH:MM (for example 2027-01-31 07:45), not "%1".)")
        .arg(text);
}

// "m5" from "menu_alarm_deferby_m5", "mon" from "menu_alarm_deferuntil_mon".
QString deferralCode(const DeferralCommand& command) {
    // With no underscore, lastIndexOf gives -1, so mid(0) returns the whole name.
    const QString name = QString::fromLatin1(command.name);
    return name.mid(name.lastIndexOf(u'_') + 1);
}

QString deferralCaption(const DeferralCommand& command) {
    // The '&' accelerator marks are removed so that a caption can be matched as the menu displays
    // it.
    return QString::fromLatin1(command.caption).remove(u'&');
}

// A strictly decimal alarm number within the table's range, or 0.
int alarmNumber(const QString& text) {
    // Anchored to the whole text: "$" alone would allow a final line feed.
    static const QRegularExpression kDigits(QRegularExpression::anchoredPattern(u"[0-9]{1,5}"_s));
    // The pattern lets up to 99999 through, and the cap below then refuses anything above
    // kHighestAlarm. For example, "40000" gives 0. "0" and "00" also give 0, which is the same
    // value as a refusal.
    if (!kDigits.match(text).hasMatch()) {
        return 0;
    }
    const int number = text.toInt();
    return number <= kHighestAlarm ? number : 0;
}

struct Option {
    const char* name;
    Command command;
    int operands;  // the arguments that follow it
};

// --json maps to Command::None, so it is found here but refused as the first argument. Later in
// the line it is taken by takeModifier, which does not use this table.
constexpr std::array<Option, 15> kOptions{{
    {"--help", Command::Help, 0},
    {"-h", Command::Help, 0},
    {"--version", Command::Version, 0},
    {"--add", Command::Add, 2},
    {"--list", Command::List, 0},
    {"--show", Command::Show, 1},
    {"--delete", Command::Delete, 1},
    {"--defer", Command::Defer, 2},
    {"--skip", Command::Skip, 1},
    {"--in", Command::Timer, 1},
    {"--accept", Command::Accept, 0},
    {"--snooze", Command::Snooze, 0},
    {"--open", Command::Open, 1},
    {"--quit", Command::Quit, 0},
    {"--json", Command::None, 0},
}};

// A linear, exact and case-sensitive match of the whole argument; "--Add" is not recognised.
const Option* findOption(const QString& argument) {
    for (const Option& option : kOptions) {
        if (argument == QLatin1String(option.name)) {
            return &option;
        }
    }
    return nullptr;
}

// Reads the command's operands into line; empty, or the refusal.
QString takeOperands(CommandLine& line, const QStringList& operands) {
    // Precondition: operands holds at least as many entries as the option's operand count.
    // parseCommandLine checks this before calling.
    switch (line.command) {
        case Command::Add:
            line.when = operands.at(0);
            line.message = operands.at(1);
            return {};
        case Command::Show:
        case Command::Delete:
        case Command::Defer:
        case Command::Skip:
            // alarmNumber gives 0 for any text it refuses, so 0 is taken to mean the text is not
            // an alarm number.
            line.alarm = alarmNumber(operands.at(0));
            if (line.alarm == 0) {
                return QCoreApplication::translate(
                           "dorvane::CommandLine",
                           R"("%1" is not an alarm number (1, 2, ... as --list shows them).)")
                    .arg(operands.at(0));
            }
            if (line.command == Command::Defer) {
                line.what = operands.at(1);
                // deferralFromName returns -1 when the text matches neither a deferral's code nor
                // its caption.
                if (deferralFromName(line.what) < 0) {
                    return QCoreApplication::translate("dorvane::CommandLine",
                                                       R"("%1" is not a deferral; use one of: %2.)")
                        .arg(line.what, deferralCodes().join(u", "_s));
                }
            }
            return {};
        case Command::Open:
            line.what = operands.at(0);
            return {};
        case Command::Timer: {
            const auto seconds = parseTimerDuration(operands.at(0));
            if (const auto* refusal = std::get_if<QString>(&seconds)) {
                return *refusal;
            }
            // parseTimerDuration gives either a refusal text or a qint64 number of seconds, which
            // is narrowed to int here.
            line.seconds = static_cast<int>(std::get<qint64>(seconds));
            return {};
        }
        default:
            return {};
    }
}

// The sound options' refusals are new texts, translated like the windows'.
QString soundText(const char* text) {
    // The texts are only marked with QT_TRANSLATE_NOOP at the call sites so the translation tools
    // collect them; this call translates them when they are used.
    return QCoreApplication::translate("dorvane::CommandLine", text);
}

// --sound, --ring, --volume, --fade; empty, or the refusal. handled is
// false for any other switch.
QString takeSoundModifier(CommandLine& line, const QStringList& arguments, qsizetype& i,
                          const QString& currentFolder, bool& handled) {
    const QString& argument = arguments.at(i);
    // handled is set first and cleared only when the argument is none of the four sound switches.
    // Everything else is then left for takeModifier.
    handled = true;
    if (argument == u"--ring"_s) {
        line.sound.ringUntilAnswered = true;
        return {};
    }
    const bool sound = argument == u"--sound"_s;
    const bool volume = argument == u"--volume"_s;
    const bool fade = argument == u"--fade"_s;
    if (!sound && !volume && !fade) {
        handled = false;
        return {};
    }
    // Advancing i consumes the switch's value. When the arguments run out, the refusal says what
    // the switch needs.
    if (++i >= arguments.size()) {
        return sound    ? soundText(QT_TRANSLATE_NOOP(
                              "dorvane::CommandLine",
                              "--sound needs a sound file or the name of a sound of the "
                                 "desktop's sound theme."))
               : volume ? soundText(QT_TRANSLATE_NOOP(
                              "dorvane::CommandLine",
                              "--volume needs a whole number of percent from 10 to 100."))
                        : soundText(QT_TRANSLATE_NOOP(
                              "dorvane::CommandLine",
                              "--fade needs a whole number of seconds from 0 to 120."));
    }
    const QString& value = arguments.at(i);
    if (sound) {
        // A value made only of spaces counts as empty and is refused.
        if (value.trimmed().isEmpty()) {
            return soundText(
                QT_TRANSLATE_NOOP("dorvane::CommandLine",
                                  "--sound needs a sound file or the name of a sound of the "
                                  "desktop's sound theme, not an empty text."));
        }
        line.sound.sound = soundArgument(value, currentFolder);
        return {};
    }
    // The volume is checked against AlarmSoundRequest's own limits, and the fade against 0 to
    // kMaxFadeSeconds; boundedNumber refuses any value outside the range.
    const std::optional<int> number =
        volume ? boundedNumber(value, AlarmSoundRequest::kMinVolumePercent,
                               AlarmSoundRequest::kMaxVolumePercent)
               : boundedNumber(value, 0, AlarmSoundRequest::kMaxFadeSeconds);
    if (!number) {
        return (volume ? soundText(QT_TRANSLATE_NOOP(
                             "dorvane::CommandLine",
                             "--volume must be a whole number of percent from 10 to 100, "
                             "not \"%1\"."))
                       : soundText(QT_TRANSLATE_NOOP(
                             "dorvane::CommandLine",
                             "--fade must be a whole number of seconds from 0 to 120, "
                             "not \"%1\".")))
            .arg(value);
    }
    (volume ? line.sound.volumePercent : line.sound.fadeSeconds) = *number;
    return {};
}

// The switches that only modify --add or --list; empty, or the refusal.
QString takeModifier(CommandLine& line, const QStringList& arguments, qsizetype& i,
                     const QString& currentFolder) {
    // The reference to the switch is taken before any helper advances i to its value.
    const QString& argument = arguments.at(i);
    // A timer takes the options of an alarm that neither repeats nor moves
    // with the time-zone tweak.
    const bool adding = line.command == Command::Add || line.command == Command::Timer;
    const bool addingAlarm = line.command == Command::Add;
    // The sound switches are tried first and apply to both --add and --in. A switch they do not
    // handle falls through to the checks below.
    if (adding) {
        bool handled = false;
        QString refusal = takeSoundModifier(line, arguments, i, currentFolder, handled);
        if (handled) {
            return refusal;
        }
    }
    // Each switch is accepted only after the command it modifies. For instance, --tweak after --in
    // falls through to the last branch and is refused as misplaced.
    if (argument == u"--json"_s && line.command == Command::List) {
        line.json = true;
    } else if (argument == u"--important"_s && adding) {
        line.important = true;
    } else if (argument == u"--tweak"_s && addingAlarm) {
        line.tweak = true;
    } else if (argument == u"--days"_s && addingAlarm) {
        QString refusal;
        // When --days ends the line, an empty text is still parsed so that Weekdays supplies its
        // own refusal.
        const std::optional<Weekdays> days = ++i < arguments.size()
                                                 ? Weekdays::parse(arguments.at(i), &refusal)
                                                 : Weekdays::parse(QString(), &refusal);
        if (!days) {
            return u"--days: "_s + refusal;
        }
        // The days are kept as a comma-joined list of the names Weekdays gives back, not as the
        // user typed them.
        line.days = days->names().join(u',');
    } else if (argument == u"--repeat"_s && addingAlarm) {
        if (++i >= arguments.size()) {
            return QCoreApplication::translate("dorvane::CommandLine", "--repeat needs one of: %1.")
                .arg(QStringList(kRepeatNames.begin() + 1, kRepeatNames.end()).join(u", "_s));
        }
        line.repeat = arguments.at(i);
        // "none" is in kRepeatNames, so "--repeat none" is accepted even though the refusal's list
        // leaves it out.
        if (!repeatFromName(line.repeat)) {
            return QCoreApplication::translate("dorvane::CommandLine",
                                               R"("%1" is not a repeat; use one of: %2.)")
                .arg(line.repeat,
                     QStringList(kRepeatNames.begin() + 1, kRepeatNames.end()).join(u", "_s));
        }
    } else {
        return QCoreApplication::translate(
                   "dorvane::CommandLine",
                   R"(Unknown or misplaced option "%1"; see dorvane --help.)")
            .arg(argument);
    }
    return {};
}

}  // namespace

QString daysWithOtherRepeat(const QString& repeat) {
    return QCoreApplication::translate(
               "dorvane::CommandLine",
               R"(--days keeps a daily alarm to some days of the week; it cannot go with the repeat "%1".)")
        .arg(repeat);
}

// A date is optional before the time, separated by a space or a 'T'. "07:45" gives a null QDate
// with 7 and 45. "2027-02-30 07:45" gives an invalid QDate and the refusal "There is no such date
// as 2027-02-30".
std::variant<TypedTime, QString> parseTypedTime(const QString& text) {
    static const QRegularExpression kForm(QRegularExpression::anchoredPattern(
        u"(?:([0-9]{4})-([0-9]{2})-([0-9]{2})[ T])?([0-9]{2}):([0-9]{2})"_s));
    const QRegularExpressionMatch match = kForm.match(text);
    if (!match.hasMatch()) {
        return timeFormRefusal(text);
    }
    const auto field = [&match](int n) { return match.captured(n).toInt(); };
    // The time-only case is chosen by whether the date group matched at all, not by the values in
    // it.
    const bool timeOnly = !match.hasCaptured(1);
    const TypedTime time{timeOnly ? QDate() : QDate(field(1), field(2), field(3)), field(4),
                         field(5)};
    if (!timeOnly && !time.date.isValid()) {
        return QCoreApplication::translate("dorvane::CommandLine", "There is no such date as %1.")
            .arg(text.left(10));
    }
    // Only a full date is held to kLastYear; for a time alone, the year is fixed later.
    if (!timeOnly && time.date.year() > kLastYear) {
        return QCoreApplication::translate("dorvane::CommandLine",
                                           "Dorvane keeps alarms up to the year 2100.");
    }
    // The pattern allows hours and minutes from 00 to 99, so these range checks are needed. The
    // messages reuse the alarm editor's texts in its translation context.
    if (time.hour > 23) {
        return QCoreApplication::translate("AlarmEditor",
                                           "The hour value must be in the range 0 to 23...");
    }
    if (time.minute > 59) {
        return QCoreApplication::translate("AlarmEditor",
                                           "The minute value must be in the range 0 to 59...");
    }
    return time;
}

// An exact, case-sensitive match. The Repeat value is the name's position in kRepeatNames.
std::optional<Repeat> repeatFromName(const QString& name) {
    for (size_t code = 0; code < kRepeatNames.size(); ++code) {
        if (name == kRepeatNames.at(code)) {
            return static_cast<Repeat>(code);
        }
    }
    return std::nullopt;
}

// A repeat that isKnownRepeat rejects is shown as "none" instead of indexing past the table.
QString repeatName(Repeat repeat) {
    return isKnownRepeat(repeat) ? kRepeatNames.at(static_cast<size_t>(repeatCode(repeat)))
                                 : u"none"_s;
}

// The text is compared without regard to case against each command's code, such as "m5", and its
// caption. The first match gives its index in kDeferralCommands; no match gives -1.
int deferralFromName(const QString& name) {
    for (size_t i = 0; i < kDeferralCommands.size(); ++i) {
        const DeferralCommand& command = kDeferralCommands.at(i);
        if (name.compare(deferralCode(command), Qt::CaseInsensitive) == 0 ||
            name.compare(deferralCaption(command), Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QStringList deferralCodes() {
    QStringList codes;
    for (const DeferralCommand& command : kDeferralCommands) {
        codes << deferralCode(command);
    }
    return codes;
}

// A value with no slash and no dot-extension of one to five letters or digits is a sound-theme
// name and is returned as it is. Anything else becomes an absolute, cleaned path. For example,
// "bell" stays "bell", while "../a.wav" with the folder "/home/x/s" becomes "/home/x/a.wav".
QString soundArgument(const QString& value, const QString& currentFolder) {
    static const QRegularExpression kExtension(u"\\.[A-Za-z0-9]{1,5}$"_s);
    if (!value.contains(u'/') && !kExtension.match(value).hasMatch()) {
        return value;
    }
    // An empty currentFolder falls back to the process's current directory. An absolute value
    // keeps its own path.
    const QString folder = currentFolder.isEmpty() ? QDir::currentPath() : currentFolder;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(value));
}

std::optional<int> boundedNumber(const QString& text, int low, int high) {
    // One to four digits only, with no sign or spaces; "0100" gives 100, and five or more digits
    // are refused before any range check.
    static const QRegularExpression kDigits(QRegularExpression::anchoredPattern(u"[0-9]{1,4}"_s));
    if (!kDigits.match(text).hasMatch()) {
        return std::nullopt;
    }
    const int number = text.toInt();
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// The first argument must be a command and its fixed operands follow it. For --in, an optional
// message may come next, and every remaining argument must be a modifier.
std::variant<CommandLine, QString> parseCommandLine(const QStringList& arguments,
                                                    const QString& currentFolder) {
    CommandLine line;
    qsizetype i = 0;
    // With no arguments, line keeps its default values.
    if (!arguments.isEmpty()) {
        const Option* option = findOption(arguments.at(0));
        // A modifier given first, such as --important, is refused here as an unknown command.
        if (option == nullptr || option->command == Command::None) {
            return QCoreApplication::translate("dorvane::CommandLine",
                                               R"(Unknown command "%1"; see dorvane --help.)")
                .arg(arguments.at(0));
        }
        line.command = option->command;
        // The count includes the option itself. "--add 07:45" has a size of 2 against the 2
        // operands needed, so it is refused.
        if (const int needed = option->operands; arguments.size() <= needed) {
            // English spells out its singular: no catalogue is loaded for it.
            return (needed == 1
                        ? QCoreApplication::translate("dorvane::CommandLine",
                                                      "%1 needs 1 argument; see dorvane --help.")
                        : QCoreApplication::translate("dorvane::CommandLine",
                                                      "%1 needs %n arguments; see dorvane --help.",
                                                      nullptr, needed))
                .arg(QString::fromLatin1(option->name));
        }
        // mid takes exactly the operand count. Anything after that is read by the modifier loop
        // below.
        const QStringList operands = arguments.mid(1, option->operands);
        if (QString refusal = takeOperands(line, operands); !refusal.isEmpty()) {
            return refusal;
        }
        i = 1 + option->operands;
        // --in's message is optional: the first word that is no option.
        if (line.command == Command::Timer && i < arguments.size() &&
            !arguments.at(i).startsWith(u"--"_s)) {
            line.message = arguments.at(i++);
        }
    }
    for (; i < arguments.size(); ++i) {
        // takeModifier may advance i past a switch's value, so the loop's ++i then moves on to the
        // next switch.
        if (QString refusal = takeModifier(line, arguments, i, currentFolder); !refusal.isEmpty()) {
            return refusal;
        }
    }
    // Days of the week keep a daily alarm to them: they imply the daily
    // repeat and go with no other.
    if (!line.days.isEmpty()) {
        // "--days mon-fri" alone becomes daily. "--repeat daily" with it is accepted, while
        // "--repeat weekly" with it is refused.
        if (line.repeat.isEmpty()) {
            line.repeat = repeatName(Repeat::Daily);
        } else if (line.repeat != repeatName(Repeat::Daily)) {
            return daysWithOtherRepeat(line.repeat);
        }
    }
    return line;
}

QString commandLineHelp() {
    return QCoreApplication::translate(
        "dorvane::CommandLine",
        "Usage: dorvane [COMMAND]\n"
        "Without a command, starts Dorvane in the notification area.\n"
        "\n"
        "Commands (a running Dorvane carries them out; without one, the alarms in\n"
        "the settings file are changed directly):\n"
        "  --add 'YYYY-MM-DD HH:MM' MESSAGE [--important] [--tweak]\n"
        "        [--repeat hourly|daily|weekly|fortnightly|monthly|quarterly|yearly]\n"
        "        [--days mon-fri|mon,wed,fri|weekdays|weekend|...]\n"
        "        [--sound NAME|FILE] [--ring] [--volume 10-100] [--fade 0-120]\n"
        "                      set an alarm; --sound plays a sound of the desktop's\n"
        "                      theme (a NAME) or a FILE (a value with a / or an\n"
        "                      extension), --ring repeats it until answered,\n"
        "                      --volume in percent, --fade its rise in seconds;\n"
        "                      --days keeps a daily alarm to those days; a time\n"
        "                      alone (HH:MM) is its next coming: today or tomorrow\n"
        "  --list [--json]     list the alarms with their numbers\n"
        "  --show N            describe alarm N\n"
        "  --delete N          delete alarm N\n"
        "  --defer N WHAT      defer alarm N: m5 m15 m30 h1 h2 h6 d1 d2 d7 d14 d28\n"
        "                      d84 d168 d365 mon tue wed thu fri sat sun\n"
        "  --skip N            move repeating alarm N past its next time, unrung\n"
        "  --in DURATION [MESSAGE] [--important] [--sound NAME|FILE] [--ring]\n"
        "        [--volume 10-100] [--fade 0-120]\n"
        "                      set a timer that rings DURATION from now, to the\n"
        "                      second: 25m, 1h30m, 90s, 2h\n"
        "  --accept, --snooze  answer the reminder on screen\n"
        "  --open WINDOW       alarm-list, new-alarm, battery-monitor, conversions,\n"
        "                      gamma-correction or number-conversions\n"
        "  --quit              end the running Dorvane\n"
        "  --help, --version\n"
        "\n"
        "Exit status: 0 done (the result on standard output), 2 refused (the reason\n"
        "on standard error).\n");
}

}  // namespace dorvane
