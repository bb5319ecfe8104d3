// SPDX-License-Identifier: GPL-3.0-or-later
// Quick timers: alarms that ring at their own second, from the duration
// typed to the reminder, the file and the list.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <ctime>

#include "alarm/alarmfile.h"
#include "alarm/quicktimer.h"
#include "remote/alarmrequests.h"
#include "remote/commandline.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Each pair is a typed duration and the seconds it must parse to. Units come in h, m, s order,
// each at most once, and surrounding spaces are allowed, as " 5m " shows. For example "1h30m15s"
// gives 3600 + 1800 + 15 = 5415, and "90m" is not carried into hours. The last case checks that a
// count at the top of a signed 32-bit int still comes back whole.
TEST(TimerDuration, ReadsHoursMinutesAndSeconds) {
    const std::vector<std::pair<QString, qint64>> cases = {
        {u"25m"_s, 1500}, {u"1h30m"_s, 5400},    {u"90s"_s, 90},
        {u"2h"_s, 7200},  {u"1h30m15s"_s, 5415}, {u"0h1s"_s, 1},
        {u"90m"_s, 5400}, {u" 5m "_s, 300},      {u"2147483647s"_s, 2147483647},
    };
    for (const auto& [text, seconds] : cases) {
        const auto parsed = parseTimerDuration(text);
        // ASSERT rather than EXPECT, because std::get<qint64> below would throw on a refusal. The
        // streamed refusal text is only built when the assertion fails, and then the variant holds
        // a QString.
        ASSERT_TRUE(std::holds_alternative<qint64>(parsed))
            << text.toStdString() << ": " << std::get<QString>(parsed).toStdString();
        EXPECT_EQ(std::get<qint64>(parsed), seconds) << text.toStdString();
    }
}

TEST(TimerDuration, RefusesWhatIsNoDurationWithTheReason) {
    // Each refusal quotes the input as typed. Zero totals, a leading minus, a bare number and the
    // empty text each get their own wording, checked exactly.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"0s"_s, u"A timer must run for at least one second, not \"0s\"."_s},
        {u"0h0m"_s, u"A timer must run for at least one second, not \"0h0m\"."_s},
        {u"-5m"_s, u"A timer cannot run backwards: \"-5m\" is negative."_s},
        {u"-1h30m"_s, u"A timer cannot run backwards: \"-1h30m\" is negative."_s},
        {u"abc"_s,
         u"\"abc\" is not a duration; give hours, minutes and seconds as in 25m, "
         u"1h30m, 90s or 2h."_s},
        {u"25"_s,
         u"\"25\" is not a duration; give hours, minutes and seconds as in 25m, 1h30m, "
         u"90s or 2h."_s},
        {u""_s,
         u"\"\" is not a duration; give hours, minutes and seconds as in 25m, 1h30m, 90s "
         u"or 2h."_s},
    };
    for (const auto& [text, refusal] : cases) {
        const auto parsed = parseTimerDuration(text);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << text.toStdString();
        EXPECT_EQ(std::get<QString>(parsed), refusal);
    }
    // Out of order, twice, other units, fractions, signs: none is a duration.
    for (const QString& text :
         {u"30m1h"_s, u"5m5m"_s, u"1d"_s, u"1.5h"_s, u"+5m"_s, u"5 m"_s, u"m"_s, u"5M"_s}) {
        // These are only required to be refused; their wording is not pinned.
        EXPECT_TRUE(std::holds_alternative<QString>(parseTimerDuration(text)))
            << text.toStdString();
    }
    // 700000 hours is 2,520,000,000 seconds, more than a signed 32-bit int holds. Only the mention
    // of 2100 in the refusal is checked.
    const auto tooLong = parseTimerDuration(u"700000h"_s);
    ASSERT_TRUE(std::holds_alternative<QString>(tooLong));
    EXPECT_TRUE(std::get<QString>(tooLong).contains(u"2100"_s));
}

// Whole minutes are named in minutes, never hours: 7200 gives 120 minutes. Under a minute is named
// in seconds, a count of 1 takes the singular, and 90 splits into 1 minute and 30 seconds.
TEST(TimerMessage, NamesTheDurationInWholeUnits) {
    EXPECT_EQ(timerMessage(1500), u"Timer: 25 minutes"_s);
    EXPECT_EQ(timerMessage(60), u"Timer: 1 minute"_s);
    EXPECT_EQ(timerMessage(7200), u"Timer: 120 minutes"_s);
    EXPECT_EQ(timerMessage(45), u"Timer: 45 seconds"_s);
    EXPECT_EQ(timerMessage(1), u"Timer: 1 second"_s);
    EXPECT_EQ(timerMessage(90), u"Timer: 1 minute and 30 seconds"_s);
}

