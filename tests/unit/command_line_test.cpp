// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's parser, and the alarm requests scripts make.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <ostream>

#include "alarm/alarmfile.h"
#include "alarm/timezonetweak.h"
#include "remote/alarmrequests.h"
#include "remote/commandline.h"
#include "remote/jsonindent.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Parses the arguments and returns the refusal text when parseCommandLine yields a QString. A
// parse that succeeds gives an empty QString, so a test can compare the result with an expected
// refusal directly.
QString refusalOf(const QStringList& arguments) {
    const auto parsed = parseCommandLine(arguments);
    const auto* refusal = std::get_if<QString>(&parsed);
    return refusal != nullptr ? *refusal : QString();
}

// Returns the parsed CommandLine, or a default-built one when the parse is refused. EXPECT_TRUE is
// not fatal, so it records the refusal text and lets the caller's later checks still run against
// the default.
CommandLine lineOf(const QStringList& arguments) {
    const auto parsed = parseCommandLine(arguments);
    EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << refusalOf(arguments).toStdString();
    return std::holds_alternative<CommandLine>(parsed) ? std::get<CommandLine>(parsed)
                                                       : CommandLine{};
}

// Each accepted command is checked for the fields it fills. Options that do not belong to a
// command are tested in the refusal table below.
TEST(CommandLineParser, ReadsEachCommandWithItsOperands) {
    // An empty argument list is not a refusal; it parses to Command::None.
    EXPECT_EQ(lineOf({}).command, Command::None);
    // After --add, the next two arguments are the time and the message in that order. The first
    // "--tweak" lands in message, and only the second one sets the tweak flag.
    const CommandLine add = lineOf({u"--add"_s, u"2027-01-05 09:30"_s, u"--tweak"_s,
                                    u"--important"_s, u"--repeat"_s, u"monthly"_s, u"--tweak"_s});
    // The two operands are taken as they come, even one that looks like an option.
    EXPECT_EQ(add.command, Command::Add);
    EXPECT_EQ(add.when, u"2027-01-05 09:30"_s);
    EXPECT_EQ(add.message, u"--tweak"_s);
    EXPECT_TRUE(add.important);
    EXPECT_TRUE(add.tweak);
    EXPECT_EQ(add.repeat, u"monthly"_s);

    // --json is read only as an option that follows --list. Without it the flag stays false.
    EXPECT_TRUE(lineOf({u"--list"_s, u"--json"_s}).json);
    EXPECT_FALSE(lineOf({u"--list"_s}).json);
    EXPECT_EQ(lineOf({u"--show"_s, u"12"_s}).alarm, 12);
    // --defer takes an alarm number and then a deferral, given here by its caption rather than its
    // code.
    const CommandLine defer = lineOf({u"--defer"_s, u"3"_s, u"Until next Monday"_s});
    EXPECT_EQ(defer.alarm, 3);
    EXPECT_EQ(defer.what, u"Until next Monday"_s);
    const CommandLine skip = lineOf({u"--skip"_s, u"4"_s});
    EXPECT_EQ(skip.command, Command::Skip);
    EXPECT_EQ(skip.alarm, 4);
    // --open stores its single operand in the same what field that --defer uses.
    EXPECT_EQ(lineOf({u"--open"_s, u"alarm-list"_s}).what, u"alarm-list"_s);
    EXPECT_EQ(lineOf({u"--snooze"_s}).command, Command::Snooze);
    // The short -h form maps to Command::Help just as a long option would.
    EXPECT_EQ(lineOf({u"-h"_s}).command, Command::Help);
}

