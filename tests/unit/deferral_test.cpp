// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar arithmetic and deferral.

#include <gtest/gtest.h>

#include "alarm/alarmfile.h"
#include "alarm/alarmtree.h"
#include "alarm/deferral.h"
#include "alarm/timezonetweak.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// A moment to the minute, as year, month, day, hour and minute, from which the test cases state
// their times; it carries no seconds.
struct When {
    int year, month, day, hour, minute;
};

// Formats a When with formatStoredTime, the same formatter triggerOf and displayOf use, so every
// time check compares stored text such as "2024/03/05-11:00" and a mismatch reads plainly in the
// failure.
QString stored(const When& w) {
    return formatStoredTime({w.year, w.month, w.day, w.hour, w.minute});
}

// The alarm's trigger time in stored form; with a time-zone tweak in force it stays the local time
// while the display moves.
QString triggerOf(const AlarmRecord& a) {
    return formatStoredTime(a.trigger);
}
// The time shown for the alarm, equal to the trigger unless a tweak is both read from settings and
// set on the alarm, as the tweak tests show.
QString displayOf(const AlarmRecord& a) {
    return formatStoredTime(a.display);
}

// Fixture for deferral tests: gtest builds a fresh one per test, holding a FakePlatform with its
// clock, settings, dialogs, shutdown and alarm table, and RecordingViews counting notices, changes
// and list rebuilds.
class Deferral : public ::testing::Test {
protected:
    // Watching in the constructor, before any alarm is added, lets views_ record every change,
    // notice and list rebuild that a test causes.
    Deferral() { views_.watch(p_.alarms); }
    // Adds an alarm with the text "Dentist" and returns its index; the first alarm in a fresh
    // table is index 1, which the tests address throughout.
    int add(const When& w, Repeat repeat = Repeat::None) {
        return p_.addAlarm(w.year, w.month, w.day, w.hour, w.minute, u"Dentist"_s, repeat);
    }
    // Defers alarm index and expects the change to be stored.
    void defer(int index, int minutes, int days) {
        // The outcome's text is streamed into the failure message so a refused deferral shows its
        // reason.
        const ChangeOutcome outcome = p_.alarms.defer(index, minutes, days);
        EXPECT_EQ(outcome.result(), ChangeOutcome::Result::Done) << outcome.text().toStdString();
    }
    // Advances a repeating alarm to its next time to come and expects Done, showing the refusal
    // text on failure.
    void advanceRepeat(int index) {
        const ChangeOutcome outcome = p_.alarms.advanceRepeat(index);
        EXPECT_EQ(outcome.result(), ChangeOutcome::Result::Done) << outcome.text().toStdString();
    }
    // Writes the table as it stands, as an earlier change would have.
    void saveFixture() { ASSERT_TRUE(AlarmFile(p_.settings).save(p_.alarms.alarms()).isEmpty()); }
    // Reads the time as committed to settings rather than from the record in memory, so a test can
    // tell a saved change from one made only in the table.
    QString storedTime(int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + u"Time"_s);
    }
    FakePlatform p_;
    RecordingViews views_;
};

// One deferral: the alarm's start time, the minutes and days passed to defer, and the expected
// time afterwards.
struct DeferCase {
    const char* name;
    When from;
    int minutes;
    int days;
    When to;
};

// Runs the deferral fixture once for each DeferCase.
class DeferralTable : public Deferral, public ::testing::WithParamInterface<DeferCase> {};

// Checks that one deferral with no tweak moves trigger and display alike, commits once, gives
// exactly one notice and never calls shutdown.
TEST_P(DeferralTable, MovesTheTriggerTimeAndSavesIt) {
    const DeferCase& c = GetParam();
    add(c.from);
    defer(1, c.minutes, c.days);
    const AlarmRecord& a = p_.alarm(1);
    EXPECT_EQ(triggerOf(a), stored(c.to));
    EXPECT_EQ(displayOf(a), stored(c.to));
    EXPECT_EQ(storedTime(), stored(c.to));
    // The deferral must reach settings in a single commit.
    EXPECT_EQ(p_.settings.commits, 1);
    ASSERT_EQ(views_.notices.size(), 1);
    // The notice must match deferralNotice for the clock's tweak and the record as it stands after
    // the deferral.
    EXPECT_EQ(views_.notices[0], deferralNotice(p_.alarms.tweak(), a));
    EXPECT_EQ(p_.shutdown.calls, 0);
}

