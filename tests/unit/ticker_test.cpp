// SPDX-License-Identifier: GPL-3.0-or-later
// The heartbeat over simulated seconds and minutes.

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

class Ticker : public ::testing::Test {
protected:
    Ticker() {
        views_.watch(p_.alarms);
        QObject::connect(&p_.alarms, &AlarmClock::minuteStarted, [this] { calls_ << u"minute"_s; });
        views_.onReminder = [this](const ReminderRequest& request) {
            reminderTimes_ << p_.clock.current.time().toString(u"HH:mm:ss"_s);
            reminderTexts_ << request.text;
            boxOpenDuringReminder_ = p_.alarms.boxOpen();
        };
    }
    // One tick, then what the heartbeat does after it.
    void tick() {
        p_.alarms.tick();
        calls_ << u"tick"_s;
    }
    // The due check of hour:minute, at its second 0.
    void dueCheckAt(int hour, int minute) {
        p_.clock.set(2024, 3, 5, hour, minute, 0);
        tick();
    }
    // Ticks once a second, the clock moving on before each tick.
    void runUntil(int hour, int minute, int second) {
        const QTime end(hour, minute, second);
        while (p_.clock.current.time() < end) {
            p_.clock.advanceSeconds(1);
            tick();
        }
    }

    FakePlatform p_;
    RecordingViews views_;
    QStringList calls_;
    QStringList reminderTimes_;
    QStringList reminderTexts_;
    bool boxOpenDuringReminder_ = false;
};

TEST_F(Ticker, DueCheckAtSecondZeroMarksTheAlarmsOfThisMinute) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"Now"_s);
    p_.addAlarm(2024, 3, 5, 9, 1, u"Next minute"_s);
    p_.addAlarm(2024, 3, 6, 9, 0, u"Tomorrow"_s);
    p_.clock.set(2024, 3, 5, 9, 0, 0);
    p_.alarms.tick();
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_FALSE(p_.alarm(2).triggered);
    EXPECT_FALSE(p_.alarm(3).triggered);
    EXPECT_EQ(calls_, QStringList{u"minute"_s});
    // With no reminder waiting only the due check is work, and this
    // minute's is done; the next minute's is not.
    p_.alarms.clearTriggered();
    p_.clock.set(2024, 3, 5, 9, 0, 30);
    EXPECT_FALSE(p_.alarms.tickHasWork());
    p_.clock.set(2024, 3, 5, 9, 1, 0);
    EXPECT_TRUE(p_.alarms.tickHasWork());
}

TEST_F(Ticker, DueCheckCountsAlarmsAlreadyTriggered) {
    p_.change(p_.addAlarm(2024, 3, 5, 8, 0), [](AlarmRecord& a) { a.triggered = true; });
    p_.addAlarm(2024, 3, 5, 9, 0);
    p_.clock.set(2024, 3, 5, 9, 0, 0);
    p_.alarms.tick();
    EXPECT_EQ(p_.alarms.waitingReminders(), 2);
}

TEST_F(Ticker, EachTickRunsTheCountdownsAfterTheDueCheck) {
    p_.clock.set(2024, 3, 5, 9, 0, 0);
    tick();
    EXPECT_EQ(calls_, (QStringList{u"minute"_s, u"tick"_s}));
    calls_.clear();
    p_.clock.set(2024, 3, 5, 9, 0, 5);
    tick();
    EXPECT_EQ(calls_, QStringList{u"tick"_s});
}

