// Missed alarms at start-up.

#include <gtest/gtest.h>

#include "alarm/alarmactions.h"
#include "alarm/alarmstore.h"
#include "alarm/missedalarms.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testing {
namespace {

class Missed : public ::testing::Test {
protected:
    Missed() {
        p.world.views = &views;
        p.clock.set(2024, 3, 5, 9, 0, 30);
        p.dialogs.onShow = [this](const MessageBox&) { trayAtBoxes << p.tray.iconName(); };
    }
    // Start-up: mark overdue, review, clear every triggered flag.
    void startUp() {
        const int n = MarkOverdue(p.world);
        if (n > 0) {
            ReviewMissed(p.world, n);
        }
        for (AlarmRecord& a : p.world.table) {
            a.triggered = false;
        }
    }
    QString storedTime(int index = 1) const {
        return p.settings.get(kAlarmsSection, AlarmKeyPrefix(index) + u"Time"_s);
    }
    FakePlatform p;
    RecordingViews views;
    QStringList trayAtBoxes;
};

TEST_F(Missed, OneMissedAlarmGivesTheSingularQuestion) {
    p.addAlarm(2024, 3, 4, 8, 0);
    startUp();
    ASSERT_GE(p.dialogs.shown.size(), 1u);
    const MessageBox& q = p.dialogs.shown[0].box;
    EXPECT_EQ(q.text, u"You have 1 missed alarm.\r\n\r\nWould you like to review it now?"_s);
    EXPECT_EQ(q.icon, MessageIcon::Question);
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(q.setForeground);
    EXPECT_TRUE(p.dialogs.shown[0].inMessageBox);
    EXPECT_EQ(trayAtBoxes[0], u"alarm_pending.ico"_s);
}

TEST_F(Missed, ThreeMissedAlarmsGiveThePluralQuestion) {
    p.addAlarm(2024, 3, 4, 8, 0);
    p.addAlarm(2024, 3, 6, 8, 0);
    p.addAlarm(2024, 3, 1, 8, 0);
    p.addAlarm(2024, 3, 5, 9, 0);  // this very minute counts as missed
    startUp();
    EXPECT_EQ(p.dialogs.shown[0].box.text,
              u"You have 3 missed alarms.\r\n\r\nWould you like to review them now?"_s);
}

TEST_F(Missed, LongMessageIsCutAt32CharactersWithMark) {
    p.addAlarm(2024, 3, 4, 8, 0, u"Dentist at the clinic on the high street, bring the letter"_s);
    p.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    startUp();
    ASSERT_EQ(p.dialogs.shown.size(), 2u);
    const MessageBox& box = p.dialogs.shown[1].box;
    EXPECT_EQ(box.text,
              u"Alarm set for 2024/03/04, at 08:00.\r\n\r\nThe message begins:\r\n"
              u"\tDentist at the clinic on the hig[...]\r\n\r\n"
              u"Would you like to delete this expired alarm?"_s);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.defaultButton, MessageAnswer::No);
    EXPECT_TRUE(p.dialogs.shown[1].inMessageBox);
}

TEST_F(Missed, ShortMessageShowsWhole) {
    AlarmRecord a;
    a.year = 2024;
    a.month = 3;
    a.day = 4;
    a.hour = 8;
    a.minute = 7;
    a.message = u"Twenty chars exactly"_s + QString(30, u' ');
    ASSERT_EQ(a.trimmedMessage().size(), 20);
    EXPECT_EQ(MissedAlarmDescription(a),
              u"Alarm set for 2024/03/04, at 08:07.\r\n\r\nThe message begins:\r\n"
              u"\tTwenty chars exactly"_s);
}

TEST_F(Missed, Exactly32CharactersHasNoMark) {
    AlarmRecord a;
    a.message = QString(32, u'x');
    EXPECT_TRUE(MissedAlarmDescription(a).endsWith(u"\t"_s + QString(32, u'x')));
    a.message = QString(33, u'x');
    EXPECT_TRUE(MissedAlarmDescription(a).endsWith(u"\t"_s + QString(32, u'x') + u"[...]"_s));
}

TEST_F(Missed, DecliningMarksThemExpiredAndSavesNothing) {
    p.addAlarm(2024, 3, 4, 8, 0, u"One"_s);
    p.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    p.addAlarm(2024, 3, 1, 8, 0, u"Two"_s, RepeatDaily);
    p.dialogs.answers = {MessageAnswer::No};
    startUp();
    EXPECT_EQ(p.dialogs.shown.size(), 1u);
    ASSERT_EQ(p.world.alarmCount(), 3);
    EXPECT_TRUE(p.world.table.at(1).expired);
    EXPECT_FALSE(p.world.table.at(2).expired);
    EXPECT_TRUE(p.world.table.at(3).expired);
    EXPECT_EQ(p.world.table.at(3).day, 1);
    EXPECT_EQ(p.settings.commits, 0);
    EXPECT_EQ(p.world.pendingCount, 0);
    EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_s);
    // An expired alarm is never marked overdue again in this run.
    EXPECT_EQ(MarkOverdue(p.world), 0);
}

