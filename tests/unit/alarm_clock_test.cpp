// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm clock's promises: a change that cannot be saved, one
// announcement per request, and reminders answered from outside.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "alarm/alarmfile.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Readable failures for the tables compared below.
void PrintTo(const AlarmRecord& a, std::ostream* out) {
    *out << formatStoredTime(a.trigger).toStdString() << ' ' << formatOptions(a).toStdString()
         << ' ' << a.message.toStdString();
}

namespace testsupport {
namespace {

const QString kStoreReason = u"cannot write /fake/Dorvane.ini (permission denied or disk full)"_s;

// Copies the table into a vector so that whole tables can be compared with EXPECT_EQ and printed
// through the PrintTo above when they differ.
std::vector<AlarmRecord> records(const AlarmTable& table) {
    return {table.begin(), table.end()};
}

// A one-off alarm as the editor hands it over.
AlarmRecord newAlarm(const QString& message) {
    // Default-constructed record with only trigger, display and message set; the trigger is two
    // days after the test clock's date, so the new alarm is never due while a test runs.
    AlarmRecord a;
    a.trigger = {2024, 3, 7, 10, 0};
    a.display = a.trigger;
    a.message = message;
    return a;
}

// Shows the waiting reminder and, while its window is up, answers it from
// outside; the window itself then gives windowAnswer.
using OutsideAnswer = ChangeOutcome (AlarmClock::*)();
// Queues windowAnswer as the window's only answer and installs a hook that calls the given
// AlarmClock member while showReminder has the reminder up. The result stays empty when no
// reminder was shown, because the hook never ran.
std::optional<ChangeOutcome> answerFromOutside(FakePlatform& p, RecordingViews& views,
                                               OutsideAnswer answer,
                                               ReminderAnswer windowAnswer = {}) {
    std::optional<ChangeOutcome> outcome;
    views.answers = {windowAnswer};
    // Captures by reference: outcome is written from inside showReminder, before it returns.
    views.onReminder = [&](const ReminderRequest&) { outcome = (p.alarms.*answer)(); };
    p.alarms.showReminder();
    // Cleared so that a later showReminder in the same test does not answer from outside a second
    // time.
    views.onReminder = nullptr;
    return outcome;
}

class AlarmClockTest : public ::testing::Test {
protected:
    // Views start watching and every signal is recorded before setUpTable, so its resets cover
    // only the counters it touches; saveFailures_ and answered_ are never reset.
    AlarmClockTest() {
        views_.watch(p_.alarms);
        QObject::connect(&p_.alarms, &AlarmClock::saveFailed,
                         [this](const QString& reason) { saveFailures_ << reason; });
        QObject::connect(&p_.alarms, &AlarmClock::stateChanged, [this] { ++stateChanges_; });
        QObject::connect(&p_.alarms, &AlarmClock::reminderAnswered,
                         [this](int index) { answered_.push_back(index); });
    }
    // Alarm 1 ("Pills") is due this minute with its reminder waiting; alarm
    // 2 ("Tomorrow") is a one-off for tomorrow. Memory and file agree, and
    // nothing has been announced yet.
    void setUpTable(Repeat pills = Repeat::None) {
        // 08:00:01 on the 5th: Pills at 08:00 that day is due, Tomorrow is not, so markOverdue
        // must report exactly one.
        p_.clock.set(2024, 3, 5, 8, 0, 1);
        p_.addAlarm(2024, 3, 5, 8, 0, u"Pills"_s, pills);
        p_.addAlarm(2024, 3, 6, 9, 0, u"Tomorrow"_s);
        ASSERT_EQ(p_.alarms.markOverdue(), 1);
        // An empty return from save means success; this baseline write makes stored() equal
        // inMemory() before the change under test.
        ASSERT_TRUE(AlarmFile(p_.settings).save(p_.alarms.alarms()).isEmpty());
        // Zeroed so each test counts only the announcements its own change causes.
        views_.changes = 0;
        views_.notices.clear();
        stateChanges_ = 0;
    }
    // Reads back through AlarmFile from the fake settings, i.e. what a reload would find.
    std::vector<AlarmRecord> stored() { return records(AlarmFile(p_.settings).load().table); }
    std::vector<AlarmRecord> inMemory() const { return records(p_.alarms.alarms()); }
    // Moves the time on the same day, 2024-03-05, and runs one tick.
    void tickAt(int hour, int minute, int second) {
        p_.clock.set(2024, 3, 5, hour, minute, second);
        p_.alarms.tick();
    }

