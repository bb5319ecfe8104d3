// SPDX-License-Identifier: GPL-3.0-or-later
// The time-zone tweak.

#include <gtest/gtest.h>

#include "alarm/timezonetweak.h"
#include "support/casenames.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// An alarm with only its trigger time set: the display fields keep their
// defaults, so a test sees what the shift derived.
AlarmRecord alarmTriggeringAt(const AlarmTime& t, bool tweak) {
    AlarmRecord a;
    a.trigger = t;
    a.tweak = tweak;
    return a;
}

// Shared setup: setting() writes TimeZoneTweak into the fake settings, for readTweak to read.
class Tweak : public ::testing::Test {
protected:
    Tweak() { views_.watch(p_.alarms); }
    void setting(const QString& value) {
        p_.settings.put(kSettingsSection, u"TimeZoneTweak"_s, value);
    }
    FakePlatform p_;
    RecordingViews views_;
};

TEST_F(Tweak, NoSettingMeansNoTweak) {
    // Starts true to show that readTweak(true) turns the actual-time view off when no tweak is
    // set.
    views_.actualTimeVisible = true;
    p_.alarms.readTweak(true);
    EXPECT_FALSE(p_.alarms.tweak().enabled());
    EXPECT_EQ(p_.alarms.tweak().hours(), 0);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"<timezone>"_s);
    EXPECT_FALSE(views_.actualTimeVisible);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

TEST_F(Tweak, EmptySettingMeansNoTweak) {
    setting(QString());
    p_.alarms.readTweak();
    EXPECT_FALSE(p_.alarms.tweak().enabled());
}

TEST_F(Tweak, HoursAndPlaceName) {
    // The number before "!" is the hours and the text after it is the caption.
    setting(u"-5!New York"_s);
    p_.alarms.readTweak(true);
    EXPECT_TRUE(p_.alarms.tweak().enabled());
    EXPECT_EQ(p_.alarms.tweak().hours(), -5);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"New York"_s);
    EXPECT_TRUE(views_.actualTimeVisible);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

TEST_F(Tweak, WithoutBangTheCaptionIsTheWholeText) {
    // Without "!", the hours come from the whole text, which is also the caption.
    setting(u"3"_s);
    p_.alarms.readTweak();
    EXPECT_EQ(p_.alarms.tweak().hours(), 3);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"3"_s);
    EXPECT_TRUE(p_.alarms.tweak().enabled());
}

TEST_F(Tweak, TextWithoutNumberIsZeroHours) {
    // A non-empty setting with no number is enabled at 0 hours.
    setting(u"Paris"_s);
    p_.alarms.readTweak();
    EXPECT_TRUE(p_.alarms.tweak().enabled());
    EXPECT_EQ(p_.alarms.tweak().hours(), 0);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"Paris"_s);
}

TEST_F(Tweak, FractionalHoursAreRounded) {
    // 5.6 rounds to 6.
    setting(u"5.6!Kathmandu"_s);
    p_.alarms.readTweak();
    EXPECT_EQ(p_.alarms.tweak().hours(), 6);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"Kathmandu"_s);
}

