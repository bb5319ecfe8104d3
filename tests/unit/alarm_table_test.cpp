// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "alarm/alarmfile.h"
#include "alarm/calendar.h"
#include "alarm/traypicture.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;

struct MonthCase {
    int month, year, days;
};

// Each row pins one leap rule: 1900 is divisible by 100 but not by 400 and gets 28 days, 2000 is
// divisible by 400 and gets 29, 2004 by 4 gets 29, and months 13 and 0 give 0 instead of failing.
TEST(DaysInMonth, FollowsTheGregorianLeapRules) {
    const MonthCase cases[] = {{1, 2023, 31},  {4, 2023, 30}, {2, 1900, 28},
                               {2, 2000, 29},  {2, 2004, 29}, {2, 2023, 28},
                               {12, 2100, 31}, {13, 2004, 0}, {0, 2004, 0}};
    for (const MonthCase& c : cases) {
        // All rows share one test, so the streamed month and year name the row that failed.
        EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    }
}

// 2023 is not a leap year and 2024 is, so only the 2024 date of 29 February passes; day 0, 31
// April and month 13 are all rejected.
TEST(ValidDay, RejectsDayZeroAndDaysPastTheMonth) {
    EXPECT_FALSE(validDay(2023, 2, 29));
    EXPECT_TRUE(validDay(2024, 2, 29));
    EXPECT_FALSE(validDay(2024, 1, 0));
    EXPECT_TRUE(validDay(2024, 1, 31));
    EXPECT_FALSE(validDay(2024, 4, 31));
    EXPECT_FALSE(validDay(2024, 13, 1));
}

// The clock stands 59 seconds into 09:00, so a target of 09:00 is still reached: only the minute
// counts, while 09:01 is not yet reached.
TEST(TimeReached, IsTrueForThePresentMinuteAtAnySecond) {
    FakePlatform p;
    p.clock.set(2024, 3, 5, 9, 0, 59);
    const LocalTime now = p.alarms.now();
    EXPECT_TRUE(timeReached(now, {2024, 3, 5, 9, 0}));
    EXPECT_TRUE(timeReached(now, {2024, 3, 5, 8, 59}));
    // An earlier year is reached even though its month, day, hour and minute are all later than
    // now.
    EXPECT_TRUE(timeReached(now, {2023, 12, 31, 23, 59}));
    EXPECT_FALSE(timeReached(now, {2024, 3, 5, 9, 1}));
    // Year first: a later year with earlier fields is still in the future.
    EXPECT_FALSE(timeReached(now, {2025, 1, 1, 0, 0}));
}

// Alarm 1 is an hour past, alarm 2 an hour ahead, alarm 3 is past but expired, and alarm 4 is due
// this minute and already triggered; both counts of 2 fit alarm 1 together with alarm 4.
TEST(MarkOverdue, MarksPastAlarmsButNotExpiredOrFutureOnes) {
    FakePlatform p;
    p.clock.set(2024, 3, 5, 9, 0);
    p.addAlarm(2024, 3, 5, 8, 0);
    p.addAlarm(2024, 3, 5, 10, 0);
    p.change(p.addAlarm(2024, 3, 4, 9, 0), [](AlarmRecord& a) { a.expired = true; });
    p.change(p.addAlarm(2024, 3, 5, 9, 0), [](AlarmRecord& a) { a.triggered = true; });

    EXPECT_EQ(p.alarms.markOverdue(), 2);
    EXPECT_EQ(p.alarms.waitingReminders(), 2);
    EXPECT_TRUE(p.alarm(1).triggered);
    EXPECT_FALSE(p.alarm(2).triggered);
    EXPECT_FALSE(p.alarm(3).triggered);
    // Marking overdue alarms changes memory only and commits nothing to the settings store.
    EXPECT_EQ(p.settings.commits, 0);
}

// Three alarms far in the future with the messages first, second and third, saved once so the
// store holds a known copy to compare against.
class DeleteAlarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* message : {"first", "second", "third"}) {
            p_.addAlarm(2030, 1, 1, 9, 0, QString::fromLatin1(message));
        }
        // An empty result from the save is taken as success; a failure here stops the fixture
        // before any test runs on a half-written store.
        ASSERT_EQ(AlarmFile(p_.settings).save(p_.alarms.alarms()), QString());
        // The snapshot is taken after the save, so tests that expect the store untouched compare
        // against this exact map.
        stored_ = p_.settings.values;
        // Both signals are counted from here on, so the fixture's own save does not show up in the
        // counts.
        QObject::connect(&p_.alarms, &AlarmClock::stateChanged, [this] { ++stateChanges_; });
        QObject::connect(&p_.alarms, &AlarmClock::saveFailed,
                         [this](const QString& reason) { saveFailures_ << reason; });
    }
    // Each alarm becomes its trimmed message, a '#' and its id, so one list shows both the order
    // and any renumbering.
    QStringList messages() const {
        QStringList list;
        for (const AlarmRecord& a : p_.alarms.alarms()) {
            list << a.trimmedMessage() + u'#' + QString::number(a.id);
        }
        return list;
    }

    // The tray's picture for the clock's state as it is now.
    QString trayPicture() const {
        // The picture comes from the same four pieces of clock state that the tray would read.
        return trayPictureFile(chooseTrayPicture({.alarmCount = p_.alarms.count(),
                                                  .remindersHeld = p_.alarms.remindersHeld(),
                                                  .waitingReminders = p_.alarms.waitingReminders(),
                                                  .reminderOnScreen = p_.alarms.reminderOpen()}));
    }

    FakePlatform p_;
    QMap<QString, QString> stored_;
    int stateChanges_ = 0;
    QStringList saveFailures_;
};