    FakePlatform p_;
    RecordingViews views_;
    QStringList saveFailures_;
    int stateChanges_ = 0;
    std::vector<int> answered_;
};

// --- a store that cannot save

enum class OnFailure {
    RolledBack,  // memory goes back to the file
    Kept,        // a reminder's answer: kept, and saved later
    NoSave,      // nothing to save
};

// One row per kind of change: the repeat given to alarm 1, what memory should look like after the
// failed save, and the change itself.
struct FailedSaveCase {
    const char* name;
    Repeat pills;  // alarm 1's repeat
    OnFailure expect;
    // Returns nullopt when the change makes no ChangeOutcome, as for Load.
    std::function<std::optional<ChangeOutcome>(FakePlatform&, RecordingViews&)> change;
};

void PrintTo(const FailedSaveCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedSave : public AlarmClockTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, IsReportedWithTheStoresReasonAndLeavesMemoryAsPromised) {
    const FailedSaveCase& c = GetParam();
    setUpTable(c.pills);
    const std::vector<AlarmRecord> before = inMemory();
    // Set only after setUpTable, whose baseline save has to succeed.
    p_.settings.failCommits = true;
    const int commitsBefore = p_.settings.commits;

    const std::optional<ChangeOutcome> outcome = c.change(p_, views_);

    // Loading writes nothing: no commit, no failure signal, memory matches the file, yet the load
    // is still announced once.
    if (c.expect == OnFailure::NoSave) {
        EXPECT_FALSE(outcome.has_value());
        EXPECT_EQ(p_.settings.commits, commitsBefore);
        EXPECT_TRUE(saveFailures_.isEmpty());
        EXPECT_EQ(inMemory(), stored());
        EXPECT_EQ(views_.changes, 1);
        return;
    }
    // Every case except Load must reach a NotSaved outcome that carries the store's reason, with
    // exactly one saveFailed.
    ASSERT_TRUE(outcome.has_value()) << "the change never ran";
    EXPECT_EQ(outcome->result(), ChangeOutcome::Result::NotSaved);
    EXPECT_EQ(outcome->text(), kStoreReason);
    EXPECT_EQ(saveFailures_, QStringList{kStoreReason});
    EXPECT_EQ(stored(), before);  // nothing reached the file
    // After a failed save neither held reminders nor an open box are left behind.
    EXPECT_FALSE(p_.alarms.remindersHeld());
    EXPECT_FALSE(p_.alarms.boxOpen());

    if (c.expect == OnFailure::RolledBack) {
        // A rolled-back change leaves memory as it was, with no announcement or notice, so the
        // views never saw it.
        EXPECT_EQ(inMemory(), before);
        EXPECT_EQ(inMemory(), stored());
        EXPECT_EQ(views_.changes, 0);
        EXPECT_TRUE(views_.notices.isEmpty());
        // Nothing is left to retry at the next minute (the waiting reminder
        // held back: its answer would save).
        const AlarmClock::Hold hold = p_.alarms.holdReminders();
        const int commits = p_.settings.commits;
        tickAt(8, 1, 0);
        EXPECT_EQ(p_.settings.commits, commits);
        return;
    }

    // Kept: the answer stands in memory and its reminder does not come back.
    const std::vector<AlarmRecord> answered = inMemory();
    EXPECT_NE(answered, before);
    EXPECT_EQ(views_.changes, 1);
    // The answered reminder is no longer marked triggered on any alarm.
    for (const AlarmRecord& a : answered) {
        EXPECT_FALSE(a.triggered) << a.message.toStdString();
    }
    const size_t shown = views_.reminders.size();
    // Both ticks fall in the 08:00 minute; the count of shown reminders must not grow, so the kept
    // answer is not asked again.
    tickAt(8, 0, 2);
    tickAt(8, 0, 30);  // the catch-up, too
    EXPECT_EQ(views_.reminders.size(), shown);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);

