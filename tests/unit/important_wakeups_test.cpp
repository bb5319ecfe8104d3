// SPDX-License-Identifier: GPL-3.0-or-later
// Which alarm wakes the machine from suspend, and when.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "alarm/alarmactions.h"
#include "alarm/alarmstore.h"
#include "alarm/deferral.h"
#include "alarm/importantwakeups.h"
#include "alarm/missedalarms.h"
#include "support/casenames.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Trigger times are local clock times; a zone an hour east of UTC shows
// that the conversion to the epoch happens.
const QTimeZone kZone(3600);

qint64 epochOfLocal(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kZone).toSecsSinceEpoch();
}

// Records what the program asked of the machine.
class FakeMachine final : public MachineWakeUp {
public:
    void arm(qint64 secondsSinceEpoch) override {
        armedAt = secondsSinceEpoch;
        ++requests;
    }
    void disarm() override {
        armedAt.reset();
        ++requests;
    }
    QString unavailableReason() override { return reason; }

    std::optional<qint64> armedAt;
    int requests = 0;
    QString reason;
};

struct MomentCase {
    QString name;
    // Arranges the table (and settings) on a clock reading 2024-03-05 08:00:30.
    std::function<void(FakePlatform&)> arrange;
    std::optional<qint64> expected;
};

void important(FakePlatform& p, int day, int hour, int minute) {
    p.addAlarm(2024, 3, day, hour, minute).important = true;
}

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
         p.addAlarm(2024, 3, 5, 10, 0).important = true;
         p.world.table().at(1).expired = true;
         p.addAlarm(2024, 3, 5, 11, 0).important = true;
         p.world.table().at(2).triggered = true;
         important(p, 4, 12, 0);
         important(p, 5, 8, 0);  // this very minute: already due
     },
     std::nullopt},
    {u"within the last minute the alarm minute itself"_s,
     [](FakePlatform& p) { important(p, 5, 8, 1); }, epochOfLocal(2024, 3, 5, 8, 1)},
    {u"a tweaked alarm wakes by its trigger time not its display"_s,
     [](FakePlatform& p) {
         p.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
         AlarmRecord& a = p.addAlarm(2024, 3, 6, 2, 30);
         a.important = true;
         a.tweak = true;
         a.display = {2024, 3, 5, 21, 30};
     },
     epochOfLocal(2024, 3, 6, 2, 30) - 60},
    {u"a repeating important alarm by its next trigger"_s,
     [](FakePlatform& p) {
         p.addAlarm(2024, 3, 6, 7, 0, u"daily"_s, Repeat::Daily).important = true;
     },
     epochOfLocal(2024, 3, 6, 7, 0) - 60},
    {u"across a year end"_s, [](FakePlatform& p) { p.addAlarm(2025, 1, 1, 0, 0).important = true; },
     epochOfLocal(2024, 12, 31, 23, 59)},
    {u"setting off"_s,
     [](FakePlatform& p) {
         important(p, 5, 9, 0);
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

void PrintTo(const MomentCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

class WakeMoment : public ::testing::TestWithParam<MomentCase> {};

TEST_P(WakeMoment, ArmsForTheEarliestImportantAlarm) {
    FakePlatform p;
    p.clock.set(2024, 3, 5, 8, 0, 30);
    GetParam().arrange(p);
    FakeMachine machine;
    ImportantWakeUps wakeUps(p.world, machine, {}, kZone);
    wakeUps.rearm();
    EXPECT_EQ(machine.armedAt, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WakeMoment, ::testing::ValuesIn(kMomentCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// The wake-up follows every change of the table, through the world's
// watcher as the program wires it.
class FollowsTheTable : public ::testing::Test {
protected:
    FollowsTheTable() {
        p_.clock.set(2024, 3, 5, 8, 0);
        p_.world.setTableWatcher([this] { wakeUps_.rearm(); });
    }
    FakePlatform p_;
    FakeMachine machine_;
    std::vector<QString> notices_;
    ImportantWakeUps wakeUps_{p_.world, machine_,
                              [this](const QString& text) { notices_.push_back(text); }, kZone};
};

TEST_F(FollowsTheTable, SaveDeferAndDeleteMoveIt) {
    p_.addAlarm(2024, 3, 5, 9, 0).important = true;
    saveAlarms(p_.world);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);

    deferAlarm(p_.world, 1, 0, 1, false);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 9, 0) - 60);

    p_.addAlarm(2024, 3, 5, 18, 15).important = true;
    saveAlarms(p_.world);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 18, 15) - 60);

    deleteAlarm(p_.world, 2, true);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 9, 0) - 60);
    deleteAlarm(p_.world, 1, true);
    EXPECT_EQ(machine_.armedAt, std::nullopt);
    EXPECT_TRUE(notices_.empty());
}