// The day counts act as menu commands, not plain days: 1, 2, 7 and 14 add days, while 28, 84, 168
// and 365 move the calendar by one, three, six and twelve months, letting a day past the month's
// end roll over, so 31 January plus 28 gives 3 March in 2023 and 2 March in 2024, and 31 August
// plus 168 is 31 February 2025, that is 3 March. Another count, such as 20, leaves the time
// unchanged, yet a save and a notice are still expected.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, DeferralTable,
    ::testing::Values(
        DeferCase{"FiveMinutesPastMidnight", {2024, 3, 5, 23, 58}, 5, 0, {2024, 3, 6, 0, 3}},
        DeferCase{"HourPastNewYear", {2023, 12, 31, 23, 30}, 60, 0, {2024, 1, 1, 0, 30}},
        DeferCase{"FifteenMinutes", {2024, 3, 5, 10, 50}, 15, 0, {2024, 3, 5, 11, 5}},
        DeferCase{"HalfAnHour", {2024, 3, 5, 10, 45}, 30, 0, {2024, 3, 5, 11, 15}},
        DeferCase{"TwoHoursPastMidnight", {2024, 3, 5, 22, 30}, 120, 0, {2024, 3, 6, 0, 30}},
        DeferCase{"SixHoursKeepsMinute", {2024, 3, 5, 10, 20}, 360, 0, {2024, 3, 5, 16, 20}},
        DeferCase{"DayPastMonthEnd", {2024, 4, 30, 7, 0}, 0, 1, {2024, 5, 1, 7, 0}},
        DeferCase{"TwoDays", {2024, 3, 5, 7, 0}, 0, 2, {2024, 3, 7, 7, 0}},
        DeferCase{"WeekPastLeapDay", {2024, 2, 25, 7, 0}, 0, 7, {2024, 3, 3, 7, 0}},
        DeferCase{"FortnightPastNewYear", {2024, 12, 30, 7, 0}, 0, 14, {2025, 1, 13, 7, 0}},
        DeferCase{"MonthFrom31January", {2023, 1, 31, 7, 0}, 0, 28, {2023, 3, 3, 7, 0}},
        DeferCase{"MonthFrom31JanuaryLeap", {2024, 1, 31, 7, 0}, 0, 28, {2024, 3, 2, 7, 0}},
        DeferCase{"MonthFromDecember", {2024, 12, 15, 7, 0}, 0, 28, {2025, 1, 15, 7, 0}},
        DeferCase{"ThreeMonthsFrom31August", {2024, 8, 31, 7, 0}, 0, 84, {2024, 12, 1, 7, 0}},
        DeferCase{"SixMonthsFrom31August", {2024, 8, 31, 7, 0}, 0, 168, {2025, 3, 3, 7, 0}},
        DeferCase{"YearFromLeapDay", {2024, 2, 29, 7, 0}, 0, 365, {2025, 3, 1, 7, 0}},
        DeferCase{"YearInto2100", {2099, 6, 15, 7, 0}, 0, 365, {2100, 6, 15, 7, 0}},
        DeferCase{"OtherDayCountChangesNothing", {2024, 3, 5, 7, 0}, 0, 20, {2024, 3, 5, 7, 0}}),
    [](const ::testing::TestParamInfo<DeferCase>& info) { return std::string(info.param.name); });

// One weekday deferral: the clock, a negative day count from -1 for Monday to -7 for Sunday, and
// the expected result.
struct WeekdayCase {
    const char* name;
    When today;  // the clock
    int days;
    When to;
};

class WeekdayTable : public Deferral, public ::testing::WithParamInterface<WeekdayCase> {};

// The date comes from the clock and the hour and minute from the alarm: on Monday 4 March, -2 for
// Tuesday gives 5 March at 06:45. The weekday of today goes a week ahead even when the alarm's
// hour is still to come, as Sunday at 01:00 with -7 gives 17 March, not 10 March.
TEST_P(WeekdayTable, MovesToTheNextWeekdayKeepingHourAndMinute) {
    const WeekdayCase& c = GetParam();
    // The clock is set before the deferral because weekday commands count from today.
    p_.clock.set(c.today.year, c.today.month, c.today.day, c.today.hour, c.today.minute);
    add({2019, 7, 15, 6, 45});  // its former date does not matter
    defer(1, 0, c.days);
    EXPECT_EQ(triggerOf(p_.alarm(1)), stored(c.to));
    EXPECT_EQ(storedTime(), stored(c.to));
}