// Converts through the process's local zone, so a test that sets TZ must do so before building its
// QDateTime.
LocalTime at(const QDateTime& moment) {
    return LocalTime::fromDateTime(moment);
}

// The duration passes on the real clock: an hour skipped in spring is not
// waited for, and the time shown is the zone's new one.
TEST(MakeTimer, CountsOnTheRealClockAcrossADaylightSavingChange) {
    // TZ is restored and tzset called again before any assertion, so a failing ASSERT cannot leave
    // the changed zone to later tests.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // 2024-03-31 01:50:07 CET, 25 minutes of real time on: 03:15:07 CEST.
    const auto timer =
        makeTimer({.seconds = 1500}, at(QDateTime(QDate(2024, 3, 31), QTime(1, 50, 7))));
    qputenv("TZ", saved);
    tzset();
    ASSERT_TRUE(std::holds_alternative<AlarmRecord>(timer));
    EXPECT_EQ(std::get<AlarmRecord>(timer).trigger, (AlarmTime{2024, 3, 31, 3, 15, 7}));
}

TEST(MakeTimer, RingsAtItsSecondWithTheGivenOrTheDefaultMessage) {
    // Ten seconds before the new year: 23:59:50 + 25 s crosses the date, month and year at once to
    // 2025-01-01 00:00:15.
    const LocalTime now = at(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 50)));
    const auto plain = makeTimer({.seconds = 25}, now);
    ASSERT_TRUE(std::holds_alternative<AlarmRecord>(plain));
    const AlarmRecord& a = std::get<AlarmRecord>(plain);
    EXPECT_EQ(a.trigger, (AlarmTime{2025, 1, 1, 0, 0, 15}));
    // Tweak is off, so the display time is the trigger time unshifted.
    EXPECT_EQ(a.display, a.trigger);
    EXPECT_EQ(a.message, u"Timer: 25 seconds"_s);
    EXPECT_EQ(a.repeat, Repeat::None);
    EXPECT_FALSE(a.tweak);

    // The given message is trimmed of spaces and the important flag is carried into the record.
    const auto named = makeTimer({.seconds = 60, .message = u"  Tea  "_s, .important = true}, now);
    ASSERT_TRUE(std::holds_alternative<AlarmRecord>(named));
    EXPECT_EQ(std::get<AlarmRecord>(named).message, u"Tea"_s);
    EXPECT_TRUE(std::get<AlarmRecord>(named).important);

    // Up to the last second of 2100, not one more; and never no time at all.
    const LocalTime late = at(QDateTime(QDate(2100, 12, 31), QTime(23, 59, 0)));
    // 23:59:00 + 59 s is 23:59:59 on 2100-12-31 and is accepted. Adding 60 s reaches 2101-01-01
    // 00:00:00 and is refused with a text naming 2100.
    EXPECT_TRUE(std::holds_alternative<AlarmRecord>(makeTimer({.seconds = 59}, late)));
    const auto past = makeTimer({.seconds = 60}, late);
    ASSERT_TRUE(std::holds_alternative<QString>(past));
    EXPECT_TRUE(std::get<QString>(past).contains(u"2100"_s));
    // Zero and negative counts are refused here too, not only by the parser.
    EXPECT_TRUE(std::holds_alternative<QString>(makeTimer({.seconds = 0}, now)));
    EXPECT_TRUE(std::holds_alternative<QString>(makeTimer({.seconds = -5}, now)));
}

// Returns the refusal text, or an empty QString when the line parsed. get_if keeps a successful
// parse from throwing.
QString refusalOf(const QStringList& arguments) {
    const auto parsed = parseCommandLine(arguments);
    const auto* refusal = std::get_if<QString>(&parsed);
    return refusal != nullptr ? *refusal : QString();
}

