// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "alarm/alarmtree.h"
#include "alarm/timezonetweak.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;

// Keeps only key, text and parent key of a tree node, so whole trees compare in one expectation;
// the defaulted equality compares all three.
struct Node {
    QString key, text, parent;
    bool operator==(const Node&) const = default;
};

// Node order is kept, because the expected vectors check the order as well as the content.
std::vector<Node> plain(const AlarmTreeNodes& tree) {
    std::vector<Node> out;
    for (const TreeNode& n : tree.nodes) {
        out.push_back({n.key, n.text, n.parentKey});
    }
    return out;
}

// Google Test finds this overload and prints failing nodes as readable key, text and parent
// instead of raw bytes.
void PrintTo(const Node& n, std::ostream* os) {
    *os << n.key.toStdString() << " \"" << n.text.toStdString() << "\" <" << n.parent.toStdString()
        << ">";
}

// Sunday 26 July 2009, with the tweak five hours behind local time: alarms
// across two years, one expired, tweaked and not, two at the same minute.
struct TwoYears : ::testing::Test {
    FakePlatform p;
    // A fixed UK English locale fixes the month and weekday names that the expected texts spell
    // out.
    const QLocale english{QLocale::English, QLocale::UnitedKingdom};

    // The alarms get ids 1 to 5 in the order they are added: new year call, dentist (tweaked),
    // call home (expired), fireworks (tweaked), same minute.
    void SetUp() override {
        p.clock.set(2009, 7, 26, 8, 0);
        useTweak(u"-5!Halifax"_s);
        p.addAlarm(2010, 1, 3, 10, 0, u"New year call"_s);
        // The padded message shows as plain "Dentist" in the tree, so the texts use the trimmed
        // message.
        p.change(p.addAlarm(2009, 7, 26, 14, 30, u"  Dentist  "_s), tweaked);
        p.change(p.addAlarm(2009, 7, 26, 17, 5, u"Call home"_s),
                 [](AlarmRecord& a) { a.expired = true; });
        p.change(p.addAlarm(2010, 1, 1, 4, 30, u"Fireworks"_s), tweaked);
        p.addAlarm(2009, 7, 26, 9, 30, u"Same minute"_s);
    }
    // The value has to be in the store before readTweak runs, because the clock reads the tweak
    // from there.
    void useTweak(const QString& setting) {
        p.settings.put(kSettingsSection, kTweakKey, setting);
        p.alarms.readTweak();
    }
    AlarmTreeNodes nodes(TreeForm form, const QLocale& locale) const {
        return buildTreeNodes(p.alarms.alarms(), p.alarms.tweak(), p.alarms.now(), form, locale);
    }
    // The shown time is the trigger moved back five hours through QDateTime, so dates roll back as
    // well: 2010-01-01 04:30 becomes 2009-12-31 23:30, and 14:30 becomes 09:30.
    static void tweaked(AlarmRecord& r) {
        r.tweak = true;
        const QDateTime shown = QDateTime(QDate(r.trigger.year, r.trigger.month, r.trigger.day),
                                          QTime(r.trigger.hour, r.trigger.minute))
                                    .addSecs(-5 * 3600);
        r.display.year = shown.date().year();
        r.display.month = shown.date().month();
        r.display.day = shown.date().day();
        r.display.hour = shown.time().hour();
        r.display.minute = shown.time().minute();
    }
};

// By shown time, the dentist's 09:30 ties with alarm 5 and table order puts alarm 2 first;
// fireworks moves into December 2009; (A) marks tweaked alarms and (L) the others.
TEST_F(TwoYears, OnScreenFormGroupsByShownTimeAndKeepsTableOrderWithinAMinute) {
    const AlarmTreeNodes tree = nodes(TreeForm::OnScreen, english);
    const std::vector<Node> expected = {
        {u"year_2009"_s, u"2009"_s, u""_s},
        {u"month_200907"_s, u"July  (3 alarms)"_s, u"year_2009"_s},
        {u"day_20090726"_s, u"26, Sunday  (3 alarms)"_s, u"month_200907"_s},
        {u"alarm_2"_s, u"09:30 (A) Dentist"_s, u"day_20090726"_s},
        {u"alarm_5"_s, u"09:30 (L) Same minute"_s, u"day_20090726"_s},
        {u"alarm_3"_s, u"(EXPIRED) 17:05 (L) Call home"_s, u"day_20090726"_s},
        {u"month_200912"_s, u"December  (1 alarm)"_s, u"year_2009"_s},
        {u"day_20091231"_s, u"31, Thursday  (1 alarm)"_s, u"month_200912"_s},
        {u"alarm_4"_s, u"23:30 (A) Fireworks"_s, u"day_20091231"_s},
        {u"year_2010"_s, u"2010"_s, u""_s},
        {u"month_201001"_s, u"January  (1 alarm)"_s, u"year_2010"_s},
        {u"day_20100103"_s, u"3, Sunday  (1 alarm)"_s, u"month_201001"_s},
        {u"alarm_1"_s, u"10:00 (L) New year call"_s, u"day_20100103"_s},
    };
    EXPECT_EQ(plain(tree), expected);
    // The today key names the day node of the clock's date, 26 July 2009.
    EXPECT_EQ(tree.todayKey, u"day_20090726"_s);
}

