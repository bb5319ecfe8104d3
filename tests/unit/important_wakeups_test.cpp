// SPDX-License-Identifier: GPL-3.0-or-later
// Which alarm wakes the machine from suspend, and when.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "alarm/importantwakeups.h"
#include "support/casenames.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Trigger times are local clock times; a zone an hour east of UTC shows
// that the conversion to the epoch happens.
const QTimeZone kZone(3600);

// Seconds since the epoch of a local time in kZone; 09:00 there is 08:00 UTC.
qint64 epochOfLocal(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kZone).toSecsSinceEpoch();
}

// Records what the program asked of the machine.
class FakeMachine final : public MachineWakeUp {
public:
    // Arming and disarming both count as requests, so a test can tell that an unchanged moment was
    // not sent again.
    void arm(qint64 secondsSinceEpoch) override {
        armedAt = secondsSinceEpoch;
        ++requests;
    }
    void disarm() override {
        armedAt.reset();
        ++requests;
    }
    // Returns whatever the test sets; the last test sets a reason and expects it inside the
    // notice.
    QString unavailableReason() override { return reason; }

    std::optional<qint64> armedAt;
    int requests = 0;
    QString reason;
};

struct MomentCase {
    QString name;
    // Arranges the table (and settings) on a clock reading 2024-03-05 08:00:30.
    std::function<void(FakePlatform&)> arrange;
    // nullopt means the machine must be left unarmed.
    std::optional<qint64> expected;
};

void makeImportant(AlarmRecord& a) {
    a.important = true;
}

// Adds a one-off alarm in March 2024 at the given day and time and marks it important.
void important(FakePlatform& p, int day, int hour, int minute) {
    p.change(p.addAlarm(2024, 3, day, hour, minute), makeImportant);
}

// Each expected moment is one minute before the alarm, except where that minute has already begun.
const std::vector<MomentCase> kMomentCases = {
    {u"no alarms"_s, [](FakePlatform&) {}, std::nullopt},
    {u"ordinary alarms never wake"_s,
     [](FakePlatform& p) {
         p.addAlarm(2024, 3, 5, 9, 0, u"hourly"_s, Repeat::Hourly);
         p.addAlarm(2024, 3, 6, 7, 0);
     },
     std::nullopt},
    {u"a minute before an important alarm"_s, [](FakePlatform& p) { important(p, 5, 9, 0); },
     epochOfLocal(2024, 3, 5, 9, 0) - 60},
    {u"earliest important by time, not table order, past an earlier ordinary"_s,
     [](FakePlatform& p) {
         important(p, 7, 6, 0);
         p.addAlarm(2024, 3, 5, 8, 30);
         important(p, 6, 23, 59);
         important(p, 8, 1, 0);
     },
     epochOfLocal(2024, 3, 6, 23, 59) - 60},
    {u"expired triggered and past important alarms do not count"_s,
     [](FakePlatform& p) {
         p.change(p.addAlarm(2024, 3, 5, 10, 0), [](AlarmRecord& a) {
             a.important = true;
             a.expired = true;
         });
         p.change(p.addAlarm(2024, 3, 5, 11, 0), [](AlarmRecord& a) {
             a.important = true;
             a.triggered = true;
         });
         important(p, 4, 12, 0);
         // At 08:00:30 this alarm's minute has begun, so it counts as due and not as a wake-up.
         important(p, 5, 8, 0);  // this very minute: already due
     },
     std::nullopt},
    {u"within the last minute the alarm minute itself"_s,
     [](FakePlatform& p) { important(p, 5, 8, 1); }, epochOfLocal(2024, 3, 5, 8, 1)},
    {u"a tweaked alarm wakes by its trigger time not its display"_s,
     [](FakePlatform& p) {
         p.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
         // The tweak sets a display time apart from the trigger; the wake-up follows the 02:30
         // trigger on the 6th, not the 21:30 display.
         p.change(p.addAlarm(2024, 3, 6, 2, 30), [](AlarmRecord& a) {
             a.important = true;
             a.tweak = true;
             a.display = {2024, 3, 5, 21, 30};
         });
     },
     epochOfLocal(2024, 3, 6, 2, 30) - 60},
    {u"a repeating important alarm by its next trigger"_s,
     [](FakePlatform& p) {
         p.change(p.addAlarm(2024, 3, 6, 7, 0, u"daily"_s, Repeat::Daily), makeImportant);
     },
     epochOfLocal(2024, 3, 6, 7, 0) - 60},
    {u"across a year end"_s,
     [](FakePlatform& p) { p.change(p.addAlarm(2025, 1, 1, 0, 0), makeImportant); },
     epochOfLocal(2024, 12, 31, 23, 59)},
    {u"setting off"_s,
     [](FakePlatform& p) {
         important(p, 5, 9, 0);
         // "False" turns waking off; the next case shows "True" keeps it on.
         p.settings.put(kSettingsSection, u"WakeForImportant"_s, u"False"_s);
     },
     std::nullopt},
    {u"setting on when written True"_s,
     [](FakePlatform& p) {
         important(p, 5, 9, 0);
         p.settings.put(kSettingsSection, u"WakeForImportant"_s, u"True"_s);
     },
     epochOfLocal(2024, 3, 5, 9, 0) - 60},
};