TEST(TimerCommandLine, TakesADurationAnOptionalMessageAndAnAlarmsOptions) {
    // With only "--in" and a duration the command is Timer and the message stays empty.
    const auto bare = parseCommandLine({u"--in"_s, u"25m"_s});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(bare));
    EXPECT_EQ(std::get<CommandLine>(bare).command, Command::Timer);
    EXPECT_EQ(std::get<CommandLine>(bare).seconds, 1500);
    EXPECT_EQ(std::get<CommandLine>(bare).message, QString());

    // The word after the duration is the message. --sound takes a value, --ring takes none and
    // sets ringUntilAnswered, and --volume takes a percentage.
    const auto full =
        parseCommandLine({u"--in"_s, u"1h30m"_s, u"Tea"_s, u"--important"_s, u"--sound"_s,
                          u"bell"_s, u"--ring"_s, u"--volume"_s, u"60"_s});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(full)) << refusalOf({}).toStdString();
    const CommandLine& line = std::get<CommandLine>(full);
    EXPECT_EQ(line.seconds, 5400);
    EXPECT_EQ(line.message, u"Tea"_s);
    EXPECT_TRUE(line.important);
    EXPECT_EQ(line.sound.sound, u"bell"_s);
    EXPECT_TRUE(line.sound.ringUntilAnswered);
    EXPECT_EQ(line.sound.volumePercent, 60);

    // An option right after the duration is not taken as the message.
    const auto optionsOnly = parseCommandLine({u"--in"_s, u"90s"_s, u"--important"_s});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(optionsOnly));
    EXPECT_EQ(std::get<CommandLine>(optionsOnly).message, QString());
    EXPECT_TRUE(std::get<CommandLine>(optionsOnly).important);

    EXPECT_EQ(refusalOf({u"--in"_s, u"0s"_s}),
              u"A timer must run for at least one second, not \"0s\"."_s);
    // A missing duration gets the arity refusal, not a duration refusal.
    EXPECT_EQ(refusalOf({u"--in"_s}), u"--in needs 1 argument; see dorvane --help."_s);
    // --repeat is refused after a timer, and so is a second free word, which is reported as an
    // unknown option.
    EXPECT_EQ(refusalOf({u"--in"_s, u"5m"_s, u"Tea"_s, u"--repeat"_s, u"daily"_s}),
              u"Unknown or misplaced option \"--repeat\"; see dorvane --help."_s);
    EXPECT_EQ(refusalOf({u"--in"_s, u"5m"_s, u"Tea"_s, u"More"_s}),
              u"Unknown or misplaced option \"More\"; see dorvane --help."_s);
}

// Shared setup: a fake platform, views watching its alarms, and a request layer over them.
class Timers : public ::testing::Test {
protected:
    Timers() {
        views_.watch(p_.alarms);
        // Each reminder shown is recorded as the clock's "HH:mm:ss" plus its text, so a test can
        // see which tick showed it.
        views_.onReminder = [this](const ReminderRequest& request) {
            reminders_ << p_.clock.current.time().toString(u"HH:mm:ss"_s) + u' ' + request.text;
        };
    }
    // Reads the raw settings value for one alarm's key; for index 1 and "Second" that is
    // "Alarms/Alarm 001 Second".
    QString stored(const QString& key, int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + key);
    }
    // Ticks once a second up to the given time, the clock moving first.
    void runUntil(const QTime& end) {
        // The clock moves before each tick, so the first tick sees start + 1 s. A timer due at
        // 08:00:30 is therefore first seen showing at 08:00:31.
        while (p_.clock.current.time() < end) {
            p_.clock.advanceSeconds(1);
            p_.alarms.tick();
        }
    }

    FakePlatform p_;  // the clock reads 2024-03-05 08:00
    RecordingViews views_;
    // Declared after p_, so it is built after the platform whose alarms it takes, since members
    // initialise in declaration order.
    dorvane::AlarmRequests requests_{p_.alarms};
    QStringList reminders_;
};

TEST_F(Timers, ATimerIsStoredWithItsSecondAndListedToTheSecond) {
    // 08:00:07 + 20 s is 08:00:27. The Time key keeps minute resolution and the second goes under
    // its own Second key.
    p_.clock.set(2024, 3, 5, 8, 0, 7);
    const RequestReply reply = requests_.addTimer({.seconds = 20});
    EXPECT_TRUE(reply.done) << reply.text.toStdString();
    EXPECT_EQ(reply.text, u"Alarm set for 2024/03/05,\nat 08:00:27"_s) << reply.text.toStdString();
    EXPECT_EQ(stored(u"Time"_s), u"2024/03/05-08:00"_s);
    EXPECT_EQ(stored(u"Second"_s), u"27"_s);
    EXPECT_EQ(stored(u"Message"_s), u"Timer: 20 seconds"_s);

    p_.addAlarm(2024, 3, 5, 9, 0, u"Plain"_s);
    // Only the timer's line shows seconds. In JSON "time" stays at the minute and "second" is a
    // separate field, 0 for the plain alarm.
    EXPECT_EQ(alarmListText(requests_.fields()),
              u"  1  2024-03-05 08:00:27  Timer: 20 seconds\n"
              u"  2  2024-03-05 09:00  Plain"_s);
    const QJsonArray alarms =
        QJsonDocument::fromJson(requests_.listJson()).object().value(u"alarms"_s).toArray();
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms.at(0).toObject().value(u"second"_s).toInt(-1), 27);
    EXPECT_EQ(alarms.at(0).toObject().value(u"time"_s).toString(), u"2024-03-05 08:00"_s);
    EXPECT_EQ(alarms.at(1).toObject().value(u"second"_s).toInt(-1), 0);
}

