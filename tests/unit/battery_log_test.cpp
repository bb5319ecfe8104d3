// SPDX-License-Identifier: GPL-3.0-or-later
// The battery log: one reading a minute into 240 entries, gap
// entries for the minutes that had none, counted in real time so that a
// suspend or a clock set back never floods the log.

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <vector>

#include "battery/batterylog.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

using namespace dorvane;
using namespace dorvane::testsupport;

namespace {

// Offline with 87 percent; no battery pack at all; a battery that is present on mains but gives no
// percentage.
constexpr PowerStatus kBattery87{.line = LineStatus::Offline, .noBattery = false, .percent = 87};
constexpr PowerStatus kNoBattery{.line = LineStatus::Unknown, .noBattery = true, .percent = -1};
constexpr PowerStatus kNoEstimate{.line = LineStatus::Online, .noBattery = false, .percent = -1};

// Offline is the default, so readings show as "b" unless a case asks for mains.
PowerStatus battery(int percent, LineStatus line = LineStatus::Offline) {
    return {.line = line, .noBattery = false, .percent = percent};
}

// One sampling step: the clock time to set and the status the fake source reports.
struct Call {
    QDateTime at;
    PowerStatus status;
};

// 5 March 2024 unless a day is given; the midnight case uses day 6.
QDateTime clockAt(int hour, int minute, int second = 0, int day = 5) {
    return {QDate(2024, 3, day), QTime(hour, minute, second)};
}

struct ReadingCase {
    const char* name;
    std::vector<Call> calls;
    // The newest entries: "<charge>b" on battery, "<charge>m" on mains,
    // "g" a gap, "." a cleared entry.
    QString newest;
    // Only real readings are counted, not gap entries: in the three-minute case two readings leave
    // two gaps and a count of 2.
    int sampleCount;
    int gaps;  // gap entries in the whole log
    BatteryState state;
};

// Turns one entry into a token; a gap or a cleared entry carrying a date or a mains flag becomes a
// "bad-" token, so a malformed entry fails the comparison instead of passing as a gap.
QString describe(const BatterySample& s) {
    if (s.charge == BatteryLog::kGapCharge) {
        return s.when == 0 && !s.onMains ? u"g"_s : u"bad-gap"_s;
    }
    if (s.when == 0) {
        return s.charge == 0 && !s.onMains ? u"."_s : u"bad-clear"_s;
    }
    return QString::number(s.charge) + (s.onMains ? u'm' : u'b');
}

// Entry 1 is the newest, so the tokens run from newest to oldest.
QString newest(const BatteryLog& batteryLog, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        out << describe(batteryLog.entry(i));
    }
    return out.join(u' ');
}

// Scans all kLogEntries slots, not just the logged ones, so stray gaps further back are counted
// too.
int gapCount(const BatteryLog& batteryLog) {
    int gaps = 0;
    for (int i = 1; i <= BatteryLog::kLogEntries; ++i) {
        gaps += batteryLog.entry(i).charge == BatteryLog::kGapCharge ? 1 : 0;
    }
    return gaps;
}

// A log over fakes, started.
struct BatteryLogTest : ::testing::Test {
    FakeClock clock;
    FakePowerSource power;
    FakeDialogs dialogs;
    // The log reads its clock, power source and dialogs through these fakes, so tests steer it by
    // setting their fields.
    BatteryLog batteryLog{power, clock, dialogs};

    // Starting in the constructor gives every test an empty log before its first sample.
    BatteryLogTest() { batteryLog.startBatteryLog(); }
};

class ReadingTable : public BatteryLogTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingTable, LogsReadingsAndGaps) {
    const ReadingCase& c = GetParam();
    // The clock and the status are set before each sample, since sampleBattery reads both at call
    // time.
    for (const Call& call : c.calls) {
        clock.current = call.at;
        power.status = call.status;
        batteryLog.sampleBattery();
    }
    // Each case's string gives the number of entries to compare: one more than its spaces, so "84b
    // g g 87b ." compares five.
    const int shown = static_cast<int>(c.newest.count(u' ')) + 1;
    EXPECT_EQ(newest(batteryLog, shown), c.newest);
    EXPECT_EQ(batteryLog.sampleCount(), c.sampleCount);
    EXPECT_EQ(gapCount(batteryLog), c.gaps);
    EXPECT_EQ(batteryLog.batteryState(), c.state);
}