// Each refusal is compared as exact text. --json alone or a bare date is an unknown command, not
// an option. An operand beyond the command's count is a misplaced option. Alarm numbers must be
// positive, made of ASCII digits only, with nothing trailing, so "0", "-1", "99999", "7\n" and an
// Arabic-Indic digit are all refused. Repeat names are case-sensitive, so "Daily" fails.
TEST(CommandLineParser, RefusesWhatItCannotRead) {
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{u"--frobnicate"_s}, u"Unknown command \"--frobnicate\"; see dorvane --help."_s},
        {{u"--json"_s}, u"Unknown command \"--json\"; see dorvane --help."_s},
        {{u"2027-01-05"_s}, u"Unknown command \"2027-01-05\"; see dorvane --help."_s},
        {{u"--add"_s, u"2027-01-05 09:30"_s}, u"--add needs 2 arguments; see dorvane --help."_s},
        {{u"--show"_s}, u"--show needs 1 argument; see dorvane --help."_s},
        {{u"--skip"_s}, u"--skip needs 1 argument; see dorvane --help."_s},
        {{u"--skip"_s, u"next"_s},
         u"\"next\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--skip"_s, u"1"_s, u"2"_s},
         u"Unknown or misplaced option \"2\"; see dorvane --help."_s},
        {{u"--show"_s, u"0"_s},
         u"\"0\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--delete"_s, u"-1"_s},
         u"\"-1\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--delete"_s, u"99999"_s},
         u"\"99999\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--delete"_s, u"7\n"_s},
         u"\"7\n\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--delete"_s, u"\u0663"_s},
         u"\"\u0663\" is not an alarm number (1, 2, ... as --list shows them)."_s},
        {{u"--list"_s, u"--important"_s},
         u"Unknown or misplaced option \"--important\"; see dorvane --help."_s},
        {{u"--show"_s, u"1"_s, u"--json"_s},
         u"Unknown or misplaced option \"--json\"; see dorvane --help."_s},
        {{u"--list"_s, u"--list"_s},
         u"Unknown or misplaced option \"--list\"; see dorvane --help."_s},
        {{u"--add"_s, u"2027-01-05 09:30"_s, u"x"_s, u"--repeat"_s},
         u"--repeat needs one of: hourly, daily, weekly, fortnightly, monthly, quarterly, yearly."_s},
        {{u"--add"_s, u"2027-01-05 09:30"_s, u"x"_s, u"--repeat"_s, u"Daily"_s},
         u"\"Daily\" is not a repeat; use one of: hourly, daily, weekly, fortnightly, monthly, "
         u"quarterly, yearly."_s},
    };
    // The joined arguments are printed on failure so the failing case can be identified.
    for (const auto& [arguments, refusal] : cases) {
        EXPECT_EQ(refusalOf(arguments), refusal) << arguments.join(u' ').toStdString();
    }
    // Only the start of this refusal is checked, because the text goes on to list every deferral
    // code after m15.
    EXPECT_TRUE(refusalOf({u"--defer"_s, u"1"_s, u"a fortnight or so"_s})
                    .startsWith(u"\"a fortnight or so\" is not a deferral; use one of: m5, m15"_s));
}

// A --sound value with a "/" or an extension is a file, made absolute from
// the caller's folder; anything else is a theme sound's name.
TEST(CommandLineParser, ReadsTheSoundOptionsOfAdd) {
    // Parses --add with a fixed time and message plus the given options, passing "/home/me" as the
    // caller's folder that relative sound files are resolved against. It returns the parsed sound
    // settings, or defaults when the parse is refused.
    const auto add = [](const QStringList& options) {
        const auto parsed = parseCommandLine(
            QStringList{u"--add"_s, u"2027-01-05 09:30"_s, u"Wake"_s} + options, u"/home/me"_s);
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed))
            << std::get<QString>(parsed).toStdString();
        return std::holds_alternative<CommandLine>(parsed) ? std::get<CommandLine>(parsed).sound
                                                           : AlarmSoundSettings{};
    };
    // With no sound options, an added alarm keeps the plain beep.
    EXPECT_TRUE(add({}).isPlainBeep());
    // All four sound options given together: a relative file, ring until answered, volume, and
    // fade.
    const AlarmSoundSettings all = add(
        {u"--sound"_s, u"tone.wav"_s, u"--ring"_s, u"--volume"_s, u"50"_s, u"--fade"_s, u"10"_s});
    EXPECT_EQ(all, (AlarmSoundSettings{.sound = u"/home/me/tone.wav"_s,
                                       .ringUntilAnswered = true,
                                       .volumePercent = 50,
                                       .fadeSeconds = 10}));
    // "bell" and "phone-incoming-call" have no "/" and no extension, so they stay theme names even
    // with hyphens. "../music/wake up.ogg" resolves from /home/me to /home/music/wake up.ogg.
    // "sounds/ring" is a file because of its "/". An absolute path is kept unchanged.
    const std::pair<QString, QString> sounds[] = {
        {u"bell"_s, u"bell"_s},
        {u"phone-incoming-call"_s, u"phone-incoming-call"_s},
        {u"../music/wake up.ogg"_s, u"/home/music/wake up.ogg"_s},
        {u"sounds/ring"_s, u"/home/me/sounds/ring"_s},
        {u"/srv/a.flac"_s, u"/srv/a.flac"_s},
    };
    for (const auto& [given, stored] : sounds) {
        EXPECT_EQ(add({u"--sound"_s, given}).sound, stored) << given.toStdString();
    }
    // The limits are inclusive: volume 10 and 100, and fade 0 and 120, are all accepted.
    const std::pair<QString, int> limits[] = {
        {u"--volume"_s, 10}, {u"--volume"_s, 100}, {u"--fade"_s, 0}, {u"--fade"_s, 120}};
    for (const auto& [option, value] : limits) {
        const AlarmSoundSettings s = add({option, QString::number(value)});
        // Reads whichever field belongs to the option just given.
        EXPECT_EQ(option == u"--volume"_s ? s.volumePercent : s.fadeSeconds, value);
    }
}