// By trigger time, alarm 5 at 09:30 comes before the dentist at 14:30, and fireworks stays on 1
// January 2010, so that month counts 2 alarms; the labels also take another form.
TEST_F(TwoYears, ActualFormGroupsByTriggerTimeAndDropsTheExpiredMark) {
    const AlarmTreeNodes tree = nodes(TreeForm::Actual, english);
    const std::vector<Node> expected = {
        {u"year_2009"_s, u"2009"_s, u""_s},
        {u"month_200907"_s, u"July, 3 alarms"_s, u"year_2009"_s},
        {u"day_20090726"_s, u"26 (Sunday) 3 alarms"_s, u"month_200907"_s},
        {u"alarm_5"_s, u"09:30 (L) Same minute"_s, u"day_20090726"_s},
        {u"alarm_2"_s, u"14:30 (A) Dentist"_s, u"day_20090726"_s},
        {u"alarm_3"_s, u"17:05 (L) Call home"_s, u"day_20090726"_s},
        {u"year_2010"_s, u"2010"_s, u""_s},
        {u"month_201001"_s, u"January, 2 alarms"_s, u"year_2010"_s},
        {u"day_20100101"_s, u"1 (Friday) 1 alarm"_s, u"month_201001"_s},
        {u"alarm_4"_s, u"04:30 (A) Fireworks"_s, u"day_20100101"_s},
        {u"day_20100103"_s, u"3 (Sunday) 1 alarm"_s, u"month_201001"_s},
        {u"alarm_1"_s, u"10:00 (L) New year call"_s, u"day_20100103"_s},
    };
    EXPECT_EQ(plain(tree), expected);
    EXPECT_EQ(tree.todayKey, u"day_20090726"_s);
}

TEST_F(TwoYears, WithoutTheTweakAlarmTextsHaveOneSpaceBeforeTheMessage) {
    // An empty setting turns the tweak off, but the shown times set by the fixture remain, so the
    // dentist still reads 09:30.
    useTweak(QString());
    const AlarmTreeNodes tree = nodes(TreeForm::OnScreen, english);
    QStringList alarms;
    for (const TreeNode& n : tree.nodes) {
        if (n.level == NodeLevel::Alarm) {
            alarms << n.text;
        }
    }
    EXPECT_EQ(alarms, (QStringList{u"09:30 Dentist"_s, u"09:30 Same minute"_s,
                                   u"(EXPIRED) 17:05 Call home"_s, u"23:30 Fireworks"_s,
                                   u"10:00 New year call"_s}));
}

// Moving the clock to the 27th leaves no alarm on today, so the key is empty rather than naming a
// day node.
TEST_F(TwoYears, NoTodayKeyWhenNoAlarmFallsOnToday) {
    p.clock.set(2009, 7, 27, 8, 0);
    EXPECT_EQ(nodes(TreeForm::OnScreen, english).todayKey, QString());
}

TEST_F(TwoYears, MonthAndWeekdayNamesFollowTheLocale) {
    // Indexes 6 and 7 are the December month and the 31st day nodes in the on-screen order; only
    // the names change language, not the alarm count wording.
    const AlarmTreeNodes tree =
        nodes(TreeForm::OnScreen, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(tree.nodes[6].text, u"Dezember  (1 alarm)"_s);
    EXPECT_EQ(tree.nodes[7].text, u"31, Donnerstag  (1 alarm)"_s);
}

// Sorting by the whole minute must order exactly as the five stable passes
// from minute up to year would: ties keep table order, fields never mix.
TEST(SortedAlarmIndices, OrdersByYearMonthDayHourMinuteKeepingTiesInTableOrder) {
    FakePlatform p;
    p.addAlarm(2024, 5, 1, 0, 59);     // 1
    p.addAlarm(2023, 12, 31, 23, 59);  // 2
    p.addAlarm(2024, 5, 1, 1, 0);      // 3
    p.addAlarm(2024, 5, 1, 0, 59);     // 4: same minute as 1
    p.addAlarm(2024, 4, 30, 23, 0);    // 5
    p.addAlarm(2024, 5, 1, 0, 59);     // 6: same minute as 1
    EXPECT_EQ(sortedAlarmIndices(p.alarms.alarms(), TreeForm::OnScreen),
              (std::vector<int>{2, 5, 1, 4, 6, 3}));
}

// How long this takes is measured by bench/core_bench.cpp (bmBuildTreeNodes).
TEST(BuildTreeNodes, ListsEveryAlarmOfAFullTable) {
    FakePlatform p;
    for (int i = 0; i < 999; ++i) {
        p.addAlarm(2025 + i % 7, 1 + i % 12, 1 + i % 28, i % 24, (i * 7) % 60);
    }
    const AlarmTreeNodes tree = buildTreeNodes(p.alarms.alarms(), p.alarms.tweak(), p.alarms.now(),
                                               TreeForm::OnScreen, QLocale::c());
    int alarms = 0;
    for (const TreeNode& n : tree.nodes) {
        alarms += n.level == NodeLevel::Alarm ? 1 : 0;
    }
    // Each alarm appears as exactly one alarm-level node, so none is dropped or doubled by
    // grouping.
    EXPECT_EQ(alarms, 999);
}

}  // namespace
}  // namespace dorvane