// Gives gtest a readable name for each case in failure output.
void PrintTo(const MomentCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

class WakeMoment : public ::testing::TestWithParam<MomentCase> {};

TEST_P(WakeMoment, ArmsForTheEarliestImportantAlarm) {
    FakePlatform p;
    // Half a minute into 08:00, which decides the already-due and last-minute cases.
    p.clock.set(2024, 3, 5, 8, 0, 30);
    GetParam().arrange(p);
    FakeMachine machine;
    // Built after arrange, so it sees the settings as arranged.
    ImportantWakeUps wakeUps(p.alarms, p.settings, machine, kZone);
    wakeUps.rearm();
    EXPECT_EQ(machine.armedAt, GetParam().expected);
}

// caseName builds each test's name from its index and description.
INSTANTIATE_TEST_SUITE_P(Table, WakeMoment, ::testing::ValuesIn(kMomentCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// The wake-up follows every change of the alarms by itself.
class FollowsTheTable : public ::testing::Test {
protected:
    FollowsTheTable() {
        p_.clock.set(2024, 3, 5, 8, 0);
        // Every cannotWake text is kept, so the notices can be counted.
        QObject::connect(&wakeUps_, &ImportantWakeUps::cannotWake,
                         [this](const QString& text) { notices_.push_back(text); });
    }
    // An important alarm set as the editor sets it, saved.
    void addImportant(int day, int hour, int minute) {
        AlarmRecord alarm;
        alarm.trigger = {2024, 3, day, hour, minute};
        alarm.display = alarm.trigger;
        alarm.message = u"Flight"_s;
        alarm.important = true;
        // Adding through the table rearms the wake-up by itself; the tests never call rearm after
        // it.
        ASSERT_TRUE(p_.alarms.add(alarm).isDone());
    }
    FakePlatform p_;
    FakeMachine machine_;
    std::vector<QString> notices_;
    // Declared last, so the members it takes references to are built first.
    ImportantWakeUps wakeUps_{p_.alarms, p_.settings, machine_, kZone};
};

TEST_F(FollowsTheTable, SaveDeferAndDeleteMoveIt) {
    addImportant(5, 9, 0);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);

    // After this deferral the wake-up moves from the 5th to 09:00 on the 6th.
    ASSERT_TRUE(p_.alarms.defer(1, 0, 1).isDone());
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 9, 0) - 60);

    addImportant(5, 18, 15);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 18, 15) - 60);

    // Removing the 18:15 alarm brings back the deferred one; removing that too leaves nothing, and
    // the machine is disarmed.
    ASSERT_TRUE(p_.alarms.remove(2).isDone());
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 9, 0) - 60);
    ASSERT_TRUE(p_.alarms.remove(1).isDone());
    EXPECT_EQ(machine_.armedAt, std::nullopt);
    EXPECT_TRUE(notices_.empty());
}