// 4 March 2024 is a Monday; 29 February 2024 a Thursday; 28 December 2024 a Saturday.
INSTANTIATE_TEST_SUITE_P(
    EveryWeekday, WeekdayTable,
    ::testing::Values(
        WeekdayCase{"MondayOnMondayIsAWeekAhead", {2024, 3, 4, 10, 0}, -1, {2024, 3, 11, 6, 45}},
        WeekdayCase{"TuesdayOnMondayIsTomorrow", {2024, 3, 4, 10, 0}, -2, {2024, 3, 5, 6, 45}},
        WeekdayCase{"WednesdayOnMonday", {2024, 3, 4, 10, 0}, -3, {2024, 3, 6, 6, 45}},
        WeekdayCase{"ThursdayOnMonday", {2024, 3, 4, 10, 0}, -4, {2024, 3, 7, 6, 45}},
        WeekdayCase{"FridayOnMonday", {2024, 3, 4, 10, 0}, -5, {2024, 3, 8, 6, 45}},
        WeekdayCase{"SaturdayOnMonday", {2024, 3, 4, 10, 0}, -6, {2024, 3, 9, 6, 45}},
        WeekdayCase{"SundayOnMonday", {2024, 3, 4, 10, 0}, -7, {2024, 3, 10, 6, 45}},
        WeekdayCase{"SundayOnSundayIsAWeekAhead", {2024, 3, 10, 1, 0}, -7, {2024, 3, 17, 6, 45}},
        WeekdayCase{"MondayFromLeapDay", {2024, 2, 29, 10, 0}, -1, {2024, 3, 4, 6, 45}},
        WeekdayCase{
            "ThursdayFromLeapDayIsAWeekAhead", {2024, 2, 29, 10, 0}, -4, {2024, 3, 7, 6, 45}},
        WeekdayCase{"MondayAcrossNewYear", {2024, 12, 28, 10, 0}, -1, {2024, 12, 30, 6, 45}},
        WeekdayCase{"FridayAcrossNewYear", {2024, 12, 28, 10, 0}, -5, {2025, 1, 3, 6, 45}}),
    [](const ::testing::TestParamInfo<WeekdayCase>& info) { return std::string(info.param.name); });

// Runs every entry of kDeferralCommands on an alarm due Tuesday 5 March at 08:00 with the clock on
// Monday 4 March. The expected list holds fourteen fixed steps, from five minutes up to a year (5
// March 2025), then seven weekday results from Monday 11 March through Sunday 10 March; Tuesday
// gives 5 March 08:00 again, the alarm's own time.
TEST_F(Deferral, EveryMenuCommandDefersTheSelectedAlarmWithNotice) {
    p_.clock.set(2024, 3, 4, 10, 0);  // a Monday
    const std::vector<When> expected = {
        {2024, 3, 5, 8, 5},  {2024, 3, 5, 8, 15}, {2024, 3, 5, 8, 30}, {2024, 3, 5, 9, 0},
        {2024, 3, 5, 10, 0}, {2024, 3, 5, 14, 0}, {2024, 3, 6, 8, 0},  {2024, 3, 7, 8, 0},
        {2024, 3, 12, 8, 0}, {2024, 3, 19, 8, 0}, {2024, 4, 5, 8, 0},  {2024, 6, 5, 8, 0},
        {2024, 9, 5, 8, 0},  {2025, 3, 5, 8, 0},  {2024, 3, 11, 8, 0}, {2024, 3, 5, 8, 0},
        {2024, 3, 6, 8, 0},  {2024, 3, 7, 8, 0},  {2024, 3, 8, 8, 0},  {2024, 3, 9, 8, 0},
        {2024, 3, 10, 8, 0}};
    // A command added to or removed from kDeferralCommands without a matching expected time stops
    // the test here instead of indexing past the list.
    ASSERT_EQ(expected.size(), kDeferralCommands.size());
    for (size_t i = 0; i < kDeferralCommands.size(); ++i) {
        const DeferralCommand& command = kDeferralCommands[i];
        // Adopting an empty table before each command resets the numbering, so the alarm added
        // next is again alarm 1 and each command starts from 5 March 08:00 rather than from the
        // previous command's result.
        p_.alarms.adopt({});
        // Clearing notices lets the count below check exactly one per command.
        views_.notices.clear();
        // Triggered and important are set first so the checks below can show the deferral leaves
        // both flags alone.
        p_.change(add({2024, 3, 5, 8, 0}), [](AlarmRecord& a) {
            a.triggered = true;
            a.important = true;
        });
        // The index is derived from the node id "alarm_1", as for an alarm selected in the tree;
        // it must resolve to the alarm just added.
        defer(alarmIndexFromNodeId(u"alarm_1"_s), command.minutes, command.days);
        const AlarmRecord& after = p_.alarm(1);
        EXPECT_EQ(triggerOf(after), stored(expected[i])) << command.name;
        EXPECT_EQ(views_.notices.size(), 1) << command.name;
        // A deferral from the menu touches no flag.
        EXPECT_TRUE(after.triggered) << command.name;
        EXPECT_TRUE(after.important) << command.name;
        EXPECT_FALSE(after.expired) << command.name;
    }
}

