// SPDX-License-Identifier: GPL-3.0-or-later
// Daily alarms kept to some days of the week: the days' names, the next
// chosen day, setting such an alarm and storing it.

#include <gtest/gtest.h>

#include <QDate>

#include "alarm/alarmeditor.h"
#include "alarm/alarmfile.h"
#include "alarm/alarminfo.h"
#include "alarm/alarmtext.h"
#include "alarm/deferral.h"
#include "alarm/weekdays.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

struct DaysText {
    const char* given;
    QStringList names;  // empty: refused
    // The expected short form; unused for refused rows.
    QString shortText;
};

class WeekdaysText : public ::testing::TestWithParam<DaysText> {};

TEST_P(WeekdaysText, ParsesNamesRunsAndShortcutsAndShortensRuns) {
    const DaysText& c = GetParam();
    // Parsing gives its reason through `refusal`; a refused row must leave it non-empty.
    QString refusal;
    const std::optional<Weekdays> days = Weekdays::parse(QString::fromUtf8(c.given), &refusal);
    if (c.names.isEmpty()) {
        EXPECT_FALSE(days);
        EXPECT_FALSE(refusal.isEmpty());
        return;
    }
    ASSERT_TRUE(days) << refusal.toStdString();
    // Names come back lowercase and Monday first, whatever order, case or spacing was given.
    EXPECT_EQ(days->names(), c.names);
    EXPECT_EQ(days->shortText(), c.shortText);
    // What is written reads back as the same set.
    EXPECT_EQ(Weekdays::parse(days->names().join(u',')), days);
}

const QStringList kWorkdays{u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s};