TEST_F(Ticker, AlarmIsMarkedAtSecondZeroAndRemindedOnTheNextTick) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"Stand-up meeting"_s);
    dueCheckAt(8, 59);
    p_.clock.set(2024, 3, 5, 8, 59, 50);
    runUntil(8, 59, 59);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
    EXPECT_FALSE(p_.alarm(1).triggered);
    runUntil(9, 0, 0);
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    EXPECT_TRUE(views_.reminders.empty());
    runUntil(9, 0, 1);
    ASSERT_EQ(reminderTimes_, QStringList{u"09:00:01"_s});
    EXPECT_EQ(reminderTexts_, QStringList{u"Stand-up meeting"_s});
    EXPECT_TRUE(boxOpenDuringReminder_);
    // Accepted: the one-off alarm is gone.
    EXPECT_EQ(p_.alarms.count(), 0);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
    runUntil(9, 2, 0);
    EXPECT_EQ(views_.reminders.size(), 1u);
}

TEST_F(Ticker, MissedSecondZeroIsCaughtUpPastSecondTen) {
    p_.addAlarm(2024, 3, 5, 10, 0, u"Coffee"_s);
    p_.clock.set(2024, 3, 5, 9, 59, 0);
    tick();  // the due check of 09:59
    // Busy through second 0 of 10:00: the next ticks come at 10:00:08 on.
    p_.clock.set(2024, 3, 5, 10, 0, 8);
    tick();
    p_.clock.set(2024, 3, 5, 10, 0, 10);
    tick();
    EXPECT_FALSE(p_.alarm(1).triggered);
    p_.clock.set(2024, 3, 5, 10, 0, 15);
    tick();
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    p_.clock.set(2024, 3, 5, 10, 0, 16);
    tick();
    EXPECT_EQ(reminderTexts_, QStringList{u"Coffee"_s});
}

TEST_F(Ticker, NoCatchUpAfterTheDueCheckOfThisMinute) {
    p_.clock.set(2024, 3, 5, 10, 0, 0);
    tick();
    p_.addAlarm(2024, 3, 5, 9, 0);  // an overdue alarm added afterwards
    for (int s = 11; s <= 59; ++s) {
        p_.clock.set(2024, 3, 5, 10, 0, s);
        tick();
    }
    EXPECT_FALSE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
}

TEST_F(Ticker, CatchUpRunsSoonAfterStartUp) {
    // A one-off alarm kept at the review is marked again on the first tick
    // past second 10, and reminded on the tick after.
    p_.addAlarm(2024, 3, 5, 7, 0, u"Kept"_s);
    p_.clock.set(2024, 3, 5, 9, 30, 3);
    runUntil(9, 30, 10);
    EXPECT_FALSE(p_.alarm(1).triggered);
    runUntil(9, 30, 11);
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    runUntil(9, 30, 12);
    EXPECT_EQ(reminderTimes_, QStringList{u"09:30:12"_s});
    EXPECT_EQ(reminderTexts_, QStringList{u"Alarm originally set for 7:00:\r\n\r\nKept"_s});
}

TEST_F(Ticker, TwoAlarmsInOneMinuteAreRemindedOneTickApartInIndexOrder) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"First"_s);
    p_.addAlarm(2024, 3, 5, 12, 0, u"Later"_s);
    p_.addAlarm(2024, 3, 5, 9, 0, u"Second"_s);
    dueCheckAt(8, 59);
    p_.clock.set(2024, 3, 5, 8, 59, 58);
    runUntil(9, 0, 5);
    EXPECT_EQ(reminderTexts_, (QStringList{u"First"_s, u"Second"_s}));
    EXPECT_EQ(reminderTimes_, (QStringList{u"09:00:01"_s, u"09:00:02"_s}));
    ASSERT_EQ(p_.alarms.count(), 1);
    EXPECT_EQ(p_.alarm(1).trimmedMessage(), u"Later"_s);
}

TEST_F(Ticker, RemindersWaitWhileTheEditorHoldsThem) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"Held"_s);
    p_.clock.set(2024, 3, 5, 8, 59, 59);
    AlarmClock::Hold hold = p_.alarms.holdReminders();  // the alarm editor is open
    runUntil(9, 3, 0);
    EXPECT_TRUE(views_.reminders.empty());
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    hold.end();
    runUntil(9, 3, 1);
    ASSERT_EQ(reminderTimes_, QStringList{u"09:03:01"_s});
    EXPECT_EQ(reminderTexts_, QStringList{u"Alarm originally set for 9:00:\r\n\r\nHeld"_s});
}