// The notice gives the date and a comma, a CR-LF line break, then "at" and the time; five minutes
// after 09:00 gives 09:05.
TEST_F(Deferral, NoticeGivesTheTriggerTimeOnTwoLines) {
    add({2024, 3, 5, 9, 0});
    defer(1, 5, 0);
    ASSERT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(views_.notices[0], u"Alarm deferred until 2024/03/05,\r\nat 09:05"_s);
}

// The tree is rebuilt after a deferral only while the list is shown: with listShown false the
// count stays 0, and once it is set the next deferral rebuilds exactly once.
TEST_F(Deferral, RebuildsTheListOnlyWhenItIsVisible) {
    add({2024, 3, 5, 9, 0});
    defer(1, 5, 0);
    EXPECT_EQ(views_.treeBuilds, 0);
    views_.listShown = true;
    defer(1, 5, 0);
    EXPECT_EQ(views_.treeBuilds, 1);
}

// With the tweak read, the trigger stays in local time and the display is shifted five hours
// earlier: 01:30 plus an hour is 02:30 on 1 March 2023, shown at 21:30 on 28 February since 2023
// is not a leap year. The display is saved under its own key, and the notice gives the local
// trigger time with "(local time)..." after it.
TEST_F(Deferral, TweakedAlarmGetsShiftedDisplayAndLocalTimeNotice) {
    // The setting is stored first and then read with readTweak, so the alarm clock holds the tweak
    // before the alarm is deferred.
    p_.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
    p_.alarms.readTweak();
    p_.change(add({2023, 3, 1, 1, 30}), [](AlarmRecord& a) { a.tweak = true; });
    defer(1, 60, 0);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2023/03/01-02:30"_s);
    EXPECT_EQ(displayOf(p_.alarm(1)), u"2023/02/28-21:30"_s);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, u"Alarm 001 Disp"_s), u"2023/02/28-21:30"_s);
    ASSERT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(views_.notices[0], u"Alarm deferred until 2023/03/01,\r\nat 02:30 (local time)..."_s);
}

// The alarm's tweak flag alone shifts nothing: with no tweak setting read, display equals trigger
// and the notice has no local-time suffix.
TEST_F(Deferral, TweakFlagWithoutSettingLeavesDisplayEqual) {
    p_.change(add({2023, 3, 1, 1, 30}), [](AlarmRecord& a) { a.tweak = true; });
    defer(1, 60, 0);
    EXPECT_EQ(displayOf(p_.alarm(1)), u"2023/03/01-02:30"_s);
    EXPECT_EQ(views_.notices[0], u"Alarm deferred until 2023/03/01,\r\nat 02:30"_s);
}

// Deferring 15 June 2100 by a year would pass 2100, which must abort: the platform's shutdown
// throws ShutdownCalled after a Stop message box, and nothing changes. saveFixture writes the
// alarm first so the stored time can be shown to survive, and the commit and change counts are
// taken after that save.
TEST_F(Deferral, PastYear2100MustAbortAndKeepsTheStoredTime) {
    add({2100, 6, 15, 7, 0});
    saveFixture();
    const int commits = p_.settings.commits;
    const int changes = views_.changes;
    // The cast discards the outcome the call would return; the call must throw instead.
    EXPECT_THROW(static_cast<void>(p_.alarms.defer(1, 0, 365)), ShutdownCalled);
    EXPECT_EQ(p_.shutdown.calls, 1);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    const FakeDialogs::Shown& box = p_.dialogs.shown[0];
    EXPECT_EQ(box.box.text,
              u"MustAbort: Alarm date is later than 2100, can't do it!\r\n\r\n"
              u"If you see this message, please email me and tell me what you did...\r\n"
              u"\tsupport@dorvane.example"_s);
    EXPECT_EQ(box.box.icon, MessageIcon::Stop);
    EXPECT_TRUE(box.inMessageBox);
    // No commit beyond the fixture's save, so nothing of the aborted deferral is written.
    EXPECT_EQ(p_.settings.commits, commits);
    EXPECT_EQ(storedTime(), u"2100/06/15-07:00"_s);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2100/06/15-07:00"_s);
    EXPECT_TRUE(views_.notices.isEmpty());
    EXPECT_EQ(views_.changes, changes);
}