TEST_F(Tweak, LimitsAreAccepted) {
    // ±23 is the widest accepted, with no dialog shown.
    for (const QString& text : {u"23!Far east"_s, u"-23!Far west"_s}) {
        setting(text);
        p_.alarms.readTweak(true);
        EXPECT_TRUE(p_.alarms.tweak().enabled()) << text.toStdString();
    }
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

class TweakRefusal : public Tweak, public ::testing::WithParamInterface<const char*> {};

// Each value, including 23.5 which rounds to 24, leaves the defaults and shows one message box.
// The box names the key, the text and the range, and is closed again afterwards.
TEST_P(TweakRefusal, OutOfRangeIsNotConfiguredAndSaidOnceAtStartUp) {
    setting(QString::fromUtf8(GetParam()));
    p_.alarms.readTweak(true);
    EXPECT_FALSE(p_.alarms.tweak().enabled());
    EXPECT_EQ(p_.alarms.tweak().hours(), 0);
    EXPECT_EQ(p_.alarms.tweak().caption(), u"<timezone>"_s);
    EXPECT_FALSE(views_.actualTimeVisible);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    const FakeDialogs::Shown& box = p_.dialogs.shown[0];
    EXPECT_TRUE(box.inMessageBox);
    EXPECT_EQ(box.box.title, u"Dorvane"_s);
    EXPECT_TRUE(box.box.text.contains(u"TimeZoneTweak"_s));
    EXPECT_TRUE(box.box.text.contains(QString::fromUtf8(GetParam())));
    EXPECT_TRUE(box.box.text.contains(u"-23 to 23 hours"_s));
    EXPECT_FALSE(p_.alarms.boxOpen());

    // The editor's re-reads refuse it silently.
    p_.alarms.readTweak();
    // With no argument, as with false, a refusal shows no further box.
    p_.alarms.readTweak(false);
    EXPECT_FALSE(p_.alarms.tweak().enabled());
    EXPECT_EQ(p_.dialogs.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(UnusableSettings, TweakRefusal,
                         ::testing::Values("24!Nowhere", "-24!Nowhere", "25", "-100!Far",
                                           "23.5!Rounded up", "1000!Far"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Built from the index and the parameter text, since the raw values
                             // are not usable as case names.
                             return testsupport::caseName(info.index,
                                                          QString::fromUtf8(info.param));
                         });

// The shift

struct ShiftCase {
    // trigger is when the alarm rings; shown is that time moved by hours.
    const char* name;
    int hours;
    AlarmTime trigger;
    AlarmTime shown;
};

class ShiftTable : public Tweak, public ::testing::WithParamInterface<ShiftCase> {};

// Checked both ways. For example -5 from 2023-03-01 02:30 gives 2023-02-28 21:30, and that shown
// time maps back to the trigger.
TEST_P(ShiftTable, ShiftsTheDisplayAndBack) {
    const ShiftCase& c = GetParam();
    setting(QString::number(c.hours) + u"!Elsewhere"_s);
    p_.alarms.readTweak();
    AlarmRecord a = alarmTriggeringAt(c.trigger, /*tweak=*/true);
    a.display = p_.alarms.tweak().displayTimeOf(a);
    EXPECT_EQ(a.display, c.shown);

    AlarmRecord entered;
    entered.tweak = true;
    entered.display = c.shown;
    EXPECT_EQ(p_.alarms.tweak().triggerTimeOf(entered), c.trigger);
}

INSTANTIATE_TEST_SUITE_P(
    Shifts, ShiftTable,
    ::testing::Values(
        ShiftCase{"NewYorkBackIntoFebruary", -5, {2023, 3, 1, 2, 30}, {2023, 2, 28, 21, 30}},
        ShiftCase{"LeapFebruary", -5, {2024, 3, 1, 2, 30}, {2024, 2, 29, 21, 30}},
        ShiftCase{"ForwardIntoNewYear", 2, {2024, 12, 31, 23, 15}, {2025, 1, 1, 1, 15}},
        ShiftCase{"BackIntoOldYear", -1, {2025, 1, 1, 0, 45}, {2024, 12, 31, 23, 45}},
        ShiftCase{"ForwardSameDay", 3, {2024, 6, 10, 9, 5}, {2024, 6, 10, 12, 5}},
        ShiftCase{"ForwardPastMonthEnd", 10, {2024, 4, 30, 20, 0}, {2024, 5, 1, 6, 0}},
        ShiftCase{"MostWest", -23, {2024, 3, 1, 22, 59}, {2024, 2, 29, 23, 59}},
        ShiftCase{"MostEast", 23, {2024, 2, 29, 1, 0}, {2024, 3, 1, 0, 0}},
        ShiftCase{"Zero", 0, {2024, 2, 29, 1, 0}, {2024, 2, 29, 1, 0}}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

// A record without its tweak flag is not shifted, even with a setting.
TEST_F(Tweak, NoShiftWithoutTheAlarmsFlag) {
    setting(u"-5!New York"_s);
    p_.alarms.readTweak();
    AlarmRecord a = alarmTriggeringAt({2023, 3, 1, 2, 30}, /*tweak=*/false);
    a.display = p_.alarms.tweak().displayTimeOf(a);
    EXPECT_EQ(a.display.hour, 2);
    EXPECT_EQ(a.display.day, 1);
}

// With no setting the flag alone shifts nothing.
TEST_F(Tweak, NoShiftWithoutTheSettingWhateverTheFlag) {
    p_.alarms.readTweak();
    AlarmRecord a = alarmTriggeringAt({2023, 3, 1, 2, 30}, /*tweak=*/true);
    a.display = p_.alarms.tweak().displayTimeOf(a);
    EXPECT_EQ(a.display, (AlarmTime{2023, 3, 1, 2, 30}));
}

TEST_F(Tweak, RefusedSettingShiftsNothing) {
    // 30 is out of range, so the tweak stays off and the hour stays 2.
    setting(u"30!Mars"_s);
    p_.alarms.readTweak(true);
    AlarmRecord a = alarmTriggeringAt({2023, 3, 1, 2, 30}, /*tweak=*/true);
    a.display = p_.alarms.tweak().displayTimeOf(a);
    EXPECT_EQ(a.display.hour, 2);
}

}  // namespace
}  // namespace dorvane::testsupport