// Values one step past each limit are refused, as is "50%", which is not a whole number. A missing
// operand gets a different text from a wrong one. A blank " " sound counts as empty text.
TEST(CommandLineParser, RefusesSoundOptionsOutOfBounds) {
    // Shared --add prefix; each case appends its sound options after the message.
    const QStringList add{u"--add"_s, u"2027-01-05 09:30"_s, u"Wake"_s};
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{u"--volume"_s, u"9"_s},
         u"--volume must be a whole number of percent from 10 to 100, not \"9\"."_s},
        {{u"--volume"_s, u"101"_s},
         u"--volume must be a whole number of percent from 10 to 100, not \"101\"."_s},
        {{u"--volume"_s, u"50%"_s},
         u"--volume must be a whole number of percent from 10 to 100, not \"50%\"."_s},
        {{u"--volume"_s}, u"--volume needs a whole number of percent from 10 to 100."_s},
        {{u"--fade"_s, u"121"_s},
         u"--fade must be a whole number of seconds from 0 to 120, not \"121\"."_s},
        {{u"--fade"_s, u"-1"_s},
         u"--fade must be a whole number of seconds from 0 to 120, not \"-1\"."_s},
        {{u"--sound"_s},
         u"--sound needs a sound file or the name of a sound of the desktop's sound theme."_s},
        {{u"--sound"_s, u" "_s},
         u"--sound needs a sound file or the name of a sound of the desktop's sound theme, "
         u"not an empty text."_s},
    };
    for (const auto& [options, refusal] : cases) {
        EXPECT_EQ(refusalOf(add + options), refusal) << options.join(u' ').toStdString();
    }
    // Sound options belong to --add only; after --list, --ring is a misplaced option.
    EXPECT_EQ(refusalOf({u"--list"_s, u"--ring"_s}),
              u"Unknown or misplaced option \"--ring\"; see dorvane --help."_s);
}

// deferralFromName returns a deferral's index, 0 to 20 for the 21 codes, or -1 when nothing
// matches.
TEST(CommandLineParser, NamesEveryDeferralByCodeOrCaption) {
    EXPECT_EQ(deferralCodes().size(), 21);
    // A code and its caption give the same index: "m5" and "five minutes" both give 0.
    EXPECT_EQ(deferralFromName(u"m5"_s), 0);
    EXPECT_EQ(deferralFromName(u"five minutes"_s), 0);
    EXPECT_EQ(deferralFromName(u"An hour"_s), 3);  // the access key's "&" left out
    // "D365" matches although the defer tests use lower-case codes such as "d1", so codes are
    // matched regardless of case.
    EXPECT_EQ(deferralFromName(u"D365"_s), 13);
    // "sun" and its caption "Until next Sunday" both give index 20, the last one.
    EXPECT_EQ(deferralFromName(u"sun"_s), 20);
    EXPECT_EQ(deferralFromName(u"Until next Sunday"_s), 20);
    // An ampersand in the given name is not dropped, so "An h&our" matches nothing. An empty name
    // also gives -1.
    EXPECT_EQ(deferralFromName(u"An h&our"_s), -1);
    EXPECT_EQ(deferralFromName(QString()), -1);
}

// parseTypedTime accepts only YYYY-MM-DD HH:MM with a space or a "T" between the date and the
// time, and refuses everything else with a QString.
TEST(TypedTime, ReadsOnlyTheIsoForm) {
    // The fatal ASSERT inside the lambda returns from the lambda only, so one bad text does not
    // stop the later calls.
    const auto accepted = [](const QString& text, QDate date, int hour, int minute) {
        const auto parsed = parseTypedTime(text);
        ASSERT_TRUE(std::holds_alternative<TypedTime>(parsed)) << text.toStdString();
        EXPECT_EQ(std::get<TypedTime>(parsed).date, date);
        EXPECT_EQ(std::get<TypedTime>(parsed).hour, hour);
        EXPECT_EQ(std::get<TypedTime>(parsed).minute, minute);
    };
    accepted(u"2027-01-05 09:30"_s, QDate(2027, 1, 5), 9, 30);
    accepted(u"2028-02-29T00:00"_s, QDate(2028, 2, 29), 0, 0);
    // The last minute of 2100 is still accepted; one minute later is refused by the year limit
    // below.
    accepted(u"2100-12-31 23:59"_s, QDate(2100, 12, 31), 23, 59);

    // Every format refusal is this prefix, then the given text in quotes, then a period.
    const QString form =
        u"The time must be given as YYYY-MM-DD HH:MM (for example 2027-01-31 07:45), not \""_s;
    // Texts that break the form come first: a one-digit hour, another date order, seconds, leading
    // space, trailing newline, words, non-ASCII digits, and empty input. The rest have the right
    // form but name no real date (year 0 included), go past 2100, or have an hour or minute out of
    // range. So "24:00" passes the form check and is caught by the hour check.
    const std::vector<std::pair<QString, QString>> refused = {
        {u"2027-01-05 9:30"_s, form + u"2027-01-05 9:30\"."_s},
        {u"05/01/2027 09:30"_s, form + u"05/01/2027 09:30\"."_s},
        {u"2027-01-05 09:30:00"_s, form + u"2027-01-05 09:30:00\"."_s},
        {u" 2027-01-05 09:30"_s, form + u" 2027-01-05 09:30\"."_s},
        {u"2027-01-05 09:30\n"_s, form + u"2027-01-05 09:30\n\"."_s},
        {u"tomorrow 09:30"_s, form + u"tomorrow 09:30\"."_s},
        {u"2027-01-05 \u0660\u0669:30"_s, form + u"2027-01-05 \u0660\u0669:30\"."_s},
        {QString(), form + u"\"."_s},
        {u"2027-02-29 09:30"_s, u"There is no such date as 2027-02-29."_s},
        {u"2027-13-01 09:30"_s, u"There is no such date as 2027-13-01."_s},
        {u"2027-04-31 09:30"_s, u"There is no such date as 2027-04-31."_s},
        {u"0000-01-01 09:30"_s, u"There is no such date as 0000-01-01."_s},
        {u"2101-01-01 00:00"_s, u"Dorvane keeps alarms up to the year 2100."_s},
        {u"2027-01-05 24:00"_s, u"The hour value must be in the range 0 to 23..."_s},
        {u"2027-01-05 23:60"_s, u"The minute value must be in the range 0 to 59..."_s},
    };
    // Each refused text must yield a QString exactly equal to its expected refusal.
    for (const auto& [text, refusal] : refused) {
        const auto parsed = parseTypedTime(text);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << text.toStdString();
        EXPECT_EQ(std::get<QString>(parsed), refusal);
    }
}

