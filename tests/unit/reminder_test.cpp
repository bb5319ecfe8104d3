// The reminder and its outcomes.

#include <gtest/gtest.h>

#include "alarm/alarmactions.h"
#include "alarm/alarmstore.h"
#include "alarm/reminder.h"
#include "alarm/ticker.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testing {
namespace {

class Reminder : public ::testing::Test {
protected:
    Reminder() {
        p.world.views = &views;
        views.onReminder = [this](const ReminderRequest&) {
            inmsgboxDuringReminder = p.world.inMessageBox;
            trayDuringReminder = p.tray.iconName();
        };
    }
    // An alarm due now, marked as the due check marks it.
    AlarmRecord& due(int hour, int minute, const QString& message = u"Dentist"_s,
                     int repeat = RepeatNone) {
        AlarmRecord& a = p.addAlarm(2024, 3, 5, hour, minute, message, repeat);
        a.triggered = true;
        p.world.pendingCount = MarkOverdue(p.world);
        return a;
    }
    QString storedTime(int index = 1) const {
        return p.settings.get(kAlarmsSection, AlarmKeyPrefix(index) + u"Time"_s);
    }
    void oldStyle() { p.settings.put(kSettingsSection, u"OldStyleReport"_s, u"True"_s); }

    FakePlatform p;
    RecordingViews views;
    bool inmsgboxDuringReminder = false;
    QString trayDuringReminder;
};

TEST_F(Reminder, ShowsTheMessageInTheWindowWithBeepAndActiveTray) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"  Take the cake out  "_s, RepeatDaily);
    views.listShown = true;
    ShowReminder(p.world);
    ASSERT_EQ(views.reminders.size(), 1u);
    const ReminderRequest& r = views.reminders[0];
    EXPECT_EQ(r.caption, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(r.text, u"Take the cake out"_s);
    EXPECT_FALSE(r.important);
    EXPECT_EQ(r.repeat, RepeatDaily);
    EXPECT_EQ(p.sound.reminderBeeps, 1);
    EXPECT_EQ(p.sound.importantReminderBeeps, 0);
    EXPECT_TRUE(inmsgboxDuringReminder);
    EXPECT_FALSE(p.world.inMessageBox);
    EXPECT_EQ(trayDuringReminder, u"alarm_active.ico"_s);
    EXPECT_FALSE(views.listShown);  // the new style hides the list
    EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, ImportantAlarmHasMarkedCaptionAndImportantBeep) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0).important = true;
    ShowReminder(p.world);
    ASSERT_EQ(views.reminders.size(), 1u);
    EXPECT_EQ(views.reminders[0].caption, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_TRUE(views.reminders[0].important);
    EXPECT_EQ(p.sound.importantReminderBeeps, 1);
    EXPECT_EQ(p.sound.reminderBeeps, 0);
}

TEST_F(Reminder, AcceptDeletesAOneOffAlarm) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p.addAlarm(2024, 3, 6, 8, 0, u"Tomorrow"_s);
    views.answers.push_back({});
    ShowReminder(p.world);
    ASSERT_EQ(p.world.alarmCount(), 1);
    EXPECT_EQ(p.world.table.at(1).trimmedMessage(), u"Tomorrow"_s);
    EXPECT_EQ(p.world.table.at(1).id, 1);
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"1"_s);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(p.world.pendingCount, 0);
    EXPECT_TRUE(views.notices.isEmpty());
}

TEST_F(Reminder, ClosingTheWindowCountsAsAccept) {
    // Both flags read back false after the close box.
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    ShowReminder(p.world);
    EXPECT_EQ(p.world.alarmCount(), 0);
}

TEST_F(Reminder, AcceptAdvancesARepeatingAlarm) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, RepeatDaily);
    ShowReminder(p.world);
    ASSERT_EQ(p.world.alarmCount(), 1);
    const AlarmRecord& a = p.world.table.at(1);
    EXPECT_EQ(FormatStoredTime(a.year, a.month, a.day, a.hour, a.minute), u"2024/03/06-08:00"_s);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(views.notices, QStringList{u"Alarm deferred until 2024/03/06,\r\nat 08:00"_s});
    EXPECT_EQ(p.world.pendingCount, 0);
}

TEST_F(Reminder, SnoozeDefersFiveMinutesWithNotice) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    views.answers.push_back({.snooze = true});
    ShowReminder(p.world);
    ASSERT_EQ(p.world.alarmCount(), 1);
    const AlarmRecord& a = p.world.table.at(1);
    EXPECT_EQ(a.hour, 8);
    EXPECT_EQ(a.minute, 5);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
    EXPECT_EQ(views.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_EQ(p.world.pendingCount, 0);
}

TEST_F(Reminder, SnoozeOfARepeatingAlarmDefersItToo) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, RepeatDaily);
    views.answers.push_back({.snooze = true});
    ShowReminder(p.world);
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
}