TEST_F(Ticker, RemindersAreHeldWhileAMessageBoxIsOpen) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"Held"_s);
    p_.clock.set(2024, 3, 5, 8, 59, 59);
    {
        const AlarmClock::Hold box = p_.alarms.holdForBox();
        runUntil(9, 0, 30);
        EXPECT_TRUE(views_.reminders.empty());
        EXPECT_TRUE(p_.alarm(1).triggered);
    }
    runUntil(9, 0, 31);
    EXPECT_EQ(reminderTexts_, QStringList{u"Held"_s});
}

TEST_F(Ticker, TicksUnderAnOpenReminderStillCheckButNeverNest) {
    p_.addAlarm(2024, 3, 5, 9, 0, u"Open for two minutes"_s);
    p_.addAlarm(2024, 3, 5, 9, 1, u"Next"_s);
    p_.clock.set(2024, 3, 5, 9, 0, 0);
    tick();
    int nested = 0;
    QObject::connect(&p_.alarms, &AlarmClock::reminderDue,
                     [this] { calls_ << u"before reminder"_s; });
    views_.onReminder = [&](const ReminderRequest& request) {
        // The heartbeat was told first, so its ticks go on underneath.
        EXPECT_EQ(calls_.value(calls_.size() - 1), u"before reminder"_s) << nested;
        reminderTexts_ << request.text;
        if (nested++ > 0) {
            return;
        }
        // The event loop runs while the window waits: ticks go on.
        for (int i = 0; i < 120; ++i) {
            p_.clock.advanceSeconds(1);
            tick();
        }
    };
    p_.clock.set(2024, 3, 5, 9, 0, 1);
    tick();
    EXPECT_EQ(nested, 1);
    EXPECT_TRUE(p_.alarm(1).triggered);  // 09:01 was marked underneath
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    p_.clock.advanceSeconds(1);
    tick();
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(reminderTexts_.last(), u"Alarm originally set for 9:01:\r\n\r\nNext"_s);
}

// Local time is not continuous. The spring change jumps from 00:59:59 to
// 02:00:00, so an alarm at 01:30 never has a second 0 of its own; a clock set
// forward by hand or a resume skips minutes the same way. Such an alarm rings
// once, marked late, at the first check after its minute.
struct ClockJump {
    const char* name;
    QTime before, after;
    QString reminderAt;
};

TEST_F(Ticker, AnAlarmInMinutesTheClockJumpsOverRingsOnceMarkedLate) {
    const ClockJump jumps[] = {
        {"spring change", QTime(0, 59, 59), QTime(2, 0, 0), u"02:00:01"_s},
        {"clock set forward", QTime(1, 10, 30), QTime(1, 45, 5), u"01:45:06"_s},
        {"resume at a second 0", QTime(1, 29, 40), QTime(1, 32, 0), u"01:32:01"_s},
    };
    for (const ClockJump& jump : jumps) {
        // A fresh clock for each: the heartbeat remembers its last tick.
        FakePlatform p;
        RecordingViews views;
        views.watch(p.alarms);
        QStringList times;
        QStringList texts;
        views.onReminder = [&](const ReminderRequest& request) {
            times << p.clock.current.time().toString(u"HH:mm:ss"_s);
            texts << request.text;
        };
        p.addAlarm(2026, 3, 29, 1, 30, u"Skipped hour"_s);
        p.clock.current = QDateTime(QDate(2026, 3, 29), jump.before);
        p.alarms.tick();
        p.clock.current = QDateTime(QDate(2026, 3, 29), jump.after);
        p.alarms.tick();
        while (p.clock.current.time() < QTime(2, 10, 0)) {
            p.clock.advanceSeconds(1);
            p.alarms.tick();
        }
        EXPECT_EQ(times, QStringList{jump.reminderAt}) << jump.name;
        EXPECT_EQ(texts, QStringList{u"Alarm originally set for 1:30:\r\n\r\nSkipped hour"_s})
            << jump.name;
        EXPECT_EQ(p.alarms.count(), 0) << jump.name;
    }
}