TEST_F(FollowsTheTable, AcceptedRepeatMovesToTheNextOne) {
    p_.clock.set(2024, 3, 5, 7, 0, 5);
    p_.addAlarm(2024, 3, 5, 7, 0, u"daily"_s, Repeat::Daily).important = true;
    p_.world.table().at(1).triggered = true;
    autoDefer(p_.world, 1);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 6, 7, 0) - 60);
}

TEST_F(FollowsTheTable, DeclinedReviewLeavesExpiredAlarmsOut) {
    p_.addAlarm(2024, 3, 5, 7, 0).important = true;
    p_.addAlarm(2024, 3, 5, 9, 0).important = true;
    wakeUps_.rearm();
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
    // Declined at once, the review marks the missed alarm expired; the
    // later one still wakes the machine, and nothing was saved meanwhile.
    p_.world.table().at(1).triggered = true;
    reviewMissed(p_.world, 1);
    EXPECT_TRUE(p_.world.table().at(1).expired);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
}

TEST_F(FollowsTheTable, SettingTurnsItOffAndOnAndIsStored) {
    p_.addAlarm(2024, 3, 5, 9, 0).important = true;
    wakeUps_.rearm();
    ASSERT_TRUE(machine_.armedAt.has_value());
    EXPECT_TRUE(wakeUps_.setEnabled(false));
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"WakeForImportant"_s), u"False"_s);
    EXPECT_EQ(machine_.armedAt, std::nullopt);
    EXPECT_TRUE(wakeUps_.setEnabled(true));
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"WakeForImportant"_s), u"True"_s);
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
}

TEST_F(FollowsTheTable, SettingThatCannotBeSavedLeavesTheWakeUpAsItWas) {
    p_.addAlarm(2024, 3, 5, 9, 0).important = true;
    wakeUps_.rearm();
    p_.settings.failCommits = true;
    QString error;
    EXPECT_FALSE(wakeUps_.setEnabled(false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(wakeUps_.enabled());
    EXPECT_EQ(machine_.armedAt, epochOfLocal(2024, 3, 5, 9, 0) - 60);
}

TEST_F(FollowsTheTable, UnchangedMomentIsNotSentAgainUnlessForced) {
    p_.addAlarm(2024, 3, 5, 9, 0).important = true;
    wakeUps_.rearm();
    wakeUps_.rearm();
    EXPECT_EQ(machine_.requests, 1);
    wakeUps_.rearm(true);
    EXPECT_EQ(machine_.requests, 2);
}

TEST_F(FollowsTheTable, WithoutAWayToWakeTheUserIsToldOnceWhenItMatters) {
    machine_.reason = u"no capability"_s;
    p_.addAlarm(2024, 3, 5, 9, 0);
    saveAlarms(p_.world);
    EXPECT_TRUE(notices_.empty()) << "an ordinary alarm needs no wake-up";
    p_.world.table().at(1).important = true;
    saveAlarms(p_.world);
    p_.addAlarm(2024, 3, 6, 9, 0).important = true;
    saveAlarms(p_.world);
    ASSERT_EQ(notices_.size(), 1U);
    EXPECT_TRUE(notices_[0].contains(u"no capability"_s));
    EXPECT_TRUE(notices_[0].contains(u"Wake for important alarms"_s));
}

}  // namespace
}  // namespace dorvane::testsupport