// With a Yes answer, alarm 1 goes, the other two move down to ids 1 and 2, and the store is
// rewritten to match.
TEST_F(DeleteAlarmTest, RemovingTheFirstRenumbersTheRestAndSaves) {
    p_.dialogs.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(p_.alarms.removeAfterAsking(1).isDone());
    EXPECT_EQ(messages(), (QStringList{u"second#1"_s, u"third#2"_s}));
    EXPECT_EQ(p_.settings.get(u"Settings"_s, u"Alarm count"_s), u"2"_s);
    EXPECT_EQ(p_.settings.get(u"Alarms"_s, u"Alarm 001 Message"_s), u"second"_s);
    EXPECT_EQ(p_.settings.get(u"Alarms"_s, u"Alarm 002 Options"_s), u"FFFXX!0!2"_s);
    // The freed third slot is removed from the store, not left holding stale data.
    EXPECT_FALSE(p_.settings.contains(u"Alarms"_s, u"Alarm 003 Time"_s));

    // The confirmation defaults to No and is shown in message-box mode; once it has been answered,
    // reminders are no longer held and no box is open.
    const auto& question = p_.dialogs.shown.at(0);
    EXPECT_EQ(question.box.text, u"Are you sure you wish to delete this alarm?"_s);
    EXPECT_EQ(question.box.defaultButton, MessageAnswer::No);
    EXPECT_TRUE(question.inMessageBox);
    EXPECT_FALSE(p_.alarms.remindersHeld());
    EXPECT_FALSE(p_.alarms.boxOpen());
}

// Plain remove asks nothing, and deleting the last alarm leaves the earlier ids as they were.
TEST_F(DeleteAlarmTest, RemovingTheLastMovesNothing) {
    EXPECT_TRUE(p_.alarms.remove(3).isDone());
    EXPECT_EQ(messages(), (QStringList{u"first#1"_s, u"second#2"_s}));
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

// A No answer reports not done and leaves three alarms in memory and a store equal to the
// snapshot.
TEST_F(DeleteAlarmTest, DecliningLeavesTableAndStoreAlone) {
    p_.dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(p_.alarms.removeAfterAsking(2).isDone());
    EXPECT_EQ(p_.alarms.count(), 3);
    EXPECT_EQ(p_.settings.values, stored_);
    EXPECT_FALSE(p_.alarms.remindersHeld());
    // Held and released: the tray was told both times and is back as it was.
    EXPECT_EQ(stateChanges_, 2);
    EXPECT_EQ(trayPicture(), u"alarm_waiting.ico"_s);
}

TEST_F(DeleteAlarmTest, ShowsTheSuspendedIconWhileAsking) {
    QString iconDuringQuestion;
    int stateChangesBeforeQuestion = 0;
    // The callback runs while the question is on screen, so it records the tray picture and signal
    // count at that moment.
    p_.dialogs.onShow = [&](const MessageBox&) {
        iconDuringQuestion = trayPicture();
        stateChangesBeforeQuestion = stateChanges_;
    };
    p_.dialogs.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(p_.alarms.removeAfterAsking(2).isDone());
    EXPECT_EQ(iconDuringQuestion, u"alarm_suspend.ico"_s);
    // Exactly one state change comes before the box: the hold on reminders.
    EXPECT_EQ(stateChangesBeforeQuestion, 1) << "the tray is told before the question shows";
}

// The deletion is undone so that memory and file agree; the store's reason
// goes to whoever reports it.
TEST_F(DeleteAlarmTest, AFailedSaveIsReportedAndUndone) {
    // The fake store now fails every commit.
    p_.settings.failCommits = true;
    const ChangeOutcome outcome = p_.alarms.remove(1);
    EXPECT_EQ(outcome.result(), ChangeOutcome::Result::NotSaved);
    // Alarm 1 is back with all ids as before, not renumbered.
    EXPECT_EQ(messages(), (QStringList{u"first#1"_s, u"second#2"_s, u"third#3"_s}));
    EXPECT_EQ(p_.settings.values, stored_);
    ASSERT_EQ(saveFailures_.size(), 1);
    // The reason begins with the store's file path in the fake.
    EXPECT_TRUE(saveFailures_[0].startsWith(u"cannot write /fake/Dorvane.ini"_s));
    // The outcome carries the same reason that the signal sent.
    EXPECT_EQ(outcome.text(), saveFailures_[0]);
    EXPECT_TRUE(p_.dialogs.shown.empty()) << "the program shows the box, not the clock";
}

// Removing from an empty table is not done, and it shows one internal-error box rather than
// failing silently.
TEST(DeleteAlarm, WithNoAlarmsReportsTheInternalError) {
    FakePlatform p;
    EXPECT_FALSE(p.alarms.remove(1).isDone());
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].box.text,
              u"Internal error: We were called to delete an alarm, but no alarms have been set as "
              u"yet!\r\n\r\nThis error is NOT critical.\r\nHowever, I'd appreciate it (a lot) if "
              u"you could let me know how you got this message to appear; please email me "
              u"at:\r\n\tsupport@dorvane.example"_s);
}

}  // namespace
}  // namespace dorvane