    // The next minute tries again, and still failing says nothing more.
    const int commits = p_.settings.commits;
    tickAt(8, 1, 0);
    // The 08:01 tick makes exactly one more commit attempt; it fails again but no second
    // saveFailed is sent.
    EXPECT_EQ(p_.settings.commits, commits + 1);
    EXPECT_EQ(saveFailures_.size(), 1);
    EXPECT_EQ(stored(), before);

    // Once the store works the next minute saves the answer.
    p_.settings.failCommits = false;
    // With commits working again, the 08:02 tick writes the kept answer, and memory is unchanged
    // by the save.
    tickAt(8, 2, 0);
    EXPECT_EQ(stored(), answered);
    EXPECT_EQ(inMemory(), answered);
    EXPECT_EQ(saveFailures_.size(), 1);
    // ... and only once.
    const int saved = p_.settings.commits;
    // The 08:03 tick makes no commit, so the pending save was cleared once it succeeded.
    tickAt(8, 3, 0);
    EXPECT_EQ(p_.settings.commits, saved);
}

// Each row's name becomes its test name through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    EveryChange, FailedSave,
    ::testing::Values(
        FailedSaveCase{"Add", Repeat::None, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           return std::optional(p.alarms.add(newAlarm(u"Added"_s)));
                       }},
        FailedSaveCase{"Edit", Repeat::None, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           // Index 2 is "Tomorrow"; alarm indexes here start at 1, with "Pills" as
                           // alarm 1.
                           return std::optional(p.alarms.edit(2, newAlarm(u"Edited"_s)));
                       }},
        FailedSaveCase{"EditAsNew", Repeat::None, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           // An index of -1 makes the edit add a new alarm, which is rolled back
                           // like Add.
                           return std::optional(p.alarms.edit(-1, newAlarm(u"New"_s)));
                       }},
        FailedSaveCase{
            "Remove", Repeat::None, OnFailure::RolledBack,
            [](FakePlatform& p, RecordingViews&) { return std::optional(p.alarms.remove(2)); }},
        FailedSaveCase{"RemoveAfterAsking", Repeat::None, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           p.dialogs.answers = {MessageAnswer::Yes};
                           return std::optional(p.alarms.removeAfterAsking(2));
                       }},
        FailedSaveCase{"Defer", Repeat::None, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           return std::optional(p.alarms.defer(2, 60, 0));
                       }},
        FailedSaveCase{"AdvanceRepeat", Repeat::Daily, OnFailure::Kept,
                       [](FakePlatform& p, RecordingViews&) {
                           // Advancing the due daily alarm counts as a reminder's answer, so it is
                           // kept in memory.
                           return std::optional(p.alarms.advanceRepeat(1));
                       }},
        FailedSaveCase{"SkipNextTime", Repeat::Daily, OnFailure::RolledBack,
                       [](FakePlatform& p, RecordingViews&) {
                           // Skipping the next time is an ordinary edit and is rolled back.
                           return std::optional(p.alarms.skipNextTime(1));
                       }},
        FailedSaveCase{"AcceptOneOff", Repeat::None, OnFailure::Kept,
                       [](FakePlatform& p, RecordingViews& v) {
                           return answerFromOutside(p, v, &AlarmClock::accept);
                       }},
        FailedSaveCase{"AcceptRepeating", Repeat::Daily, OnFailure::Kept,
                       [](FakePlatform& p, RecordingViews& v) {
                           return answerFromOutside(p, v, &AlarmClock::accept);
                       }},
        FailedSaveCase{"Snooze", Repeat::None, OnFailure::Kept,
                       [](FakePlatform& p, RecordingViews& v) {
                           return answerFromOutside(p, v, &AlarmClock::snooze);
                       }},
        FailedSaveCase{"DeleteFromReminder", Repeat::Weekly, OnFailure::Kept,
                       [](FakePlatform& p, RecordingViews& v) {
                           // Weekly, since only a repeating alarm's reminder can be deleted from
                           // outside.
                           return answerFromOutside(p, v, &AlarmClock::deleteFromReminder);
                       }},
        FailedSaveCase{"Load", Repeat::None, OnFailure::NoSave,
                       [](FakePlatform& p, RecordingViews&) -> std::optional<ChangeOutcome> {
                           p.alarms.load();
                           return std::nullopt;
                       }}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) {
        return std::string(info.param.name);
    });