// Fixture built on a fake platform, with views that record notices and tree builds and a list that
// collects the reasons of failed saves.
class AlarmRequests : public ::testing::Test {
protected:
    // The connection keeps every saveFailed reason, so a test can compare what the caller got with
    // what was reported.
    AlarmRequests() {
        views_.watch(p_.alarms);
        QObject::connect(&p_.alarms, &AlarmClock::saveFailed,
                         [this](const QString& reason) { saveFailures_ << reason; });
    }
    // Adds an alarm with the message "Dentist" and no repeat unless others are given.
    RequestReply add(const QString& when, const QString& message = u"Dentist"_s,
                     const QString& repeat = {}) {
        return requests_.add({.when = when, .message = message, .repeat = repeat});
    }
    // Reads one key of an alarm's entry from the fake settings. The index starts at 1, as the
    // tests pass 2 for the second alarm.
    QString stored(const QString& key, int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + key);
    }

    FakePlatform p_;  // the clock reads 2024-03-05 08:00
    RecordingViews views_;
    // Declared after p_ so that p_.alarms already exists when this member is built.
    dorvane::AlarmRequests requests_{p_.alarms};
    QStringList saveFailures_;
};

// With the alarm list shown, the add is expected to rebuild it exactly once.
TEST_F(AlarmRequests, AddStoresSavesAndShowsTheEditorsNotice) {
    views_.listShown = true;
    // 08:01 is one minute after the fake clock's 08:00, so this is the earliest accepted time. The
    // message is trimmed at both ends, but its inner CRLF is kept.
    const RequestReply reply = requests_.add({.when = u"2024-03-05 08:01"_s,
                                              .message = u"  Call\r\nthe vet  "_s,
                                              .important = true,
                                              .repeat = u"fortnightly"_s});
    EXPECT_TRUE(reply.done);
    // The reply uses "\n" for the line break, while the notice shown to the views uses "\r\n".
    EXPECT_EQ(reply.text, u"Alarm set for 2024/03/05,\nat 08:01"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm set for 2024/03/05,\r\nat 08:01"_s});
    EXPECT_EQ(views_.treeBuilds, 1);
    // The stored time has the form YYYY/MM/DD-HH:MM, unlike the typed YYYY-MM-DD HH:MM.
    EXPECT_EQ(stored(u"Time"_s), u"2024/03/05-08:01"_s);
    EXPECT_EQ(stored(u"Options"_s), u"TFFXX!4!1"_s);
    EXPECT_EQ(stored(u"Message"_s), u"Call\r\nthe vet"_s);
    // Adding from the command line opens no dialog.
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

// The request checks sound settings itself, apart from the parser.
TEST_F(AlarmRequests, AddStoresTheSoundAndRefusesOneOutOfBounds) {
    const AlarmSoundSettings sound{.sound = u"/home/me/wake.ogg"_s,
                                   .ringUntilAnswered = true,
                                   .volumePercent = 50,
                                   .fadeSeconds = 10};
    ASSERT_TRUE(
        requests_.add({.when = u"2024-03-05 09:00"_s, .message = u"Up"_s, .sound = sound}).done);
    // The stored alarm carries the full sound settings, and the file holds the path and the volume
    // as text.
    EXPECT_EQ(p_.alarm(1).sound, sound);
    EXPECT_EQ(stored(u"Sound"_s), u"/home/me/wake.ogg"_s);
    EXPECT_EQ(stored(u"Volume"_s), u"50"_s);

    // Out-of-range volume and fade are refused with their values in the text. Relative paths are
    // refused here as well: only the command-line parser makes them absolute, so "wake.ogg" is
    // neither a full path nor a theme name.
    const std::pair<AlarmSoundSettings, QString> refused[] = {
        {{.volumePercent = 9}, u"The volume must be from 10 to 100 percent, not 9."_s},
        {{.fadeSeconds = 121}, u"The fade-in must be from 0 to 120 seconds, not 121."_s},
        {{.sound = u"music/wake.ogg"_s},
         u"\"music/wake.ogg\" is neither a sound file's full path nor the name of a sound of "
         u"the desktop's sound theme."_s},
        {{.sound = u"wake.ogg"_s},
         u"\"wake.ogg\" is neither a sound file's full path nor the name of a sound of the "
         u"desktop's sound theme."_s},
    };
    for (const auto& [bad, refusal] : refused) {
        const RequestReply reply =
            requests_.add({.when = u"2024-03-05 09:00"_s, .message = u"Up"_s, .sound = bad});
        EXPECT_FALSE(reply.done);
        EXPECT_EQ(reply.text, refusal);
    }
    // The refused adds left only the first alarm in the table.
    EXPECT_EQ(p_.alarms.count(), 1);
}

// Alarm 1 is a one-off and alarm 2 repeats weekly.
TEST_F(AlarmRequests, SkipMovesARepeatingAlarmAndRefusesAOneOff) {
    p_.addAlarm(2024, 3, 6, 9, 0, u"Once"_s);
    p_.addAlarm(2024, 3, 8, 6, 30, u"Work"_s, Repeat::Weekly);
    // Saving first makes the snapshot reflect the file, so any later write by a refused skip would
    // show up as a difference.
    ASSERT_TRUE(AlarmFile(p_.settings).save(p_.alarms.alarms()).isEmpty());
    const auto before = p_.settings.values;

    const RequestReply oneOff = requests_.skip(1);
    EXPECT_FALSE(oneOff.done);
    EXPECT_EQ(oneOff.text,
              u"Alarm 1 was not skipped: Only a repeating alarm has a next time to skip."_s);
    // 0, -1 and 3 all fall outside 1 to 2 and are refused without touching anything.
    for (const int number : {0, 3, -1}) {
        const RequestReply missing = requests_.skip(number);
        EXPECT_FALSE(missing.done);
        EXPECT_TRUE(missing.text.startsWith(u"There is no alarm "_s)) << missing.text.toStdString();
    }
    EXPECT_EQ(p_.settings.values, before);

    // The weekly alarm of 2024-03-08 06:30 moves seven days, to 2024-03-15 06:30. The reply calls
    // this a deferral.
    const RequestReply skipped = requests_.skip(2);
    EXPECT_TRUE(skipped.done);
    EXPECT_EQ(skipped.text, u"Alarm deferred until 2024/03/15,\nat 06:30"_s);
    EXPECT_EQ(stored(u"Time"_s, 2), u"2024/03/15-06:30"_s);
}

// Each refused add is compared with its exact text, and the table and file must stay unchanged.
TEST_F(AlarmRequests, AddRefusesWithTheEditorsTextsAndChangesNothing) {
    p_.addAlarm(2024, 3, 6, 9, 0);
    ASSERT_EQ(AlarmFile(p_.settings).save(p_.alarms.alarms()), QString());
    const QString before = stored(u"Time"_s);
    // 08:00 equals the clock's current minute and already counts as past. A message of only spaces
    // and line breaks counts as empty. 889 characters is one over the limit. An unknown repeat is
    // refused here without the list of names the parser adds.
    const std::vector<std::pair<RequestReply, QString>> cases = {
        {add(u"2024-03-05 08:00"_s), u"You are setting an alarm in the past!"_s},
        {add(u"2024-03-06 09:00"_s, u" \r\n "_s),
         u"You cannot set an alarm without a message, how will you know what the alarm is "
         u"for? :-)"_s},
        {add(u"2024-02-30 09:00"_s), u"There is no such date as 2024-02-30."_s},
        {add(u"2024-03-06 09:00"_s, QString(889, u'x')),
         u"An alarm message can be at most 888 characters long; this one has 889."_s},
        {add(u"2024-03-06 09:00"_s, u"x"_s, u"sometimes"_s), u"\"sometimes\" is not a repeat."_s},
    };
    for (const auto& [reply, refusal] : cases) {
        EXPECT_FALSE(reply.done);
        EXPECT_EQ(reply.text, refusal);
    }
    // Exactly 888 characters is accepted, which brings the count to 2.
    EXPECT_TRUE(add(u"2024-03-06 09:00"_s, QString(888, u'x')).done);
    EXPECT_EQ(p_.alarms.count(), 2);
    // The first stored entry keeps its time through all the refusals and the one accepted add.
    EXPECT_EQ(stored(u"Time"_s), before);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

// A table already holding kMostAlarms default alarms refuses any further add and keeps its size.
TEST_F(AlarmRequests, AFullTableTakesNoMoreAlarms) {
    AlarmTable full;
    full.resize(kMostAlarms);
    p_.alarms.adopt(full);
    const RequestReply reply = add(u"2024-03-06 09:00"_s);
    EXPECT_FALSE(reply.done);
    EXPECT_EQ(reply.text,
              u"The alarm table is full (32767 alarms); delete an alarm before setting another."_s);
    EXPECT_EQ(p_.alarms.count(), kMostAlarms);
}

// With commits failing, the add is undone in the clock as well as refused.
TEST_F(AlarmRequests, AFailedSaveLeavesNoAlarmBehind) {
    p_.settings.failCommits = true;
    const RequestReply reply = add(u"2024-03-06 09:00"_s);
    EXPECT_FALSE(reply.done);
    EXPECT_EQ(p_.alarms.count(), 0);
    // The reason goes to the caller and to whoever reports failed saves
    // (the program's box); the clock shows none itself.
    EXPECT_EQ(reply.text,
              u"The alarm was not set: the alarms could not be saved (cannot write "
              u"/fake/Dorvane.ini (permission denied or disk full))."_s);
    // Subscribers get only the store's bare reason, without the "not set" prefix the caller sees.
    EXPECT_EQ(saveFailures_,
              QStringList{u"cannot write /fake/Dorvane.ini (permission denied or disk full)"_s});
    // A failed save shows no dialog and no "Alarm set" notice.
    EXPECT_TRUE(p_.dialogs.shown.empty());
    EXPECT_TRUE(views_.notices.isEmpty());
}

// With this tweak, a typed 22:30 on 2024-03-10 triggers five hours later, at 03:30 on 2024-03-11.
// "Disp" keeps the time as typed.
TEST_F(AlarmRequests, TheTweakShiftsTheTriggerAsInTheEditor) {
    p_.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
    const RequestReply reply = requests_.add(
        {.when = u"2024-03-10 22:30"_s, .message = u"Call"_s, .repeat = {}, .tweak = true});
    EXPECT_EQ(reply.text, u"Alarm set for 2024/03/11,\nat 03:30 (local time)..."_s);
    EXPECT_EQ(stored(u"Disp"_s), u"2024/03/10-22:30"_s);
}

// Alarms are named by their 1-based number in the table.
TEST_F(AlarmRequests, DeleteDeferAndDescribeNameAlarmsByNumber) {
    p_.addAlarm(2024, 3, 6, 9, 0, u"First"_s);
    p_.addAlarm(2024, 3, 7, 9, 0, u"Second"_s);
    // The Hold stays alive for the whole test, standing in for an open editor that holds
    // reminders.
    const AlarmClock::Hold editorOpen = p_.alarms.holdReminders();
    EXPECT_EQ(requests_.describe(2).text.section(u'\n', 0, 0),
              u"Information on alarm 2 (ID #2):"_s);
    // The "h1" deferral moves 09:00 to 10:00 on the same day.
    EXPECT_EQ(requests_.defer(2, u"h1"_s).text, u"Alarm deferred until 2024/03/07,\nat 10:00"_s);
    EXPECT_EQ(stored(u"Time"_s, 2), u"2024/03/07-10:00"_s);

    // Removing alarm 1 renumbers "Second" as alarm 1, and the stored "Alarm count" drops to 1.
    const RequestReply removed = requests_.remove(1);
    EXPECT_EQ(removed.text, u"Alarm 1 deleted."_s);
    // The deletion does not release the editor's hold on reminders.
    EXPECT_TRUE(p_.alarms.remindersHeld());
    EXPECT_EQ(p_.alarm(1).message, u"Second"_s);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"1"_s);
    EXPECT_TRUE(p_.dialogs.shown.empty());  // no confirmation asked

    // With one alarm left, 0, 2 and -7 are all outside "1 to 1" and refused by remove, defer and
    // describe alike.
    for (const int number : {0, 2, -7}) {
        EXPECT_EQ(requests_.remove(number).text, u"There is no alarm "_s + QString::number(number) +
                                                     u"; the alarms are numbered 1 to 1."_s);
        EXPECT_FALSE(requests_.defer(number, u"m5"_s).done);
        EXPECT_FALSE(requests_.describe(number).done);
    }
    EXPECT_EQ(p_.alarms.count(), 1);
}

TEST_F(AlarmRequests, TheJsonListHoldsEveryFieldInTableOrder) {
    // The first alarm is tweaked, so its trigger time (03:30 on the 6th) differs from the time
    // shown (22:30 on the 5th). Its message holds quotes and a CRLF that the JSON must escape.
    p_.change(p_.addAlarm(2024, 3, 6, 3, 30, u"Call \"New York\"\r\nnow"_s, Repeat::Yearly),
              [](AlarmRecord& tweaked) {
                  tweaked.display = {2024, 3, 5, 22, 30};
                  tweaked.tweak = true;
                  tweaked.important = true;
              });
    p_.change(p_.addAlarm(2024, 3, 7, 9, 0, u"Second"_s),
              [](AlarmRecord& a) { a.triggered = true; });

    const QJsonObject list = QJsonDocument::fromJson(requests_.listJson()).object();
    EXPECT_EQ(list.value(u"version"_s).toInt(), 1);
    const QJsonArray alarms = list.value(u"alarms"_s).toArray();
    ASSERT_EQ(alarms.size(), 2);
    const QJsonObject first = alarms.at(0).toObject();
    EXPECT_EQ(first.value(u"number"_s).toInt(), 1);
    EXPECT_EQ(first.value(u"id"_s).toInt(), 1);
    // "time" is the trigger time and "display_time" is the time shown; both use the typed
    // YYYY-MM-DD HH:MM form.
    EXPECT_EQ(first.value(u"time"_s).toString(), u"2024-03-06 03:30"_s);
    EXPECT_EQ(first.value(u"display_time"_s).toString(), u"2024-03-05 22:30"_s);
    EXPECT_EQ(first.value(u"message"_s).toString(), u"Call \"New York\"\r\nnow"_s);
    EXPECT_TRUE(first.value(u"important"_s).toBool());
    EXPECT_TRUE(first.value(u"tweak"_s).toBool());
    EXPECT_FALSE(first.value(u"triggered"_s).toBool());
    EXPECT_FALSE(first.value(u"expired"_s).toBool());
    // Repeats are written as lower-case names, and an alarm without one gets "none".
    EXPECT_EQ(first.value(u"repeat"_s).toString(), u"yearly"_s);
    EXPECT_TRUE(alarms.at(1).toObject().value(u"triggered"_s).toBool());
    EXPECT_EQ(alarms.at(1).toObject().value(u"repeat"_s).toString(), u"none"_s);
    // Every alarm carries its sound fields, the defaults when it has none.
    EXPECT_EQ(first.value(u"sound"_s).toString(), QString());
    EXPECT_FALSE(first.value(u"ring"_s).toBool());
    EXPECT_EQ(first.value(u"volume"_s).toInt(), 100);
    EXPECT_EQ(first.value(u"fade"_s).toInt(), 0);

    // The text list uses the display time, puts flags in parentheses, and shows a line break in
    // the message as " / ".
    EXPECT_EQ(alarmListText(requests_.fields()),
              u"  1  2024-03-05 22:30  (important, yearly)  Call \"New York\" / now\n"
              u"  2  2024-03-07 09:00  Second"_s);
    EXPECT_EQ(alarmListText({}), u"No alarms are set."_s);
}

// Scripts have always read the list as QJsonDocument indents it; the list is
// now written by hand, compact, and indented by the command line as it prints,
// so both must stay what Qt writes to the byte.
TEST_F(AlarmRequests, TheJsonListIsWhatQtsJsonWriterWrites) {
    // Builds the reference JSON through Qt's own writer from the same fields the hand-written list
    // uses.
    const auto qtsJson = [this](QJsonDocument::JsonFormat format) {
        const QJsonObject list{{u"version"_s, 1},
                               {u"alarms"_s, QJsonArray::fromVariantList(requests_.fields())}};
        return QJsonDocument(list).toJson(format).toStdString();
    };
    // The sent list must equal Qt's compact form, and indentJson must turn it into exactly Qt's
    // indented form.
    const auto check = [&] {
        const QByteArray sent = requests_.listJson();
        EXPECT_EQ(sent.toStdString(), qtsJson(QJsonDocument::Compact));
        QByteArray printed;
        EXPECT_TRUE(indentJson(sent, printed));
        EXPECT_EQ(printed.toStdString(), qtsJson(QJsonDocument::Indented));
    };
    // An empty table is checked before any alarms are added.
    check();  // no alarms
    // The messages cover quotes, backslash and slash, each short escape, other control characters,
    // DEL and NUL, non-ASCII and astral characters, lone surrogates, and the 888-character
    // maximum.
    for (const QString& message :
         {u"Plain"_s, u"Quote \" and backslash \\ and slash /"_s, u"Tab\tform\fback\bline\r\nend"_s,
          QString(u"\u0001\u001f\u007f null:"_s) + QChar(0),
          u"Caf\u00e9 \u20ac \u65e5\u672c \U0001F600"_s,
          QString(u"Lone "_s) + QChar(0xD800) + u" high, "_s + QChar(0xDC00) + u" low, "_s +
              QChar(0xD83D),
          QString(888, u'x')}) {
        p_.change(p_.addAlarm(2024, 3, 6, 9, 0, message, Repeat::Weekly),
                  [](AlarmRecord& a) { a.important = true; });
    }
    // These two alarms get day sets from bit masks, so the JSON's day field carries values other
    // than the default.
    p_.change(p_.addAlarm(2024, 3, 8, 6, 30, u"Work"_s, Repeat::Daily),
              [](AlarmRecord& a) { a.days = Weekdays::fromBits(0x55U); });
    p_.change(p_.addAlarm(2024, 3, 9, 6, 30, u"Saturday"_s, Repeat::Daily),
              [](AlarmRecord& a) { a.days = Weekdays::fromBits(0x20U); });
    // The last possible minute, a seven-digit id, every flag set, and a sound path with non-ASCII
    // text and quotes at the volume and fade limits.
    p_.change(p_.addAlarm(2100, 12, 31, 23, 59, u"Last"_s), [](AlarmRecord& last) {
        last.id = 1000000;  // never written as 1e+06
        last.triggered = last.expired = last.tweak = true;
        last.sound = {.sound = u"/m\u00fcsic/\"a\".ogg"_s,
                      .ringUntilAnswered = true,
                      .volumePercent = 10,
                      .fadeSeconds = 120};
    });
    check();
}

// With no copy running the command line reads the file into a clock of its
// own and changes it there. A change the store cannot save is refused with
// what did not happen and the store's reason, on one line, and neither the
// clock nor the file keeps any of it.
struct OfflineChange {
    // Names each parameter's test and its printed form.
    const char* name;
    // The change to attempt against the request object.
    std::function<RequestReply(dorvane::AlarmRequests&)> request;
    // The part of the refusal that comes before ": the alarms could not be saved".
    QString whatFailed;
};

// Lets googletest print a parameter by its name instead of its bytes.
void PrintTo(const OfflineChange& change, std::ostream* out) {
    *out << change.name;
}

class OfflineRequests : public ::testing::TestWithParam<OfflineChange> {};

// Each change is tried against a table loaded from a file that earlier commits wrote successfully.
TEST_P(OfflineRequests, AChangeThatCannotBeSavedIsRefusedAndTheFileKeepsTheTable) {
    // This run writes the file that the second platform then starts from.
    FakePlatform earlierRun;
    earlierRun.addAlarm(2024, 3, 6, 9, 0, u"First"_s);
    earlierRun.addAlarm(2024, 3, 7, 9, 0, u"Second"_s, Repeat::Weekly);
    ASSERT_EQ(AlarmFile(earlierRun.settings).save(earlierRun.alarms.alarms()), QString());

    // Copying the settings values and loading them gives a clock built from the file alone, as the
    // command line does when no copy is running.
    FakePlatform p;
    p.settings.values = earlierRun.settings.values;
    p.alarms.readTweak();
    p.alarms.load();
    ASSERT_EQ(p.alarms.count(), 2);
    const AlarmTable loaded = p.alarms.alarms();
    RecordingViews views;
    views.watch(p.alarms);
    // Commits fail only from here on, so loading succeeded and only the change's save is refused.
    p.settings.failCommits = true;

    dorvane::AlarmRequests requests(p.alarms);
    const RequestReply reply = GetParam().request(requests);
    EXPECT_FALSE(reply.done);
    EXPECT_FALSE(reply.busy);
    EXPECT_EQ(reply.text, GetParam().whatFailed +
                              u": the alarms could not be saved (cannot write /fake/Dorvane.ini "
                              u"(permission denied or disk full))."_s);
    // The whole refusal, including the store's reason, fits on one line.
    EXPECT_FALSE(reply.text.contains(u'\n') || reply.text.contains(u'\r'));
    // Exactly one commit was attempted for the change.
    EXPECT_EQ(p.settings.commits, 1);

    // The clock's table equals the loaded one element by element, so the change was undone in
    // memory too.
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), p.alarms.alarms().begin(),
                           p.alarms.alarms().end()));
    // The failed commit left every settings value as the earlier run wrote it.
    EXPECT_EQ(p.settings.values, earlierRun.settings.values);
    EXPECT_EQ(views.changes, 0);
    EXPECT_TRUE(views.notices.isEmpty()) << "no \"Alarm set\" or \"deferred\" notice";
    EXPECT_TRUE(p.dialogs.shown.empty());
}

// Each change becomes a named test, using the name from its parameter.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, OfflineRequests,
    ::testing::Values(OfflineChange{"Add",
                                    [](dorvane::AlarmRequests& r) {
                                        // 10:00 on 2024-03-06 is after the clock's time, so only
                                        // the save can fail this add.
                                        return r.add({.when = u"2024-03-06 10:00"_s,
                                                      .message = u"Third"_s,
                                                      .repeat = {}});
                                    },
                                    u"The alarm was not set"_s},
                      OfflineChange{"Delete", [](dorvane::AlarmRequests& r) { return r.remove(1); },
                                    u"Alarm 1 was not deleted"_s},
                      OfflineChange{"Defer",
                                    [](dorvane::AlarmRequests& r) { return r.defer(2, u"d1"_s); },
                                    u"Alarm 2 was not deferred"_s},
                      OfflineChange{"Skip", [](dorvane::AlarmRequests& r) { return r.skip(2); },
                                    u"Alarm 2 was not skipped"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorvane::testsupport