// The autumn change repeats 01:00 to 01:59: an alarm in that hour rings in
// the first pass only, and the clock going back is no jump to catch up on.
TEST_F(Ticker, AnAlarmInTheRepeatedHourRingsOnce) {
    p_.addAlarm(2026, 10, 25, 1, 30, u"Once"_s);
    p_.addAlarm(2026, 10, 25, 1, 15, u"Hourly"_s, Repeat::Hourly);
    p_.clock.set(2026, 10, 25, 0, 59, 59);
    runUntil(1, 59, 59);
    p_.clock.set(2026, 10, 25, 0, 59, 59);  // back an hour, as the wall clock goes
    runUntil(2, 0, 30);
    EXPECT_EQ(reminderTimes_, (QStringList{u"01:15:01"_s, u"01:30:01"_s}));
    ASSERT_EQ(p_.alarms.count(), 1);
    EXPECT_EQ(p_.alarm(1).trigger.hour, 2);
    EXPECT_EQ(p_.alarm(1).trigger.minute, 15);
}

// The heartbeat sleeps to the next minute whenever tickHasWork() says no
// tick before then can do anything. Run one morning both ways: the same
// reminders at the same moments, the same due checks, far fewer ticks.
struct MorningRun {
    QStringList reminders;  // "HH:mm:ss text"
    QStringList dueChecks;  // "HH:mm:ss"
    int ticks = 0;
};

MorningRun runMorning(bool sleepWhenIdle) {
    FakePlatform p;
    RecordingViews views;
    views.watch(p.alarms);
    MorningRun run;
    const auto at = [&] { return p.clock.current.time().toString(u"HH:mm:ss"_s); };
    QObject::connect(&p.alarms, &AlarmClock::minuteStarted, [&] { run.dueChecks << at(); });
    views.onReminder = [&](const ReminderRequest& request) {
        run.reminders << at() + u' ' + request.text;
    };
    views.answers = {ReminderAnswer{.snooze = true}};  // the first one is snoozed
    p.addAlarm(2024, 3, 5, 7, 0, u"Missed before the start"_s);
    p.addAlarm(2024, 3, 5, 8, 0, u"Tea"_s);
    p.addAlarm(2024, 3, 5, 8, 0, u"Toast"_s);
    p.addAlarm(2024, 3, 5, 9, 30, u"Train"_s);
    p.addAlarm(2024, 3, 5, 10, 15, u"Hourly"_s, Repeat::Hourly);
    p.clock.set(2024, 3, 5, 7, 59, 30);
    while (p.clock.current.time() < QTime(12, 0)) {
        p.alarms.tick();
        ++run.ticks;
        const int second = p.clock.current.time().second();
        const bool sleep = sleepWhenIdle && !p.alarms.tickHasWork();
        p.clock.advanceSeconds(sleep ? 60 - second : 1);
    }
    return run;
}

TEST(Heartbeat, SleepingUntilTheNextMinuteWhenIdleChangesNoReminderAndNoDueCheck) {
    const MorningRun everySecond = runMorning(false);
    const MorningRun sleeping = runMorning(true);
    ASSERT_GE(everySecond.reminders.size(), 6) << everySecond.reminders.join(u'\n').toStdString();
    EXPECT_EQ(sleeping.reminders, everySecond.reminders);
    EXPECT_EQ(sleeping.dueChecks, everySecond.dueChecks);
    EXPECT_EQ(everySecond.dueChecks.size(), 4 * 60);
    EXPECT_LT(sleeping.ticks * 10, everySecond.ticks) << sleeping.ticks << " ticks";
}

}  // namespace
}  // namespace dorvane::testsupport