TEST_F(Timers, RefusalsStoreNothing) {
    // Each of these must leave nothing behind, as the count and the empty settings at the end
    // check.
    EXPECT_FALSE(requests_.addTimer({.seconds = 0}).done);
    EXPECT_FALSE(requests_.addTimer({.seconds = 60, .message = QString(889, u'x')}).done);
    EXPECT_FALSE(
        requests_.addTimer({.seconds = 60, .sound = {.sound = u"/a.ogg"_s, .volumePercent = 5}})
            .done);
    // 23:00 + 3600 s is 2101-01-01 00:00, one second past the limit.
    p_.clock.set(2100, 12, 31, 23, 0, 0);
    const RequestReply late = requests_.addTimer({.seconds = 3600});
    EXPECT_FALSE(late.done);
    EXPECT_TRUE(late.text.contains(u"2100"_s));
    EXPECT_EQ(p_.alarms.count(), 0);
    EXPECT_TRUE(p_.settings.values.isEmpty());
}

// The editor has no seconds field: an edit that leaves the minute keeps the
// timer's second; one that moves the minute rings at its start.
TEST_F(Timers, AnEditKeepsTheSecondOnlyWithinTheTimersMinute) {
    p_.clock.set(2024, 3, 5, 8, 0, 7);
    ASSERT_TRUE(requests_.addTimer({.seconds = 20}).done);
    AlarmRecord edited = p_.alarm(1);
    // Second 0 with the minute unchanged keeps the stored 27.
    edited.trigger.second = 0;
    edited.display.second = 0;
    edited.message = u"Tea"_s;
    ASSERT_TRUE(p_.alarms.edit(1, edited).isDone());
    EXPECT_EQ(p_.alarm(1).trigger, (AlarmTime{2024, 3, 5, 8, 0, 27}));
    EXPECT_EQ(stored(u"Second"_s), u"27"_s);

    // Moving the minute to 5 rings at 08:05:00 and removes the Second key.
    edited.trigger.minute = edited.display.minute = 5;
    ASSERT_TRUE(p_.alarms.edit(1, edited).isDone());
    EXPECT_EQ(p_.alarm(1).trigger, (AlarmTime{2024, 3, 5, 8, 5, 0}));
    EXPECT_EQ(stored(u"Second"_s), QString());
}

// The second comes through the file: a bad value reads as second 0 and the
// rest of the alarm as it was; an alarm without a timer writes no key.
TEST_F(Timers, TheSecondKeyIsReadTolerantlyAndWrittenOnlyForTimers) {
    p_.clock.set(2024, 3, 5, 8, 0, 7);
    // The plain alarm is added first so the timer is index 2. Removing index 1 renumbers the timer
    // and moves its Second key, leaving no 002 Second behind.
    ASSERT_TRUE(requests_.add({.when = u"2024-03-05 09:00"_s, .message = u"Plain"_s}).done);
    ASSERT_TRUE(requests_.addTimer({.seconds = 20}).done);
    EXPECT_FALSE(p_.settings.values.contains(u"Alarms/Alarm 001 Second"_s));
    EXPECT_EQ(stored(u"Second"_s, 2), u"27"_s);
    ASSERT_TRUE(requests_.remove(1).done);  // the timer is alarm 1 from here
    EXPECT_EQ(stored(u"Second"_s, 1), u"27"_s);
    EXPECT_FALSE(p_.settings.values.contains(u"Alarms/Alarm 002 Second"_s));

    // Non-numbers, 60, negatives and the empty text all read as second 0, with the rest of the
    // record kept. "0" is the one valid value in this list.
    for (const QString& bad : {u"x"_s, u"60"_s, u"-3"_s, u""_s, u"0"_s}) {
        p_.settings.values[u"Alarms/Alarm 001 Second"_s] = bad;
        p_.alarms.load();
        EXPECT_EQ(p_.alarm(1).trigger, (AlarmTime{2024, 3, 5, 8, 0, 0})) << bad.toStdString();
        EXPECT_EQ(p_.alarm(1).message, u"Timer: 20 seconds"_s);
    }
    // Spaces around the number are ignored, and the display second follows the trigger second.
    p_.settings.values[u"Alarms/Alarm 001 Second"_s] = u" 59 "_s;
    p_.alarms.load();
    EXPECT_EQ(p_.alarm(1).trigger.second, 59);
    EXPECT_EQ(p_.alarm(1).display.second, 59);
}