// Cases with numbers: 08:00 to 08:03 leaves 08:01 and 08:02 as gaps; 08:00 to 11:00 is 180
// minutes, 179 of them gaps; six hours away exceed the log, which keeps 239 gaps behind the new
// reading; 23:58 to 00:02 the next day gives three gaps; setting the clock back an hour adds none;
// failed readings log nothing but still count as minutes missed; unknown line status logs as
// mains.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTable,
    ::testing::Values(ReadingCase{"FirstReadingHasNoGap",
                                  {{clockAt(8, 0), kBattery87}},
                                  u"87b ."_s,
                                  1,
                                  0,
                                  BatteryState::Usable},
                      ReadingCase{"OneMinuteLater",
                                  {{clockAt(8, 0), battery(87)}, {clockAt(8, 1), battery(86)}},
                                  u"86b 87b ."_s,
                                  2,
                                  0,
                                  BatteryState::Usable},
                      ReadingCase{"ThreeMinutesLaterFillsTwoGaps",
                                  {{clockAt(8, 0), battery(87)}, {clockAt(8, 3), battery(84)}},
                                  u"84b g g 87b ."_s,
                                  2,
                                  2,
                                  BatteryState::Usable},
                      // The tick at 08:01:00 came late and only caught up the alarms.
                      ReadingCase{"TickThatMissedSecondZeroCostsItsMinute",
                                  {{clockAt(8, 0), battery(87)}, {clockAt(8, 2), battery(86)}},
                                  u"86b g 87b"_s,
                                  2,
                                  1,
                                  BatteryState::Usable},
                      ReadingCase{"SecondCallInTheSameMinuteHasNoGap",
                                  {{clockAt(8, 0), battery(87)},
                                   {clockAt(8, 0, 30), battery(87)},
                                   {clockAt(8, 1), battery(86)}},
                                  u"86b 87b 87b ."_s,
                                  3,
                                  0,
                                  BatteryState::Usable},
                      // Three hours' sleep are 179 missed minutes, once; the next minute
                      // logs normally instead of another 60 gaps.
                      ReadingCase{"SuspendOfThreeHoursFillsItOnce",
                                  {{clockAt(8, 0), battery(87)},
                                   {clockAt(11, 0), battery(60)},
                                   {clockAt(11, 1), battery(59)}},
                                  u"59b 60b g"_s,
                                  3,
                                  179,
                                  BatteryState::Usable},
                      ReadingCase{"AbsenceLongerThanTheLogKeepsOnlyGaps",
                                  {{clockAt(8, 0), battery(87)}, {clockAt(14, 0), battery(40)}},
                                  u"40b g"_s,
                                  2,
                                  239,
                                  BatteryState::Usable},
                      ReadingCase{
                          "SuspendOverMidnight",
                          {{clockAt(23, 58), battery(87)}, {clockAt(0, 2, 0, 6), battery(80)}},
                          u"80b g g g 87b"_s,
                          2,
                          3,
                          BatteryState::Usable},
                      // The end of summer time: an hour back. No gaps, then or later.
                      ReadingCase{"ClockSetBackAnHour",
                                  {{clockAt(10, 30), battery(87)},
                                   {clockAt(10, 31), battery(86)},
                                   {clockAt(9, 32), battery(85)},
                                   {clockAt(9, 33), battery(84)},
                                   {clockAt(9, 34), battery(83)}},
                                  u"83b 84b 85b 86b 87b ."_s,
                                  5,
                                  0,
                                  BatteryState::Usable},
                      ReadingCase{"NoBatteryLogsNothing",
                                  {{clockAt(8, 0), kNoBattery}, {clockAt(8, 1), kNoBattery}},
                                  u"."_s,
                                  0,
                                  0,
                                  BatteryState::NoBattery},
                      ReadingCase{"NoEstimateLogsNothing",
                                  {{clockAt(8, 0), kNoEstimate}},
                                  u"."_s,
                                  0,
                                  0,
                                  BatteryState::NoEstimate},
                      ReadingCase{"BatteryBackAfterAFailedReadingFillsTheMinutesBetween",
                                  {{clockAt(8, 0), battery(87)},
                                   {clockAt(8, 1), kNoEstimate},
                                   {clockAt(8, 2), kNoBattery},
                                   {clockAt(8, 3), battery(86)}},
                                  u"86b g g 87b"_s,
                                  2,
                                  2,
                                  BatteryState::Usable},
                      ReadingCase{"MainsUnknownCountsAsMains",
                                  {{clockAt(8, 0), battery(50, LineStatus::Unknown)},
                                   {clockAt(8, 1), battery(51, LineStatus::Online)},
                                   {clockAt(8, 2), battery(52, LineStatus::Offline)}},
                                  u"52b 51m 50m"_s,
                                  3,
                                  0,
                                  BatteryState::Usable}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

// Samples fall exactly 60 seconds apart, so no gaps are added; 250 samples leave the newest charge
// at 249 mod 101 = 47 and the oldest kept, sample 10, at charge 10.
TEST_F(BatteryLogTest, CountStopsAt240AndTheOldestEntryFallsOut) {
    clock.set(2024, 3, 5, 8, 0);
    for (int minute = 0; minute < 250; ++minute) {
        power.status = battery(minute % 101);
        batteryLog.sampleBattery();
        clock.advanceSeconds(60);
    }
    EXPECT_EQ(batteryLog.sampleCount(), 240);
    EXPECT_EQ(batteryLog.entry(1).charge, 249 % 101);
    EXPECT_EQ(batteryLog.entry(240).charge, 10);
    EXPECT_EQ(gapCount(batteryLog), 0);
}

TEST_F(BatteryLogTest, ReadingCarriesItsDate) {
    clock.set(2024, 3, 5, 18, 0);
    batteryLog.sampleBattery();
    // 19787 days after 1 January 1970, and three quarters of the day.
    EXPECT_DOUBLE_EQ(batteryLog.entry(1).when, 19787.75);
}

// Starting again clears the count, returns the state from NoBattery to Usable and empties the
// entries.
TEST_F(BatteryLogTest, StartingAgainEmptiesTheLog) {
    batteryLog.sampleBattery();
    power.status = kNoBattery;
    batteryLog.sampleBattery();
    batteryLog.startBatteryLog();
    EXPECT_EQ(batteryLog.sampleCount(), 0);
    EXPECT_EQ(batteryLog.batteryState(), BatteryState::Usable);
    EXPECT_EQ(newest(batteryLog, 1), u"."_s);
    // The first reading after that has no gap before it.
    power.status = kBattery87;
    // Ten minutes pass, yet the restarted log adds no gaps before its first reading.
    clock.advanceSeconds(600);
    batteryLog.sampleBattery();
    EXPECT_EQ(gapCount(batteryLog), 0);
}

// The system's record of the past, filled in at start-up: a recorded charge
// holds until the next record for a bounded time, silences stay gaps, and
// readings already taken are never overwritten.

// A record `minutesAgo` minutes before the clock's minute (08:00).
PastPowerReading recorded(int minutesAgo, double percent, bool onMains = false) {
    // Counted back from the start of 08:00; the extra 10 seconds put the record inside its minute,
    // not on its edge.
    const qint64 minuteStart = clockAt(8, 0).toSecsSinceEpoch() - qint64{minutesAgo} * 60;
    return {.secondsSinceEpoch = minuteStart + 10, .percent = percent, .onMains = onMains};
}

struct HistoryCase {
    const char* name;
    std::vector<PastPowerReading> record;
    QString newest;
    int sampleCount;
};

class HistoryTable : public BatteryLogTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTable, FillsTheLogFromTheRecord) {
    const HistoryCase& c = GetParam();
    // Half a minute into 08:00, so the current minute is 08:00.
    clock.current = clockAt(8, 0, 30);
    batteryLog.fillFromHistory(c.record);
    const int shown = static_cast<int>(c.newest.count(u' ')) + 1;
    EXPECT_EQ(newest(batteryLog, shown), c.newest);
    EXPECT_EQ(batteryLog.sampleCount(), c.sampleCount);
}