TEST_F(Missed, AcceptedDeletionsOfTwoAndFiveLeaveTheOthersRenumbered) {
    p.addAlarm(2024, 3, 6, 8, 0, u"A"_s);
    p.addAlarm(2024, 3, 4, 8, 0, u"B missed"_s);
    p.addAlarm(2024, 3, 7, 8, 0, u"C"_s);
    p.addAlarm(2024, 3, 8, 8, 0, u"D"_s);
    p.addAlarm(2024, 3, 2, 8, 0, u"E missed"_s);
    p.addAlarm(2024, 3, 9, 8, 0, u"F"_s);
    p.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    views.listShown = true;
    startUp();
    ASSERT_EQ(p.dialogs.shown.size(), 3u);
    EXPECT_TRUE(p.dialogs.shown[1].box.text.contains(u"B missed"_s));
    EXPECT_TRUE(p.dialogs.shown[2].box.text.contains(u"E missed"_s));
    ASSERT_EQ(p.world.alarmCount(), 4);
    const QStringList expected{u"A"_s, u"C"_s, u"D"_s, u"F"_s};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.world.table.at(i).trimmedMessage(), expected[i - 1]);
        EXPECT_EQ(p.world.table.at(i).id, i);
        EXPECT_EQ(p.settings.get(kAlarmsSection, AlarmKeyPrefix(i) + u"Message"_s),
                  expected[i - 1]);
    }
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"4"_s);
    EXPECT_EQ(views.treeBuilds, 1);
    EXPECT_EQ(p.world.pendingCount, 0);
}

TEST_F(Missed, DeclinedDeletionKeepsTheAlarmForTheCatchUp) {
    p.addAlarm(2024, 3, 4, 8, 0, u"Kept"_s);
    p.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    startUp();
    ASSERT_EQ(p.world.alarmCount(), 1);
    EXPECT_FALSE(p.world.table.at(1).expired);
    EXPECT_FALSE(p.world.table.at(1).triggered);
    EXPECT_EQ(p.settings.commits, 0);
}

TEST_F(Missed, DailyMissedThreeDaysIsAdvancedToTomorrowWithOneNotice) {
    p.clock.set(2024, 3, 5, 9, 0, 12);
    p.addAlarm(2024, 3, 2, 7, 0, u"Walk the dog"_s, RepeatDaily).triggered = true;
    p.dialogs.answers = {MessageAnswer::Yes};
    startUp();
    ASSERT_EQ(p.dialogs.shown.size(), 2u);
    const MessageBox& box = p.dialogs.shown[1].box;
    EXPECT_EQ(box.text,
              u"Alarm set for 2024/03/02, at 07:00.\r\n\r\nThe message begins:\r\n"
              u"\tWalk the dog\r\n\r\nSetting next repeat time."_s);
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(storedTime(), u"2024/03/06-07:00"_s);
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 001 Options"_s), u"FFFXX!2!1"_s);
    EXPECT_EQ(views.notices, QStringList{u"Alarm deferred until 2024/03/06,\r\nat 07:00"_s});
    EXPECT_EQ(p.settings.commits, 1);
    EXPECT_FALSE(p.world.table.at(1).triggered);
}

TEST_F(Missed, HourlyMissedForAYearIsAdvancedWithOneSave) {
    p.clock.set(2024, 3, 5, 9, 30, 0);
    p.addAlarm(2023, 3, 5, 9, 0, u"Stretch"_s, RepeatHourly);
    p.dialogs.answers = {MessageAnswer::Yes};
    startUp();
    EXPECT_EQ(storedTime(), u"2024/03/05-10:00"_s);
    EXPECT_EQ(p.settings.commits, 1);
    EXPECT_EQ(views.notices.size(), 1);
}

TEST_F(Missed, MixedReviewAdvancesRepeatingAndDeletesMarkedOneOffs) {
    p.addAlarm(2024, 3, 4, 8, 0, u"One-off"_s);
    p.addAlarm(2024, 3, 4, 8, 30, u"Weekly"_s, RepeatWeekly);
    p.addAlarm(2024, 3, 4, 9, 0, u"Another one-off"_s);
    // Review yes; delete the first; (OK for the weekly); keep the third.
    p.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok,
                         MessageAnswer::No};
    startUp();
    ASSERT_EQ(p.world.alarmCount(), 2);
    EXPECT_EQ(p.world.table.at(1).trimmedMessage(), u"Weekly"_s);
    EXPECT_EQ(storedTime(1), u"2024/03/11-08:30"_s);
    EXPECT_EQ(p.world.table.at(2).trimmedMessage(), u"Another one-off"_s);
    for (const AlarmRecord& a : p.world.table) {
        EXPECT_FALSE(a.triggered);
        EXPECT_FALSE(a.expired);
    }
}

}  // namespace
}  // namespace dorvane::testing