// Here the shutdown returns instead of throwing, so defer itself must stop: 23:58 on 31 December
// 2100 plus five minutes would be 00:03 on 1 January 2101, and the call must return Refused after
// one shutdown call, with nothing committed, the record unchanged, no notice and no change
// reported.
TEST_F(Deferral, ShutdownThatReturnsStillStoresNothing) {
    // A shutdown already under way returns; the deferral must then stop.
    struct ReturningShutdown final : Shutdown {
        void shutDown() override { ++calls; }
        int calls = 0;
    } returning;
    // A separate alarm clock shares the fixture's clock, settings and dialogs but uses the
    // returning shutdown, and is watched so its notices and changes are recorded.
    AlarmClock alarms(AlarmServices{p_.clock, p_.settings, p_.dialogs, returning});
    views_.watch(alarms);
    // The record is built directly, with display equal to trigger, and adopted as the whole table,
    // so it becomes alarm 1 with no commit to settings beforehand.
    AlarmRecord a;
    a.trigger = {2100, 12, 31, 23, 58};
    a.display = a.trigger;
    AlarmTable table;
    table.append(a);
    alarms.adopt(table);
    // Zeroed after adopt so only changes caused by the deferral would be counted.
    views_.changes = 0;
    const ChangeOutcome outcome = alarms.defer(1, 5, 0);
    EXPECT_EQ(outcome.result(), ChangeOutcome::Result::Refused);
    EXPECT_EQ(returning.calls, 1);
    EXPECT_EQ(p_.settings.commits, 0);
    EXPECT_EQ(triggerOf(alarms.alarm(1)), u"2100/12/31-23:58"_s);
    EXPECT_TRUE(views_.notices.isEmpty());
    EXPECT_EQ(views_.changes, 0);
}

// Minute 75 is stored as given; a deferral of zero minutes and zero days still carries it into
// range, 23:75 on 31 March becoming 00:15 on 1 April, and saves the result.
TEST_F(Deferral, DeferByNothingCarriesWhatIsInTheTable) {
    add({2024, 3, 31, 23, 75});
    defer(1, 0, 0);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2024/04/01-00:15"_s);
    EXPECT_EQ(storedTime(), u"2024/04/01-00:15"_s);
}

// Advancing a repeating alarm

TEST_F(Deferral, HourlyRemindedInItsMinuteAdvancesOnce) {
    // The clock is thirty seconds into the alarm's own minute; advancing takes one hourly step, to
    // 11:00, and clears triggered.
    p_.clock.set(2024, 3, 5, 10, 0, 30);
    p_.change(add({2024, 3, 5, 10, 0}, Repeat::Hourly), [](AlarmRecord& a) { a.triggered = true; });
    advanceRepeat(1);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2024/03/05-11:00"_s);
    EXPECT_FALSE(p_.alarm(1).triggered);
    EXPECT_EQ(storedTime(), u"2024/03/05-11:00"_s);
    // The options entry is saved along with the time after the advance.
    EXPECT_EQ(p_.settings.get(kAlarmsSection, u"Alarm 001 Options"_s), u"FFFXX!1!1"_s);
    ASSERT_EQ(views_.notices.size(), 1);
    // The notice for an advance reads the same as one for a deferral.
    EXPECT_EQ(views_.notices[0], u"Alarm deferred until 2024/03/05,\r\nat 11:00"_s);
}

// Hourly steps from 10:00 stop at the first time after the clock: 11:00 and 12:00 are not after
// 12:30, so the alarm lands on 13:00, with one commit and one notice however many steps were
// taken.
TEST_F(Deferral, HourlyDealtWithLateAdvancesPastThePresent) {
    p_.clock.set(2024, 3, 5, 12, 30);
    add({2024, 3, 5, 10, 0}, Repeat::Hourly);
    advanceRepeat(1);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2024/03/05-13:00"_s);
    EXPECT_EQ(p_.settings.commits, 1);
    EXPECT_EQ(views_.notices.size(), 1);
}

// From 08:00 on 5 March 2023 to 08:00 on 5 March 2024 is 366 days, 8784 hours, because of 29
// February 2024; one more step passes 08:30 and gives 09:00. All 8785 steps end in one commit, one
// notice and, with the list shown, one tree rebuild, and triggered is cleared.
TEST_F(Deferral, HourlyMissedForAYearIsSavedOnceWithOneNotice) {
    p_.clock.set(2024, 3, 5, 8, 30);
    p_.change(add({2023, 3, 5, 8, 0}, Repeat::Hourly), [](AlarmRecord& a) { a.triggered = true; });
    views_.listShown = true;
    advanceRepeat(1);
    const AlarmRecord& a = p_.alarm(1);
    EXPECT_EQ(triggerOf(a), u"2024/03/05-09:00"_s);
    EXPECT_EQ(displayOf(a), u"2024/03/05-09:00"_s);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(p_.settings.commits, 1);
    EXPECT_EQ(storedTime(), u"2024/03/05-09:00"_s);
    EXPECT_EQ(views_.treeBuilds, 1);
    ASSERT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(views_.notices[0], u"Alarm deferred until 2024/03/05,\r\nat 09:00"_s);
}