const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Records 3 and 1 minutes back fill 07:57 to 08:00, each charge held until the next, and the count
// includes held minutes: 4; the mains record at 07:58 holds to 08:00 while the 07:45 record ends
// in gaps, 16 minutes in all; a record 239 minutes back fills the log to 240 but its hold ends
// before now; NaN, 101, -1 and a future time are ignored.
INSTANTIATE_TEST_SUITE_P(
    Record, HistoryTable,
    ::testing::Values(
        HistoryCase{"HeldUntilTheNextRecord",
                    {recorded(3, 90), recorded(1, 89.4)},
                    u"89b 89b 90b 90b g"_s,
                    4},
        // Given out of order, as a merged record may be.
        HistoryCase{"SilenceLongerThanTheHoldIsAGap",
                    {recorded(2, 60, true), recorded(15, 70)},
                    u"60m 60m 60m g g g 70b"_s,
                    16},
        HistoryCase{"OlderThanTheLogFallsOut", {recorded(300, 50), recorded(239, 40)}, u"g"_s, 240},
        HistoryCase{"NonsenseAndFutureRecordsSayNothing",
                    {recorded(2, kNotANumber), recorded(3, 101), recorded(4, -1), recorded(-5, 50)},
                    u"g"_s,
                    0}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

// The record of 07:59 is held into 08:00, and the reading at 08:01 follows with no gap, making 3;
// history alone already lets the graph open.
TEST_F(BatteryLogTest, FirstReadingFollowsTheRecordWithoutAGap) {
    clock.current = clockAt(8, 0, 30);
    batteryLog.fillFromHistory({recorded(1, 89)});
    EXPECT_TRUE(batteryLog.canShowBattery());
    clock.current = clockAt(8, 1);
    power.status = battery(88);
    batteryLog.sampleBattery();
    EXPECT_EQ(newest(batteryLog, 4), u"88b 89b 89b g"_s);
    EXPECT_EQ(batteryLog.sampleCount(), 3);
}

// Readings at 07:59 and 08:00 keep their values; the record of 07:57 fills 07:57 and 07:58 only,
// and the record for 08:00 is dropped.
TEST_F(BatteryLogTest, LateRecordFillsOnlyWhatReadingsLeftEmpty) {
    clock.current = clockAt(7, 59);
    power.status = battery(87);
    batteryLog.sampleBattery();
    clock.current = clockAt(8, 0);
    power.status = battery(86);
    batteryLog.sampleBattery();
    // Records of the same minutes as the readings lose to them.
    batteryLog.fillFromHistory({recorded(3, 90), recorded(0, 10)});
    EXPECT_EQ(newest(batteryLog, 5), u"86b 87b 90b 90b g"_s);
    EXPECT_EQ(batteryLog.sampleCount(), 4);
    // A second record changes nothing.
    batteryLog.fillFromHistory({recorded(5, 20)});
    EXPECT_EQ(newest(batteryLog, 6), u"86b 87b 90b 90b g g"_s);
}

struct RefusalCase {
    const char* name;
    std::vector<PowerStatus> statuses;
    // An empty message means no refusal box is expected.
    QString message;  // empty: the graph may open
};

class CanShowTable : public BatteryLogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CanShowTable, RefusesWithTheReason) {
    const RefusalCase& c = GetParam();
    // Each status is sampled a minute after the last, so every sample counts as a new minute.
    for (const PowerStatus& status : c.statuses) {
        power.status = status;
        batteryLog.sampleBattery();
        clock.advanceSeconds(60);
    }
    // The graph may open exactly when no refusal is expected; a refusal shows one box with the
    // program title, an exclamation icon and only an OK button.
    EXPECT_EQ(batteryLog.canShowBattery(), c.message.isEmpty());
    if (c.message.isEmpty()) {
        EXPECT_TRUE(dialogs.shown.empty());
        return;
    }
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const MessageBox& box = dialogs.shown.front().box;
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, u"Dorvane"_s);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

// The latest state decides: a reading logged before the battery disappeared does not stop the
// no-battery refusal, and an empty log refuses even without any status.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CanShowTable,
    ::testing::Values(
        RefusalCase{"NothingLoggedYet", {}, u"No statistics have been logged as yet..."_s},
        RefusalCase{"NoBattery",
                    {kNoBattery},
                    u"This machine does not appear to have a battery pack installed..."_s},
        RefusalCase{"NoEstimate",
                    {kNoEstimate},
                    u"Your battery pack does not appear to provide power/charge estimates, so "
                    u"this facility cannot be used..."_s},
        RefusalCase{"BatteryGoneAfterReadings",
                    {kBattery87, kNoBattery},
                    u"This machine does not appear to have a battery pack installed..."_s},
        RefusalCase{"Logged", {kBattery87}, {}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