// Traced rows: "fri-mon" wraps past Sunday to mon, fri, sat, sun and shortens to Fri-Mon;
// "sun,tue-thu,sat" gives Tue-Thu, Sat, Sun, so in these rows a two-day run stays spelled out; an
// empty text, a blank, an unknown word, an empty item, a dangling dash, a double range and a full
// day name are refused. Rows are named by index since the texts make no valid test names.
INSTANTIATE_TEST_SUITE_P(
    Names, WeekdaysText,
    ::testing::Values(DaysText{"mon-fri", kWorkdays, u"Mon-Fri"_s},
                      DaysText{"weekdays", kWorkdays, u"Mon-Fri"_s},
                      DaysText{"Mon,TUE, wed ,thu,fri", kWorkdays, u"Mon-Fri"_s},
                      DaysText{"mon,wed,fri", {u"mon"_s, u"wed"_s, u"fri"_s}, u"Mon, Wed, Fri"_s},
                      DaysText{"sat,sun", {u"sat"_s, u"sun"_s}, u"Sat, Sun"_s},
                      DaysText{"weekend", {u"sat"_s, u"sun"_s}, u"Sat, Sun"_s},
                      DaysText{"fri-mon", {u"mon"_s, u"fri"_s, u"sat"_s, u"sun"_s}, u"Fri-Mon"_s},
                      DaysText{"sun,tue-thu,sat",
                               {u"tue"_s, u"wed"_s, u"thu"_s, u"sat"_s, u"sun"_s},
                               u"Tue-Thu, Sat, Sun"_s},
                      DaysText{"wed", {u"wed"_s}, u"Wed"_s}, DaysText{"", {}, {}},
                      DaysText{" ", {}, {}}, DaysText{"funday", {}, {}},
                      DaysText{"mon,,fri", {}, {}}, DaysText{"mon-", {}, {}},
                      DaysText{"mon-wed-fri", {}, {}}, DaysText{"monday", {}, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(WeekdaysText, RefusalsNameTheProblem) {
    QString refusal;
    EXPECT_FALSE(Weekdays::parse(u"mon,funday"_s, &refusal));
    // The refusal quotes the word it could not read.
    EXPECT_TRUE(refusal.contains(u"\"funday\" is not a day of the week"_s))
        << refusal.toStdString();
    EXPECT_FALSE(Weekdays::parse(QString(), &refusal));
    EXPECT_TRUE(refusal.startsWith(u"The list of days is empty"_s)) << refusal.toStdString();
}

// The next chosen day, accepted at the alarm's own minute, from each day of
// one week. Each row is a set and the week's Monday; the seven dates are the
// on-screen dates the alarm moves to from Monday ... Sunday of that week.
struct NextDayCase {
    const char* name;
    const char* days;
    int tweakHours;    // the alarm is entered in a place this far ahead
    QDate monday;      // the on-screen date it rings on first
    int hour, minute;  // on screen
    // next[i] is the on-screen date expected after accepting on the i-th day of the week, counting
    // from Monday.
    std::array<QDate, 7> next;
};

class NextChosenDay : public ::testing::TestWithParam<NextDayCase> {};

TEST_P(NextChosenDay, AcceptingMovesToTheSameTimeOnTheNextChosenDay) {
    const NextDayCase& c = GetParam();
    // Each start day gets a fresh platform so no earlier acceptance carries over. Worked: for
    // "wed" from Monday 4 March the next is Wednesday 6, and from Wednesday 6 it is 13, never the
    // day just rung; for "mon-fri" Friday, Saturday and Sunday all go to Monday 11.
    for (int from = 0; from < 7; ++from) {
        FakePlatform p;
        if (c.tweakHours != 0) {
            // The tweak setting is the hours, a "!" and a place; readTweak must run before the
            // alarms use it.
            p.settings.put(kSettingsSection, kTweakKey,
                           QString::number(c.tweakHours) + u"!Tokyo"_s);
            p.alarms.readTweak();
        }
        const QDate start = c.monday.addDays(from);
        AlarmRecord a;
        a.display = {start.year(), start.month(), start.day(), c.hour, c.minute};
        a.tweak = c.tweakHours != 0;
        // The trigger is derived from the on-screen time through the tweak, so with 9 hours a
        // 06:30 display rings at 21:30 the day before.
        a.trigger = p.alarms.tweak().triggerTimeOf(a);
        a.repeat = Repeat::Daily;
        a.days = *Weekdays::parse(QString::fromUtf8(c.days));
        // Marks the alarm as ringing; acceptance must clear it, as checked below.
        a.triggered = true;
        a.message = u"Work"_s;
        p.addRecord(a);
        // Its minute has come: the reminder is answered with Accept.
        p.clock.set(a.trigger.year, a.trigger.month, a.trigger.day, a.trigger.hour,
                    a.trigger.minute, 30);
        ASSERT_TRUE(p.alarms.advanceRepeat(1).isDone());

        const QDate want = c.next.at(static_cast<size_t>(from));
        // Only the display date moves; the expected trigger is derived from it the same way as the
        // first.
        AlarmRecord expected = a;
        expected.display = {want.year(), want.month(), want.day(), c.hour, c.minute};
        expected.trigger = p.alarms.tweak().triggerTimeOf(expected);
        EXPECT_EQ(formatStoredTime(p.alarm(1).display), formatStoredTime(expected.display))
            << "from " << start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(formatStoredTime(p.alarm(1).trigger), formatStoredTime(expected.trigger))
            << "from " << start.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(p.alarm(1).triggered);
        // Accepting a daily alarm must not ask for a shutdown.
        EXPECT_EQ(p.shutdown.calls, 0);
    }
}

// Shorthand for the tables' dates.
QDate d(int year, int month, int day) {
    return {year, month, day};
}

// 4 March 2024, 27 May 2024 and 27 December 2027 are Mondays; Europe's
// clocks go forward on Sunday 31 March 2024, which changes no on-screen
// time of day. With a nine-hour tweak a 06:30 alarm rings at 21:30 the
// day before by the local clock, and its days are the on-screen ones.
INSTANTIATE_TEST_SUITE_P(
    Sets, NextChosenDay,
    ::testing::Values(NextDayCase{"SingleDay",
                                  "wed",
                                  0,
                                  d(2024, 3, 4),
                                  6,
                                  30,
                                  {d(2024, 3, 6), d(2024, 3, 6), d(2024, 3, 13), d(2024, 3, 13),
                                   d(2024, 3, 13), d(2024, 3, 13), d(2024, 3, 13)}},
                      NextDayCase{"AllSeven",
                                  "mon-sun",
                                  0,
                                  d(2024, 3, 4),
                                  6,
                                  30,
                                  {d(2024, 3, 5), d(2024, 3, 6), d(2024, 3, 7), d(2024, 3, 8),
                                   d(2024, 3, 9), d(2024, 3, 10), d(2024, 3, 11)}},
                      NextDayCase{"Workdays",
                                  "mon-fri",
                                  0,
                                  d(2024, 3, 4),
                                  6,
                                  30,
                                  {d(2024, 3, 5), d(2024, 3, 6), d(2024, 3, 7), d(2024, 3, 8),
                                   d(2024, 3, 11), d(2024, 3, 11), d(2024, 3, 11)}},
                      NextDayCase{"FridayToMondayAcrossAMonthEnd",
                                  "fri-mon",
                                  0,
                                  d(2024, 5, 27),
                                  7,
                                  0,
                                  {d(2024, 5, 31), d(2024, 5, 31), d(2024, 5, 31), d(2024, 5, 31),
                                   d(2024, 6, 1), d(2024, 6, 2), d(2024, 6, 3)}},
                      NextDayCase{"FridayToMondayAcrossAYearEnd",
                                  "fri-mon",
                                  0,
                                  d(2027, 12, 27),
                                  23,
                                  59,
                                  {d(2027, 12, 31), d(2027, 12, 31), d(2027, 12, 31),
                                   d(2027, 12, 31), d(2028, 1, 1), d(2028, 1, 2), d(2028, 1, 3)}},
                      NextDayCase{"WeekendAcrossADaylightSavingChange",
                                  "weekend",
                                  0,
                                  d(2024, 3, 25),
                                  2,
                                  30,
                                  {d(2024, 3, 30), d(2024, 3, 30), d(2024, 3, 30), d(2024, 3, 30),
                                   d(2024, 3, 30), d(2024, 3, 31), d(2024, 4, 6)}},
                      NextDayCase{"WorkdaysWithTheTweak",
                                  "mon-fri",
                                  9,
                                  d(2024, 3, 4),
                                  6,
                                  30,
                                  {d(2024, 3, 5), d(2024, 3, 6), d(2024, 3, 7), d(2024, 3, 8),
                                   d(2024, 3, 11), d(2024, 3, 11), d(2024, 3, 11)}},
                      NextDayCase{"FridayToMondayWithTheTweakAcrossAYearEnd",
                                  "fri-mon",
                                  9,
                                  d(2027, 12, 27),
                                  8,
                                  0,
                                  {d(2027, 12, 31), d(2027, 12, 31), d(2027, 12, 31),
                                   d(2027, 12, 31), d(2028, 1, 1), d(2028, 1, 2), d(2028, 1, 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tweak's shift puts a Monday 06:30 in Tokyo on Sunday by the local
// clock: the alarm keeps to the on-screen Monday.
TEST(NextChosenDay, TheDaysAreTheOnScreenOnesNotTheLocalClocks) {
    FakePlatform p;
    p.settings.put(kSettingsSection, kTweakKey, u"9!Tokyo"_s);
    p.alarms.readTweak();
    AlarmRecord a;
    a.display = {2024, 3, 8, 6, 30};  // a Friday in Tokyo
    a.tweak = true;
    a.trigger = p.alarms.tweak().triggerTimeOf(a);
    a.repeat = Repeat::Daily;
    a.days = Weekdays::workdays();
    a.message = u"Work"_s;
    p.addRecord(a);
    // By the local clock this is Thursday 21:30, the trigger minute of Friday's 06:30 in Tokyo.
    p.clock.set(2024, 3, 7, 21, 30);
    ASSERT_TRUE(p.alarms.advanceRepeat(1).isDone());
    EXPECT_EQ(formatStoredTime(p.alarm(1).trigger), u"2024/03/10-21:30"_s);  // a Sunday here
    EXPECT_EQ(formatStoredTime(p.alarm(1).display), u"2024/03/11-06:30"_s);
}

TEST(NextChosenDay, SkipPassesOverTheNextChosenDayWithItsNotice) {
    FakePlatform p;
    p.clock.set(2024, 3, 7, 12, 0);  // Thursday noon
    // addAlarm makes the daily alarm and change gives it the workdays.
    p.change(p.addAlarm(2024, 3, 8, 6, 30, u"Work"_s, Repeat::Daily),
             [](AlarmRecord& a) { a.days = Weekdays::workdays(); });
    // Friday 8 is the next chosen day; skipping passes over it to Monday 11, and the notice names
    // that date.
    const ChangeOutcome skipped = p.alarms.skipNextTime(1);
    ASSERT_TRUE(skipped.isDone());
    EXPECT_EQ(formatStoredTime(p.alarm(1).trigger), u"2024/03/11-06:30"_s);
    EXPECT_EQ(skipped.text(), u"Alarm deferred until 2024/03/11,\r\nat 06:30"_s);
    // The days are written out with the skip.
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 001 Days"_s), u"mon,tue,wed,thu,fri"_s);
}

// Snooze and the alarm menu's deferrals move the alarm as before, to any
// day; accepting it there moves it on to a chosen day again.
TEST(NextChosenDay, DeferralsIgnoreTheDaysAndTheNextAcceptKeepsToThem) {
    FakePlatform p;
    p.clock.set(2024, 3, 8, 6, 30);  // Friday
    p.change(p.addAlarm(2024, 3, 8, 6, 30, u"Work"_s, Repeat::Daily),
             [](AlarmRecord& a) { a.days = Weekdays::workdays(); });
    // The deferral lands on Saturday 9, a day the alarm does not keep to.
    ASSERT_TRUE(p.alarms.defer(1, 0, 1).isDone());
    EXPECT_EQ(formatStoredTime(p.alarm(1).trigger), u"2024/03/09-06:30"_s);  // Saturday
    p.clock.set(2024, 3, 9, 6, 30);
    // Accepting on Saturday moves it to Monday 11, the next chosen day.
    ASSERT_TRUE(p.alarms.advanceRepeat(1).isDone());
    EXPECT_EQ(formatStoredTime(p.alarm(1).trigger), u"2024/03/11-06:30"_s);
}

// Setting an alarm: a date that is not a chosen day stands for the first
// chosen day after it; an empty set is refused.
struct SetCase {
    const char* name;
    const char* days;  // nullptr: no box ticked
    int tweakHours;
    QDate date;
    QString trigger, display;  // empty: refused
    // The expected refusal text; empty for an accepted row.
    QString refusal;
};

class SetOnADay : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetOnADay, GoesToTheFirstChosenDayFromTheDateOn) {
    const SetCase& c = GetParam();
    TimeZoneTweak tweak;
    // A default tweak unless the row asks for hours ahead.
    if (c.tweakHours != 0) {
        tweak = TimeZoneTweak(c.tweakHours, u"Tokyo"_s);
    }
    // Now is 1 March 2024 at 12:00, before every accepted row's date.
    LocalTime now;
    now.year = 2024;
    now.month = 3;
    now.day = 1;
    now.hour = 12;
    // No box ticked is an empty Weekdays; otherwise the row's text, which must parse.
    const EditorVerdict verdict = judgeAlarm(
        {.date = c.date,
         .hour = 6,
         .minute = 30,
         .tweak = c.tweakHours != 0,
         .repeat = Repeat::Daily,
         .message = u"Work"_s,
         .days = c.days == nullptr ? Weekdays() : *Weekdays::parse(QString::fromUtf8(c.days))},
        tweak, now);
    EXPECT_EQ(verdict.refusal, c.refusal);
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(formatStoredTime(verdict.alarm.trigger), c.trigger);
        EXPECT_EQ(formatStoredTime(verdict.alarm.display), c.display);
    }
}

// Traced: Saturday 9 with mon-fri goes to Monday 11; Tuesday 26 March with mon goes to Monday 1
// April; with a 9-hour tweak the on-screen Monday 11 06:30 triggers Sunday 10 21:30; 23 February
// is a Friday, a chosen day, yet before now, so it is refused as past.
INSTANTIATE_TEST_SUITE_P(
    Editor, SetOnADay,
    ::testing::Values(
        SetCase{"ChosenDayStays",
                "mon-fri",
                0,
                d(2024, 3, 8),
                u"2024/03/08-06:30"_s,
                u"2024/03/08-06:30"_s,
                {}},
        SetCase{"SaturdayGoesToMonday",
                "mon-fri",
                0,
                d(2024, 3, 9),
                u"2024/03/11-06:30"_s,
                u"2024/03/11-06:30"_s,
                {}},
        SetCase{"AcrossAMonthEnd",
                "mon",
                0,
                d(2024, 3, 26),
                u"2024/04/01-06:30"_s,
                u"2024/04/01-06:30"_s,
                {}},
        SetCase{"OnScreenSaturdayWithTheTweak",
                "mon-fri",
                9,
                d(2024, 3, 9),
                u"2024/03/10-21:30"_s,
                u"2024/03/11-06:30"_s,
                {}},
        SetCase{"NoDayTicked",
                nullptr,
                0,
                d(2024, 3, 8),
                {},
                {},
                u"No day of the week is ticked for this daily alarm; tick at least one day."_s},
        SetCase{"PastDateOfAChosenDay",
                "fri",
                0,
                d(2024, 2, 23),
                {},
                {},
                u"You are setting an alarm in the past!"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetOnADay, OnlyADailyAlarmKeepsItsDays) {
    LocalTime now;
    now.year = 2024;
    now.month = 3;
    now.day = 1;
    // A weekly alarm on Saturday 9 with the workdays set stays on Saturday; its days are ignored.
    const EditorVerdict weekly = judgeAlarm({.date = d(2024, 3, 9),
                                             .hour = 6,
                                             .minute = 30,
                                             .repeat = Repeat::Weekly,
                                             .message = u"Work"_s,
                                             .days = Weekdays::workdays()},
                                            {}, now);
    ASSERT_TRUE(weekly.accepted());
    EXPECT_EQ(formatStoredTime(weekly.alarm.trigger), u"2024/03/09-06:30"_s);
    EXPECT_FALSE(weekly.alarm.keepsToDays());
    // The whole week is no limit at all: stored as a plain daily alarm.
    const EditorVerdict everyDay = judgeAlarm({.date = d(2024, 3, 9),
                                               .hour = 6,
                                               .minute = 30,
                                               .repeat = Repeat::Daily,
                                               .message = u"Work"_s},
                                              {}, now);
    EXPECT_EQ(everyDay.alarm.days, Weekdays());
}

TEST(DaysTexts, TheInformationReportAndTheTreeShowTheDays) {
    AlarmRecord a;
    a.trigger = a.display = {2024, 3, 8, 6, 30};
    a.repeat = Repeat::Daily;
    a.days = Weekdays::workdays();
    a.message = u"Work"_s;
    a.id = 1;
    // Only a daily alarm gets a days text; for a weekly one it is empty and the report says weekly
    // alone.
    EXPECT_EQ(dailyDaysText(a), u"daily, Mon-Fri"_s);
    EXPECT_TRUE(alarmInformationText(a, 1).contains(u"This alarm repeats daily, Mon-Fri."_s));
    a.repeat = Repeat::Weekly;
    EXPECT_EQ(dailyDaysText(a), QString());
    EXPECT_TRUE(alarmInformationText(a, 1).contains(u"This alarm repeats weekly."_s));
}

// The days key: written only for an alarm that keeps to days, read
// tolerantly; anything unreadable leaves the alarm daily on every day.
TEST(DaysKey, WrittenOnlyWhereUsedAndReadBack) {
    FakePlatform p;
    p.change(p.addAlarm(2030, 1, 7, 6, 30, u"Work"_s, Repeat::Daily),
             [](AlarmRecord& a) { a.days = Weekdays::workdays(); });
    p.addAlarm(2030, 1, 7, 7, 0, u"Every day"_s, Repeat::Daily);
    // Days on an alarm that is not daily mean nothing and are not kept.
    p.change(p.addAlarm(2030, 1, 7, 8, 0, u"Weekly"_s, Repeat::Weekly),
             [](AlarmRecord& a) { a.days = Weekdays::weekend(); });
    // An empty answer from save is expected.
    ASSERT_EQ(AlarmFile(p.settings).save(p.alarms.alarms()), QString());
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 001 Days"_s), u"mon,tue,wed,thu,fri"_s);
    // Alarm 002 is daily on every day, so it needs no key.
    EXPECT_FALSE(p.settings.contains(kAlarmsSection, u"Alarm 002 Days"_s));
    EXPECT_FALSE(p.settings.contains(kAlarmsSection, u"Alarm 003 Days"_s));

    p.alarms.load();
    // No dialog on loading, so nothing in the stored days was refused.
    EXPECT_TRUE(p.dialogs.shown.empty());
    ASSERT_EQ(p.alarms.count(), 3);
    EXPECT_EQ(p.alarm(1).days, Weekdays::workdays());
    EXPECT_TRUE(p.alarm(1).keepsToDays());
    EXPECT_FALSE(p.alarm(2).keepsToDays());
    EXPECT_FALSE(p.alarm(3).keepsToDays());
}

// Each parameter is a stored days value and the bits the first alarm should end up with.
class DaysKeyRead : public ::testing::TestWithParam<std::pair<const char*, unsigned>> {};

TEST_P(DaysKeyRead, ABadValueLeavesTheAlarmDailyAndTheOthersAsTheyWere) {
    FakePlatform p;
    // Two alarms are written by hand with the same keys; only the first one's days vary.
    p.settings.put(kSettingsSection, u"Alarm count"_s, u"2"_s);
    for (const QString& prefix : {u"Alarm 001 "_s, u"Alarm 002 "_s}) {
        p.settings.put(kAlarmsSection, prefix + u"Time"_s, u"2030/06/15-10:00"_s);
        p.settings.put(kAlarmsSection, prefix + u"Disp"_s, u"2030/06/15-10:00"_s);
        p.settings.put(kAlarmsSection, prefix + u"Options"_s, u"TFFXX!2!1"_s);
        p.settings.put(kAlarmsSection, prefix + u"Message"_s, u"Wake"_s);
    }
    p.settings.put(kAlarmsSection, u"Alarm 001 Days"_s, QString::fromUtf8(GetParam().first));
    p.settings.put(kAlarmsSection, u"Alarm 002 Days"_s, u"sat,sun"_s);
    p.alarms.load();
    EXPECT_TRUE(p.dialogs.shown.empty());
    ASSERT_EQ(p.alarms.count(), 2);
    // 0 bits is no limit: an unreadable value leaves the alarm ringing on every day.
    EXPECT_EQ(p.alarm(1).days.bits(), GetParam().second);
    // The rest of the first alarm is still read, daily and important as its other keys give.
    EXPECT_EQ(p.alarm(1).repeat, Repeat::Daily);
    EXPECT_TRUE(p.alarm(1).important);
    // A bad value on the first alarm leaves the second's weekend intact.
    EXPECT_EQ(p.alarm(2).days, Weekdays::weekend());
}

// " Mon-Fri " is trimmed and read in any case; "mon-sun" names the whole week, no limit, so 0; the
// other values are unreadable.
INSTANTIATE_TEST_SUITE_P(Store, DaysKeyRead,
                         ::testing::Values(std::pair{"mon,tue,wed,thu,fri", 0x1fU},
                                           std::pair{" Mon-Fri ", 0x1fU}, std::pair{"", 0U},
                                           std::pair{"funday", 0U}, std::pair{"mon,", 0U},
                                           std::pair{"mon-sun", 0U}, std::pair{"1111100", 0U}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace dorvane::testsupport