TEST_F(Reminder, SnoozedLateTheAlarmReturnsOnTheNextTickAsLate) {
    // Snoozed at 08:10, the 08:00 alarm moves to 08:05, which has passed.
    p.clock.set(2024, 3, 5, 8, 10, 20);
    due(8, 0, u"Dentist"_s);
    views.answers.push_back({.snooze = true});
    TickerHooks hooks;
    AlarmTick(p.world, hooks);
    ASSERT_EQ(views.reminders.size(), 1u);
    EXPECT_EQ(views.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
    EXPECT_EQ(views.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_TRUE(p.world.table.at(1).triggered);
    EXPECT_EQ(p.world.pendingCount, 1);
    EXPECT_EQ(p.tray.iconName(), u"alarm_pending.ico"_s);
    p.clock.advanceSeconds(1);
    AlarmTick(p.world, hooks);
    ASSERT_EQ(views.reminders.size(), 2u);
    EXPECT_EQ(views.reminders[1].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, DeleteRemovesARepeatingAlarm) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, RepeatHourly);
    views.answers.push_back({.remove = true});
    ShowReminder(p.world);
    EXPECT_EQ(p.world.alarmCount(), 0);
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"0"_s);
    EXPECT_TRUE(views.notices.isEmpty());
}

TEST_F(Reminder, LateReminderBeginsWithTheOriginalTime) {
    p.clock.set(2024, 3, 5, 8, 3, 0);
    due(8, 0, u"Dentist"_s);
    ShowReminder(p.world);
    ASSERT_EQ(views.reminders.size(), 1u);
    EXPECT_EQ(views.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, LateByAnHourSameMinuteIsLateToo) {
    p.clock.set(2024, 3, 5, 9, 5, 0);
    due(8, 5, u"Dentist"_s);
    ShowReminder(p.world);
    EXPECT_EQ(views.reminders[0].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, AutoRepeatNotes) {
    EXPECT_EQ(AutoRepeatNote(1), u"(alarm will autorepeat in an hour)"_s);
    EXPECT_EQ(AutoRepeatNote(2), u"(alarm will autorepeat in a day)"_s);
    EXPECT_EQ(AutoRepeatNote(3), u"(alarm will autorepeat in a week)"_s);
    EXPECT_EQ(AutoRepeatNote(4), u"(alarm will autorepeat in 2 weeks)"_s);
    EXPECT_EQ(AutoRepeatNote(5), u"(alarm will autorepeat in a month)"_s);
    EXPECT_EQ(AutoRepeatNote(6), u"(alarm will autorepeat in 3 months)"_s);
    EXPECT_EQ(AutoRepeatNote(7), u"(alarm will autorepeat in a year)"_s);
    EXPECT_TRUE(AutoRepeatNote(0).isEmpty());
}

TEST_F(Reminder, DeletingTheLastAlarmHidesAVisibleList) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();  // the old style shows the list in front
    due(8, 0);
    ShowReminder(p.world);
    EXPECT_EQ(p.world.alarmCount(), 0);
    EXPECT_FALSE(views.listShown);
    EXPECT_EQ(views.listHides, 1);
}

TEST_F(Reminder, DeletingWithAlarmsLeftRebuildsAVisibleList) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0);
    p.addAlarm(2024, 3, 6, 8, 0);
    ShowReminder(p.world);
    EXPECT_TRUE(views.listShown);
    EXPECT_EQ(views.treeBuilds, 2);  // shown in front, then after the deletion
}

TEST_F(Reminder, OldStyleUsesAMessageBoxAndCountsAsAccept) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0, u"Dentist"_s);
    ShowReminder(p.world);
    EXPECT_TRUE(views.reminders.empty());
    EXPECT_EQ(views.listFronts, 1);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    const FakeDialogs::Shown& box = p.dialogs.shown[0];
    EXPECT_EQ(box.box.title, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(box.box.text, u"Dentist"_s);
    EXPECT_EQ(box.box.icon, MessageIcon::None);
    EXPECT_EQ(box.box.buttons, MessageButtons::Ok);
    EXPECT_TRUE(box.box.setForeground);
    EXPECT_TRUE(box.inMessageBox);
    EXPECT_EQ(p.world.alarmCount(), 0);
}

TEST_F(Reminder, OldStyleImportantRepeatingIsAdvanced) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0, u"Pills"_s, RepeatWeekly).important = true;
    ShowReminder(p.world);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].box.title, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_EQ(p.dialogs.shown[0].box.icon, MessageIcon::Exclamation);
    ASSERT_EQ(p.world.alarmCount(), 1);
    EXPECT_EQ(storedTime(), u"2024/03/12-08:00"_s);
}

TEST_F(Reminder, NothingHappensWhileSuspendOrInMsgBox) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p.world.suspend = true;
    ShowReminder(p.world);
    p.world.suspend = false;
    p.world.inMessageBox = true;
    ShowReminder(p.world);
    EXPECT_TRUE(views.reminders.empty());
    EXPECT_EQ(p.world.pendingCount, 1);
    EXPECT_TRUE(p.tray.calls.empty());
}

TEST_F(Reminder, NoTriggeredAlarmOnlyRecountsAndRefreshes) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    p.addAlarm(2024, 3, 6, 8, 0);
    p.world.pendingCount = 1;
    ShowReminder(p.world);
    EXPECT_TRUE(views.reminders.empty());
    EXPECT_EQ(p.world.pendingCount, 0);
    EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, TheLowestTriggeredIndexComesFirst) {
    p.clock.set(2024, 3, 5, 8, 0, 1);
    p.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    due(8, 0, u"First"_s);
    due(8, 0, u"Second"_s);
    ShowReminder(p.world);
    ASSERT_EQ(views.reminders.size(), 1u);
    EXPECT_EQ(views.reminders[0].text, u"First"_s);
    EXPECT_EQ(p.world.pendingCount, 1);
}

}  // namespace
}  // namespace dorvane::testing