// A kept answer rides along with the next successful change rather than waiting for the next
// minute.
TEST_F(AlarmClockTest, AnUnsavedAnswerIsSavedWithTheNextChange) {
    setUpTable();
    p_.settings.failCommits = true;
    const std::optional<ChangeOutcome> accepted =
        answerFromOutside(p_, views_, &AlarmClock::accept);
    ASSERT_TRUE(accepted.has_value());
    ASSERT_EQ(accepted->result(), ChangeOutcome::Result::NotSaved);
    p_.settings.failCommits = false;
    const ChangeOutcome added = p_.alarms.add(newAlarm(u"Added"_s));
    ASSERT_TRUE(added.isDone()) << added.text().toStdString();
    const std::vector<AlarmRecord> saved = stored();
    // Two records, Tomorrow then Added: accepting the one-off Pills removed it, and that removal
    // was written by the add's save.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].message, u"Tomorrow"_s);
    EXPECT_EQ(saved[1].message, u"Added"_s);
    EXPECT_EQ(inMemory(), saved);
    // Nothing is left for the next minute.
    const int commits = p_.settings.commits;
    tickAt(8, 1, 0);
    EXPECT_EQ(p_.settings.commits, commits);
    EXPECT_EQ(saveFailures_.size(), 1);
}

TEST_F(AlarmClockTest, ASecondUnsavedAnswerIsReportedAgainAfterASaveWorked) {
    setUpTable();
    // A second alarm due at 08:00, so a reminder is still waiting after the first one is answered.
    p_.addAlarm(2024, 3, 5, 8, 0, u"Also now"_s);
    // The count is discarded; only the marking matters here.
    static_cast<void>(p_.alarms.markOverdue());
    p_.settings.failCommits = true;
    ASSERT_TRUE(answerFromOutside(p_, views_, &AlarmClock::accept).has_value());
    p_.settings.failCommits = false;
    // This save succeeds, after which a new failure counts as new.
    ASSERT_TRUE(p_.alarms.add(newAlarm(u"Added"_s)).isDone());
    ASSERT_EQ(saveFailures_.size(), 1);
    p_.settings.failCommits = true;
    const std::optional<ChangeOutcome> second = answerFromOutside(p_, views_, &AlarmClock::accept);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->result(), ChangeOutcome::Result::NotSaved);
    // The second failed answer is signalled again because a save succeeded in between.
    EXPECT_EQ(saveFailures_, (QStringList{kStoreReason, kStoreReason}));
}

// --- one announcement per request

TEST_F(AlarmClockTest, EachRequestIsAnnouncedOnce) {
    setUpTable();
    // The table now has three alarms, Added being alarm 3.
    ASSERT_TRUE(p_.alarms.add(newAlarm(u"Added"_s)).isDone());
    EXPECT_EQ(views_.changes, 1);
    ASSERT_TRUE(p_.alarms.defer(2, 0, 7).isDone());
    EXPECT_EQ(views_.changes, 2);
    ASSERT_TRUE(p_.alarms.remove(3).isDone());
    EXPECT_EQ(views_.changes, 3);
    // One reminder answered in its window.
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.changes, 4);
    EXPECT_EQ(answered_, std::vector<int>{1});
}