// One advance: the repeat, the alarm's time, and the first time after the clock, which the test
// fixes at 09:00 on 5 March 2024.
struct RepeatCase {
    const char* name;
    Repeat repeat;
    When from;
    When to;
};

class AdvanceRepeatTable : public Deferral, public ::testing::WithParamInterface<RepeatCase> {};

// A time equal to the clock is not in the future: hourly from 09:00 gives 10:00, and weekly from
// 27 February reaches 5 March 09:00 and goes on to 12 March.
TEST_P(AdvanceRepeatTable, AdvancesByTheRepeatUntilTheFuture) {
    const RepeatCase& c = GetParam();
    p_.clock.set(2024, 3, 5, 9, 0);
    add(c.from, c.repeat);
    advanceRepeat(1);
    EXPECT_EQ(triggerOf(p_.alarm(1)), stored(c.to));
    EXPECT_EQ(p_.settings.commits, 1);
}

// Each step runs from the date the last one landed on: monthly from 31 January reaches 31
// February, rolled to 2 March in this leap year, then 2 April; quarterly from 30 November 2023
// reaches 1 March 2024, then 1 June. Yearly from 5 March 2023 passes 5 March 2024 09:00, equal to
// the clock, and lands in 2025.
INSTANTIATE_TEST_SUITE_P(
    EveryRepeatCode, AdvanceRepeatTable,
    ::testing::Values(
        RepeatCase{"Hourly", Repeat::Hourly, {2024, 3, 5, 9, 0}, {2024, 3, 5, 10, 0}},
        RepeatCase{"DailyMissedThreeDays", Repeat::Daily, {2024, 3, 2, 7, 0}, {2024, 3, 6, 7, 0}},
        RepeatCase{"Weekly", Repeat::Weekly, {2024, 2, 27, 9, 0}, {2024, 3, 12, 9, 0}},
        RepeatCase{"Fortnightly", Repeat::Fortnightly, {2024, 2, 20, 8, 0}, {2024, 3, 19, 8, 0}},
        RepeatCase{"Monthly", Repeat::Monthly, {2024, 1, 31, 7, 0}, {2024, 4, 2, 7, 0}},
        RepeatCase{"Quarterly", Repeat::Quarterly, {2023, 11, 30, 7, 0}, {2024, 6, 1, 7, 0}},
        RepeatCase{"Yearly", Repeat::Yearly, {2023, 3, 5, 9, 0}, {2025, 3, 5, 9, 0}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// At the clock's own minute the yearly step must go to 2101, which aborts through the throwing
// shutdown and leaves both the stored and the in-memory time as saved.
TEST_F(Deferral, YearlyIn2100MustAbortAndKeepsTheStoredTime) {
    p_.clock.set(2100, 6, 15, 9, 0);
    add({2100, 6, 15, 9, 0}, Repeat::Yearly);
    saveFixture();
    EXPECT_THROW(static_cast<void>(p_.alarms.advanceRepeat(1)), ShutdownCalled);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p_.dialogs.shown[0].box.text.startsWith(
        u"MustAbort: Alarm date is later than 2100, can't do it!\r\n"_s));
    EXPECT_EQ(storedTime(), u"2100/06/15-09:00"_s);
    EXPECT_EQ(triggerOf(p_.alarm(1)), u"2100/06/15-09:00"_s);
    EXPECT_EQ(p_.settings.commits, 1);  // only the save above
}

// Advancing an alarm with no repeat aborts with a Stop message box and writes nothing.
TEST_F(Deferral, AdvanceWithoutRepeatMustAbort) {
    add({2024, 3, 5, 8, 0});
    EXPECT_THROW(static_cast<void>(p_.alarms.advanceRepeat(1)), ShutdownCalled);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_EQ(p_.dialogs.shown[0].box.text,
              u"MustAbort: Autodefer called for alarm without a repeat option\r\n\r\n"
              u"If you see this message, please email me and tell me what you did...\r\n"
              u"\tsupport@dorvane.example"_s);
    EXPECT_EQ(p_.dialogs.shown[0].box.icon, MessageIcon::Stop);
    EXPECT_EQ(p_.settings.commits, 0);
}

// A repeat value outside the enum gets its own abort, whose message names the value, here 9, shown
// with no icon and an Ok button, and nothing is written.
TEST_F(Deferral, AdvanceWithUnknownRepeatMustAbort) {
    add({2024, 3, 5, 8, 0}, static_cast<Repeat>(9));
    EXPECT_THROW(static_cast<void>(p_.alarms.advanceRepeat(1)), ShutdownCalled);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_EQ(p_.dialogs.shown[0].box.text, u"MustAbort: Auto-defer option unknown, is '9'."_s);
    EXPECT_EQ(p_.dialogs.shown[0].box.icon, MessageIcon::None);
    EXPECT_EQ(p_.dialogs.shown[0].box.buttons, MessageButtons::Ok);
    EXPECT_EQ(p_.settings.commits, 0);
}

// Skipping the next time of a repeating alarm

struct SkipCase {
    const char* name;
    Repeat repeat;
    When from;
    When to;
    bool tweaked;  // a New York alarm, shown five hours earlier
    // The expected display time, equal to the trigger unless the case is tweaked.
    When shown;
};

// Runs the skip fixture once for each SkipCase.
class SkipTable : public Deferral, public ::testing::WithParamInterface<SkipCase> {};

// Skipping moves a repeating alarm past its next time: from a future time one step on, as weekly
// from Friday 8 March to 15 March, and from a missed time to the first time to come, as daily from
// 2 March to 6 March at 07:00, not 7 March. It clears triggered and must give one commit, one
// change, one notice matching the returned text, and no dialog.
TEST_P(SkipTable, MovesPastTheNextTimeWithOneNoticeAndOneSave) {
    const SkipCase& c = GetParam();
    p_.clock.set(2024, 3, 5, 9, 0);  // a Tuesday
    if (c.tweaked) {
        p_.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
        p_.alarms.readTweak();
    }
    // The tweak flag follows the case, and triggered is set so the test can show the skip clears
    // it.
    p_.change(add(c.from, c.repeat), [&c](AlarmRecord& a) {
        a.tweak = c.tweaked;
        a.triggered = true;
    });
    // Zeroed after setup so the single change counted below is the skip's own.
    views_.changes = 0;
    const ChangeOutcome outcome = p_.alarms.skipNextTime(1);
    ASSERT_EQ(outcome.result(), ChangeOutcome::Result::Done) << outcome.text().toStdString();
    const AlarmRecord& a = p_.alarm(1);
    EXPECT_EQ(triggerOf(a), stored(c.to));
    // With the tweak read, the display is the trigger less five hours: 01:30 on 15 March shows as
    // 20:30 on 14 March, and 03:00 on 1 January 2025 as 22:00 on 31 December 2024.
    EXPECT_EQ(displayOf(a), stored(c.shown));
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), stored(c.to));
    EXPECT_EQ(p_.settings.get(kAlarmsSection, u"Alarm 001 Disp"_s), stored(c.shown));
    EXPECT_EQ(p_.settings.commits, 1);
    EXPECT_EQ(views_.changes, 1);
    ASSERT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(views_.notices[0], deferralNotice(p_.alarms.tweak(), a));
    // The returned outcome carries the same text as the notice.
    EXPECT_EQ(outcome.text(), views_.notices[0]);
    // The local-time suffix appears exactly when the case is tweaked.
    EXPECT_EQ(views_.notices[0].endsWith(u"(local time)..."_s), c.tweaked);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

// 8 March 2024 is a Friday.
INSTANTIATE_TEST_SUITE_P(EveryRepeat, SkipTable,
                         ::testing::Values(SkipCase{"Hourly",
                                                    Repeat::Hourly,
                                                    {2024, 3, 5, 10, 0},
                                                    {2024, 3, 5, 11, 0},
                                                    false,
                                                    {2024, 3, 5, 11, 0}},
                                           SkipCase{"HourlyDueThisMinute",
                                                    Repeat::Hourly,
                                                    {2024, 3, 5, 9, 0},
                                                    {2024, 3, 5, 10, 0},
                                                    false,
                                                    {2024, 3, 5, 10, 0}},
                                           SkipCase{"DailyAcrossMonthEnd",
                                                    Repeat::Daily,
                                                    {2024, 3, 31, 18, 0},
                                                    {2024, 4, 1, 18, 0},
                                                    false,
                                                    {2024, 4, 1, 18, 0}},
                                           SkipCase{"DailyMissedDaysGoToTheFirstTimeToCome",
                                                    Repeat::Daily,
                                                    {2024, 3, 2, 7, 0},
                                                    {2024, 3, 6, 7, 0},
                                                    false,
                                                    {2024, 3, 6, 7, 0}},
                                           SkipCase{"Weekly",
                                                    Repeat::Weekly,
                                                    {2024, 3, 8, 6, 30},
                                                    {2024, 3, 15, 6, 30},
                                                    false,
                                                    {2024, 3, 15, 6, 30}},
                                           SkipCase{"Fortnightly",
                                                    Repeat::Fortnightly,
                                                    {2024, 3, 10, 8, 0},
                                                    {2024, 3, 24, 8, 0},
                                                    false,
                                                    {2024, 3, 24, 8, 0}},
                                           SkipCase{"Monthly",
                                                    Repeat::Monthly,
                                                    {2024, 3, 20, 7, 0},
                                                    {2024, 4, 20, 7, 0},
                                                    false,
                                                    {2024, 4, 20, 7, 0}},
                                           SkipCase{"Quarterly",
                                                    Repeat::Quarterly,
                                                    {2024, 12, 20, 7, 0},
                                                    {2025, 3, 20, 7, 0},
                                                    false,
                                                    {2025, 3, 20, 7, 0}},
                                           SkipCase{"YearlyAcrossYearEnd",
                                                    Repeat::Yearly,
                                                    {2024, 12, 31, 23, 59},
                                                    {2025, 12, 31, 23, 59},
                                                    false,
                                                    {2025, 12, 31, 23, 59}},
                                           SkipCase{"WeeklyTweaked",
                                                    Repeat::Weekly,
                                                    {2024, 3, 8, 1, 30},
                                                    {2024, 3, 15, 1, 30},
                                                    true,
                                                    {2024, 3, 14, 20, 30}},
                                           SkipCase{"DailyTweakedAcrossYearEnd",
                                                    Repeat::Daily,
                                                    {2024, 12, 31, 3, 0},
                                                    {2025, 1, 1, 3, 0},
                                                    true,
                                                    {2024, 12, 31, 22, 0}}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) {
                             // Each instance is named after its case's name field.
                             return std::string(info.param.name);
                         });

// What cannot be skipped is refused with its reason: nothing moves, nothing
// is saved or announced, and the program goes on.
TEST_F(Deferral, SkipRefusesWhatHasNoFollowingTime) {
    // A refused skip: the clock, the alarm's time and repeat, and the reason the outcome must
    // carry.
    struct Refused {
        const char* name;
        When clock;
        When from;
        Repeat repeat;
        QString reason;
    };
    // A one-off alarm, a yearly alarm whose following time would pass 2100, and an unknown repeat
    // value; unlike advancing, none of these aborts.
    const std::vector<Refused> cases = {
        {"OneOff",
         {2024, 3, 5, 9, 0},
         {2024, 3, 8, 6, 30},
         Repeat::None,
         u"Only a repeating alarm has a next time to skip."_s},
        {"YearlyPast2100",
         {2100, 6, 15, 9, 0},
         {2100, 6, 15, 9, 0},
         Repeat::Yearly,
         u"The alarm's following time would be later than 2100."_s},
        {"UnknownRepeat",
         {2024, 3, 5, 9, 0},
         {2024, 3, 8, 6, 30},
         static_cast<Repeat>(9),
         u"The alarm's repeat '9' is unknown."_s},
    };
    // Each case builds its own platform and views, so cases share no alarms, commits or notices,
    // and the fixture's own table stays empty.
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform p;
        RecordingViews views;
        views.watch(p.alarms);
        p.clock.set(c.clock.year, c.clock.month, c.clock.day, c.clock.hour, c.clock.minute);
        p.addAlarm(c.from.year, c.from.month, c.from.day, c.from.hour, c.from.minute, u"Gym"_s,
                   c.repeat);
        // Saving first gives a stored time and a commit count to compare after the refusal.
        ASSERT_TRUE(AlarmFile(p.settings).save(p.alarms.alarms()).isEmpty());
        const int commits = p.settings.commits;
        views.changes = 0;

        // A refused skip returns its reason and leaves everything as it was; the checks below
        // cover the time, commits, changes, notices, shutdown and dialogs.
        const ChangeOutcome outcome = p.alarms.skipNextTime(1);
        EXPECT_EQ(outcome.result(), ChangeOutcome::Result::Refused);
        EXPECT_EQ(outcome.text(), c.reason);
        EXPECT_EQ(triggerOf(p.alarm(1)), stored(c.from));
        EXPECT_EQ(p.settings.commits, commits);
        EXPECT_EQ(views.changes, 0);
        EXPECT_TRUE(views.notices.isEmpty());
        EXPECT_EQ(p.shutdown.calls, 0);
        EXPECT_TRUE(p.dialogs.shown.empty());
    }
    // The fixture's table holds no alarm, so index 1 does not exist and the skip is refused.
    EXPECT_EQ(p_.alarms.skipNextTime(1).result(), ChangeOutcome::Result::Refused);  // no alarm 1
}

}  // namespace
}  // namespace dorvane::testsupport