// Rings at its own second, not at its minute's start; a missed second
// rings at the next tick, whichever minute that falls in.
TEST_F(Timers, RingsAtItsSecondAndCatchesUpAfterAMissedTick) {
    // 08:00:10 + 20 s is due at 08:00:30. No reminder appears up to 08:00:29.
    p_.clock.set(2024, 3, 5, 8, 0, 10);
    ASSERT_TRUE(requests_.addTimer({.seconds = 20, .message = u"Tea"_s}).done);
    runUntil(QTime(8, 0, 29));
    EXPECT_TRUE(reminders_.isEmpty());
    EXPECT_FALSE(p_.alarm(1).triggered);
    runUntil(QTime(8, 0, 31));
    EXPECT_EQ(reminders_, QStringList{u"08:00:31 Tea"_s}) << "shown on the tick after its own";
    EXPECT_EQ(p_.alarms.count(), 0) << "accepted: gone";

    // Its second skipped over: due at 08:01:59, the next tick at 08:02:00.
    p_.clock.set(2024, 3, 5, 8, 0, 30);
    // 08:00:30 + 89 s is 08:01:59. A tick at 08:01:58 is too early, and the next one at 08:02:00
    // is past it, so it triggers there.
    ASSERT_TRUE(requests_.addTimer({.seconds = 89, .message = u"Late"_s}).done);
    EXPECT_EQ(p_.alarm(1).trigger, (AlarmTime{2024, 3, 5, 8, 1, 59}));
    p_.clock.set(2024, 3, 5, 8, 1, 58);
    p_.alarms.tick();
    p_.clock.set(2024, 3, 5, 8, 2, 0);
    p_.alarms.tick();
    EXPECT_TRUE(p_.alarm(1).triggered);
}

TEST_F(Timers, SnoozeKeepsTheSecondAndTheNextTimerIsTheEarliestToCome) {
    // Later is due at 08:10:10, Soon at 08:00:25, and the plain alarm at 08:01. nextTimer reports
    // 08:00:25.
    p_.clock.set(2024, 3, 5, 8, 0, 10);
    ASSERT_TRUE(requests_.addTimer({.seconds = 600, .message = u"Later"_s}).done);
    ASSERT_TRUE(requests_.addTimer({.seconds = 15, .message = u"Soon"_s}).done);
    p_.addAlarm(2024, 3, 5, 8, 1, u"Plain alarm"_s);
    EXPECT_EQ(p_.alarms.nextTimer(), (AlarmTime{2024, 3, 5, 8, 0, 25}));

    // The queued answer snoozes Soon, moving it five minutes from its trigger to 08:05:25 with its
    // second kept both in memory and in the file.
    views_.answers.push_back({.snooze = true});
    runUntil(QTime(8, 0, 26));
    ASSERT_EQ(reminders_, QStringList{u"08:00:26 Soon"_s});
    EXPECT_EQ(p_.alarm(2).trigger, (AlarmTime{2024, 3, 5, 8, 5, 25}));
    EXPECT_EQ(p_.alarm(2).display, (AlarmTime{2024, 3, 5, 8, 5, 25}));
    EXPECT_EQ(stored(u"Second"_s, 2), u"25"_s);
    // The notice uses "\r\n" where the add reply uses "\n".
    EXPECT_EQ(views_.notices.last(), u"Alarm deferred until 2024/03/05,\r\nat 08:05:25"_s);
    EXPECT_EQ(p_.alarms.nextTimer(), (AlarmTime{2024, 3, 5, 8, 5, 25}));
}

// Found at start-up like any missed alarm once its second has passed; not
// before, though its minute has begun.
TEST_F(Timers, AMissedTimerIsOverdueOnlyOnceItsSecondHasPassed) {
    // Built directly with second 30. At 08:00:29 its minute has begun but nothing is overdue; at
    // 08:00:30 it counts as passed.
    AlarmRecord timer;
    timer.trigger = {2024, 3, 5, 8, 0, 30};
    timer.display = timer.trigger;
    timer.message = u"Tea"_s;
    p_.addRecord(timer);
    p_.clock.set(2024, 3, 5, 8, 0, 29);
    EXPECT_EQ(p_.alarms.markOverdue(), 0);
    p_.clock.set(2024, 3, 5, 8, 0, 30);
    EXPECT_EQ(p_.alarms.markOverdue(), 1);
}

}  // namespace
}  // namespace dorvane::testsupport