TEST_F(AlarmClockTest, AMissedAlarmReviewTouchingSeveralAlarmsIsAnnouncedOnce) {
    // 09:00:30 on the 5th: three alarms lie in the past and "Future" does not, so markOverdue
    // finds three.
    p_.clock.set(2024, 3, 5, 9, 0, 30);
    p_.addAlarm(2024, 3, 4, 8, 0, u"Missed one-off"_s);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    p_.addAlarm(2024, 3, 1, 8, 0, u"Missed daily"_s, Repeat::Daily);
    p_.addAlarm(2024, 3, 3, 8, 0, u"Another missed one-off"_s);
    const int missed = p_.alarms.markOverdue();
    ASSERT_EQ(missed, 3);
    // Review; delete the first; OK for the daily; delete the last.
    p_.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok,
                          MessageAnswer::Yes};
    views_.changes = 0;
    // The whole review, with its three alarm changes, is one request and is announced once.
    p_.alarms.reviewMissed(missed);
    EXPECT_EQ(views_.changes, 1);
    ASSERT_EQ(p_.alarms.count(), 2);
    EXPECT_EQ(p_.alarm(1).message, u"Future"_s);
    EXPECT_EQ(p_.alarm(2).message, u"Missed daily"_s);
    // The daily alarm from the 1st moves to the 6th at 08:00, since 08:00 on the 5th is already
    // past at 09:00.
    EXPECT_EQ(formatStoredTime(p_.alarm(2).trigger), u"2024/03/06-08:00"_s);
    EXPECT_EQ(inMemory(), stored());
}

TEST_F(AlarmClockTest, IdleTicksAnnounceNothing) {
    p_.addAlarm(2024, 3, 6, 9, 0, u"Tomorrow"_s);
    p_.addAlarm(2024, 3, 5, 7, 0, u"Dealt with"_s);
    // An expired alarm due earlier that day must not cause a reminder or a save.
    p_.change(2, [](AlarmRecord& a) { a.expired = true; });  // declined at the review
    views_.changes = 0;
    stateChanges_ = 0;
    // From just after start-up, catch-up included, over several due checks.
    p_.clock.set(2024, 3, 5, 9, 0, 5);
    // 300 one-second ticks, from 09:00:05 to 09:05:04, cross five minute boundaries.
    for (int s = 0; s < 5 * 60; ++s) {
        p_.alarms.tick();
        p_.clock.advanceSeconds(1);
    }
    EXPECT_EQ(views_.changes, 0);
    EXPECT_EQ(stateChanges_, 0);
    EXPECT_EQ(p_.settings.commits, 0);
    EXPECT_TRUE(views_.reminders.empty());
}

// --- reminders answered from outside

struct OutsideCase {
    const char* name;
    OutsideAnswer answer;
    // Set to a different answer in each row, so acting on it would show up in the table.
    ReminderAnswer window;  // what the window says afterwards; never acted on
    // Alarms left, "message trigger"
    QStringList after;
};

void PrintTo(const OutsideCase& c, std::ostream* out) {
    *out << c.name;
}

class AnsweredFromOutside : public AlarmClockTest,
                            public ::testing::WithParamInterface<OutsideCase> {};