TEST_F(FollowsTheTable, AcceptedRepeatMovesToTheNextOne) {
    // Five seconds past the daily alarm, which has already triggered.
    p_.clock.set(2024, 3, 5, 7, 0, 5);
    p_.change(p_.addAlarm(2024, 3, 5, 7, 0, u"daily"_s, Repeat::Daily), [](AlarmRecord& a) {
        a.important = true;
        a.triggered = true;
    });
    // Accepting the repeat moves the trigger a day on, and the wake-up with it.
    ASSERT_TRUE(p_.alarms.advanceRepeat(1).isDone());
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 7, 0) - 60);
}

TEST_F(FollowsTheTable, DeclinedReviewLeavesExpiredAlarmsOut) {
    p_.change(p_.addAlarm(2024, 3, 5, 7, 0), makeImportant);
    p_.change(p_.addAlarm(2024, 3, 5, 9, 0), makeImportant);
    wakeUps_.rearm();
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
    // Declined at once, the review marks the missed alarm expired; the
    // later one still wakes the machine, and nothing was saved meanwhile.
    p_.change(1, [](AlarmRecord& a) { a.triggered = true; });
    p_.alarms.reviewMissed(1);
    EXPECT_TRUE(p_.alarm(1).expired);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
    EXPECT_EQ(p_.settings.commits, 0);
}

TEST_F(FollowsTheTable, SettingTurnsItOffAndOnAndIsStored) {
    p_.change(p_.addAlarm(2024, 3, 5, 9, 0), makeImportant);
    wakeUps_.rearm();
    ASSERT_TRUE(machine_.armedAt.has_value());
    // Off is stored as "False" and disarms; on again stores "True" and rearms for the same alarm.
    EXPECT_TRUE(wakeUps_.setEnabled(false));
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"WakeForImportant"_s), u"False"_s);
    EXPECT_EQ(machine_.armedAt, std::nullopt);
    EXPECT_TRUE(wakeUps_.setEnabled(true));
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"WakeForImportant"_s), u"True"_s);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
}

TEST_F(FollowsTheTable, SettingThatCannotBeSavedLeavesTheWakeUpAsItWas) {
    p_.change(p_.addAlarm(2024, 3, 5, 9, 0), makeImportant);
    wakeUps_.rearm();
    // Commits fail, so the setting cannot be stored.
    p_.settings.failCommits = true;
    QString error;
    // The call returns false with an error text and keeps both the enabled state and the armed
    // moment.
    EXPECT_FALSE(wakeUps_.setEnabled(false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(wakeUps_.enabled());
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
}

TEST_F(FollowsTheTable, UnchangedMomentIsNotSentAgainUnlessForced) {
    p_.change(p_.addAlarm(2024, 3, 5, 9, 0), makeImportant);
    wakeUps_.rearm();
    // The same moment a second time sends nothing.
    wakeUps_.rearm();
    EXPECT_EQ(machine_.requests, 1);
    // Forcing sends it again.
    wakeUps_.rearm(true);
    EXPECT_EQ(machine_.requests, 2);
}

TEST_F(FollowsTheTable, WithoutAWayToWakeTheUserIsToldOnceWhenItMatters) {
    machine_.reason = u"no capability"_s;
    AlarmRecord ordinary;
    ordinary.trigger = {2024, 3, 5, 9, 0};
    ordinary.display = ordinary.trigger;
    ordinary.message = u"Coffee"_s;
    ASSERT_TRUE(p_.alarms.add(ordinary).isDone());
    // With the reason set, an ordinary alarm alone brings no notice.
    EXPECT_TRUE(notices_.empty()) << "an ordinary alarm needs no wake-up";
    ordinary.important = true;
    // Making it important and then adding a second important alarm gives exactly one notice,
    // naming the reason and the setting.
    ASSERT_TRUE(p_.alarms.edit(1, ordinary).isDone());
    addImportant(6, 9, 0);
    ASSERT_EQ(notices_.size(), 1U);
    EXPECT_TRUE(notices_[0].contains(u"no capability"_s));
    EXPECT_TRUE(notices_[0].contains(u"Wake for important alarms"_s));
}

}  // namespace
}  // namespace dorvane::testsupport