// Each row starts with Pills daily and due, so accept, snooze and delete each act on a repeating
// alarm.
TEST_P(AnsweredFromOutside, TakesTheWindowAwayAndActsOnce) {
    const OutsideCase& c = GetParam();
    setUpTable(Repeat::Daily);
    const std::optional<ChangeOutcome> outcome = answerFromOutside(p_, views_, c.answer, c.window);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->isDone()) << outcome->text().toStdString();
    // The reminder window is taken away exactly once when the answer comes from outside.
    EXPECT_EQ(views_.withdrawals, 1);
    QStringList left;
    for (const AlarmRecord& a : p_.alarms.alarms()) {
        left << a.message + u' ' + formatStoredTime(a.trigger);
    }
    EXPECT_EQ(left, c.after);
    EXPECT_EQ(views_.changes, 1);
    EXPECT_EQ(answered_, std::vector<int>{1});
    EXPECT_EQ(inMemory(), stored());
    // The reminder is closed, so a second answer has nothing to act on.
    EXPECT_FALSE(p_.alarms.reminderOpen());
    // Nothing is left to answer.
    const ChangeOutcome again = p_.alarms.accept();
    EXPECT_EQ(again.result(), ChangeOutcome::Result::Refused);
    EXPECT_EQ(again.text(), u"No reminder is waiting for an answer."_s);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, AnsweredFromOutside,
    ::testing::Values(
        // Were the window's delete acted on too, the advanced alarm would go.
        OutsideCase{"Accept",
                    &AlarmClock::accept,
                    {.remove = true},
                    {u"Pills 2024/03/06-08:00"_s, u"Tomorrow 2024/03/06-09:00"_s}},
        // ... its accept would advance the snoozed alarm by a day.
        OutsideCase{"Snooze",
                    &AlarmClock::snooze,
                    {},
                    {u"Pills 2024/03/05-08:05"_s, u"Tomorrow 2024/03/06-09:00"_s}},
        // ... its snooze would move the alarm that took the deleted one's place.
        OutsideCase{"Delete",
                    &AlarmClock::deleteFromReminder,
                    {.snooze = true},
                    {u"Tomorrow 2024/03/06-09:00"_s}}),
    [](const ::testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

TEST_F(AlarmClockTest, ASecondAnswerFromOutsideIsRefused) {
    setUpTable();
    std::optional<ChangeOutcome> second;
    // Inside the window the first answer works; the second is refused because the reminder has
    // already been answered.
    views_.onReminder = [&](const ReminderRequest&) {
        ASSERT_TRUE(p_.alarms.snooze().isDone());
        second = p_.alarms.accept();
    };
    p_.alarms.showReminder();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->result(), ChangeOutcome::Result::Refused);
    EXPECT_EQ(views_.withdrawals, 1);
    ASSERT_EQ(p_.alarms.count(), 2);
    // Only the snooze took effect: 08:00 became 08:05.
    EXPECT_EQ(formatStoredTime(p_.alarm(1).trigger), u"2024/03/05-08:05"_s);
}

TEST_F(AlarmClockTest, DeletingAOneOffsReminderFromOutsideIsRefusedAndTheWindowDecides) {
    setUpTable();
    const std::optional<ChangeOutcome> outcome =
        answerFromOutside(p_, views_, &AlarmClock::deleteFromReminder, {.snooze = true});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->result(), ChangeOutcome::Result::Refused);
    EXPECT_EQ(outcome->text(), u"Only a repeating alarm's reminder can be deleted."_s);
    // The window is not taken away; it stays up and its own answer decides.
    EXPECT_EQ(views_.withdrawals, 0);
    ASSERT_EQ(p_.alarms.count(), 2);
    EXPECT_EQ(formatStoredTime(p_.alarm(1).trigger), u"2024/03/05-08:05"_s);  // the window's snooze
}

TEST_F(AlarmClockTest, ThePlainBoxCannotBeAnsweredFromOutside) {
    // Set before setUpTable so that the reminder is shown as the plain box.
    p_.settings.put(kSettingsSection, u"OldStyleReport"_s, u"True"_s);
    setUpTable(Repeat::Daily);
    const std::optional<ChangeOutcome> outcome = answerFromOutside(p_, views_, &AlarmClock::snooze);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->result(), ChangeOutcome::Result::Refused);
    EXPECT_EQ(views_.withdrawals, 0);
    // The box's end counts as Accept.
    EXPECT_EQ(formatStoredTime(p_.alarm(1).trigger), u"2024/03/06-08:00"_s);
    EXPECT_EQ(views_.changes, 1);
}

TEST_F(AlarmClockTest, NoAnswerFromOutsideWithoutAReminder) {
    setUpTable();
    // No reminder has been shown, so all three answers find nothing waiting.
    for (const OutsideAnswer answer :
         {&AlarmClock::accept, &AlarmClock::snooze, &AlarmClock::deleteFromReminder}) {
        const ChangeOutcome outcome = (p_.alarms.*answer)();
        EXPECT_EQ(outcome.result(), ChangeOutcome::Result::Refused);
        EXPECT_EQ(outcome.text(), u"No reminder is waiting for an answer."_s);
    }
    EXPECT_EQ(views_.changes, 0);
    EXPECT_EQ(views_.withdrawals, 0);
    // The refused answers changed neither memory nor the file.
    EXPECT_EQ(inMemory(), stored());
}

}  // namespace
}  // namespace testsupport
}  // namespace dorvane
