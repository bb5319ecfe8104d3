// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder and its outcomes.

#include <gtest/gtest.h>

#include "alarm/alarmactions.h"
#include "alarm/alarmstore.h"
#include "alarm/reminder.h"
#include "alarm/ticker.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

class Reminder : public ::testing::Test {
protected:
    Reminder() {
        p_.world.setViews(&views_);
        views_.onReminder = [this](const ReminderRequest&) {
            inmsgboxDuringReminder_ = p_.world.inMessageBox();
            trayDuringReminder_ = p_.tray.iconName();
        };
    }
    // An alarm due now, marked as the due check marks it.
    AlarmRecord& due(int hour, int minute, const QString& message = u"Dentist"_s,
                     Repeat repeat = Repeat::None) {
        AlarmRecord& a = p_.addAlarm(2024, 3, 5, hour, minute, message, repeat);
        a.triggered = true;
        p_.world.ticker().setPendingCount(markOverdue(p_.world));
        return a;
    }
    QString storedTime(int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + u"Time"_s);
    }
    void oldStyle() { p_.settings.put(kSettingsSection, u"OldStyleReport"_s, u"True"_s); }

    FakePlatform p_;
    RecordingViews views_;
    bool inmsgboxDuringReminder_ = false;
    QString trayDuringReminder_;
};

TEST_F(Reminder, ShowsTheMessageInTheWindowWithBeepAndActiveTray) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"  Take the cake out  "_s, Repeat::Daily);
    views_.listShown = true;
    showReminder(p_.world);
    ASSERT_EQ(views_.reminders.size(), 1u);
    const ReminderRequest& r = views_.reminders[0];
    EXPECT_EQ(r.caption, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(r.text, u"Take the cake out"_s);
    EXPECT_FALSE(r.important);
    EXPECT_EQ(r.repeat, Repeat::Daily);
    EXPECT_EQ(p_.sound.reminderBeeps, 1);
    EXPECT_EQ(p_.sound.importantReminderBeeps, 0);
    EXPECT_TRUE(inmsgboxDuringReminder_);
    EXPECT_FALSE(p_.world.inMessageBox());
    EXPECT_EQ(trayDuringReminder_, u"alarm_active.ico"_s);
    EXPECT_FALSE(views_.listShown);  // the new style hides the list
    EXPECT_EQ(p_.tray.iconName(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, ImportantAlarmHasMarkedCaptionAndImportantBeep) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0).important = true;
    showReminder(p_.world);
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].caption, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_TRUE(views_.reminders[0].important);
    EXPECT_EQ(p_.sound.importantReminderBeeps, 1);
    EXPECT_EQ(p_.sound.reminderBeeps, 0);
}

TEST_F(Reminder, AcceptDeletesAOneOffAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Tomorrow"_s);
    views_.answers.push_back({});
    showReminder(p_.world);
    ASSERT_EQ(p_.world.alarmCount(), 1);
    EXPECT_EQ(p_.world.table().at(1).trimmedMessage(), u"Tomorrow"_s);
    EXPECT_EQ(p_.world.table().at(1).id, 1);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"1"_s);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(p_.world.ticker().pendingCount(), 0);
    EXPECT_TRUE(views_.notices.isEmpty());
}

TEST_F(Reminder, ClosingTheWindowCountsAsAccept) {
    // Both flags read back false after the close box.
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    showReminder(p_.world);
    EXPECT_EQ(p_.world.alarmCount(), 0);
}

TEST_F(Reminder, AcceptAdvancesARepeatingAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, Repeat::Daily);
    showReminder(p_.world);
    ASSERT_EQ(p_.world.alarmCount(), 1);
    const AlarmRecord& a = p_.world.table().at(1);
    EXPECT_EQ(formatStoredTime(a.trigger), u"2024/03/06-08:00"_s);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/06,\r\nat 08:00"_s});
    EXPECT_EQ(p_.world.ticker().pendingCount(), 0);
}

TEST_F(Reminder, SnoozeDefersFiveMinutesWithNotice) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    views_.answers.push_back({.snooze = true});
    showReminder(p_.world);
    ASSERT_EQ(p_.world.alarmCount(), 1);
    const AlarmRecord& a = p_.world.table().at(1);
    EXPECT_EQ(a.trigger.hour, 8);
    EXPECT_EQ(a.trigger.minute, 5);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_EQ(p_.world.ticker().pendingCount(), 0);
}

TEST_F(Reminder, SnoozeOfARepeatingAlarmDefersItToo) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, Repeat::Daily);
    views_.answers.push_back({.snooze = true});
    showReminder(p_.world);
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
}

TEST_F(Reminder, SnoozedLateTheAlarmReturnsOnTheNextTickAsLate) {
    // Snoozed at 08:10, the 08:00 alarm moves to 08:05, which has passed.
    p_.clock.set(2024, 3, 5, 8, 10, 20);
    due(8, 0, u"Dentist"_s);
    views_.answers.push_back({.snooze = true});
    TickerHooks hooks;
    alarmTick(p_.world, hooks);
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_TRUE(p_.world.table().at(1).triggered);
    EXPECT_EQ(p_.world.ticker().pendingCount(), 1);
    EXPECT_EQ(p_.tray.iconName(), u"alarm_pending.ico"_s);
    p_.clock.advanceSeconds(1);
    alarmTick(p_.world, hooks);
    ASSERT_EQ(views_.reminders.size(), 2u);
    EXPECT_EQ(views_.reminders[1].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, DeleteRemovesARepeatingAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, Repeat::Hourly);
    views_.answers.push_back({.remove = true});
    showReminder(p_.world);
    EXPECT_EQ(p_.world.alarmCount(), 0);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"0"_s);
    EXPECT_TRUE(views_.notices.isEmpty());
}

TEST_F(Reminder, LateReminderBeginsWithTheOriginalTime) {
    p_.clock.set(2024, 3, 5, 8, 3, 0);
    due(8, 0, u"Dentist"_s);
    showReminder(p_.world);
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, LateByAnHourSameMinuteIsLateToo) {
    p_.clock.set(2024, 3, 5, 9, 5, 0);
    due(8, 5, u"Dentist"_s);
    showReminder(p_.world);
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, AutoRepeatNotes) {
    EXPECT_EQ(autoRepeatNote(Repeat::Hourly), u"(alarm will autorepeat in an hour)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Daily), u"(alarm will autorepeat in a day)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Weekly), u"(alarm will autorepeat in a week)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Fortnightly), u"(alarm will autorepeat in 2 weeks)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Monthly), u"(alarm will autorepeat in a month)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Quarterly), u"(alarm will autorepeat in 3 months)"_s);
    EXPECT_EQ(autoRepeatNote(Repeat::Yearly), u"(alarm will autorepeat in a year)"_s);
    EXPECT_TRUE(autoRepeatNote(Repeat::None).isEmpty());
}

TEST_F(Reminder, DeletingTheLastAlarmHidesAVisibleList) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();  // the old style shows the list in front
    due(8, 0);
    showReminder(p_.world);
    EXPECT_EQ(p_.world.alarmCount(), 0);
    EXPECT_FALSE(views_.listShown);
    EXPECT_EQ(views_.listHides, 1);
}

TEST_F(Reminder, DeletingWithAlarmsLeftRebuildsAVisibleList) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0);
    p_.addAlarm(2024, 3, 6, 8, 0);
    showReminder(p_.world);
    EXPECT_TRUE(views_.listShown);
    EXPECT_EQ(views_.treeBuilds, 2);  // shown in front, then after the deletion
}

TEST_F(Reminder, OldStyleUsesAMessageBoxAndCountsAsAccept) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0, u"Dentist"_s);
    showReminder(p_.world);
    EXPECT_TRUE(views_.reminders.empty());
    EXPECT_EQ(views_.listFronts, 1);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    const FakeDialogs::Shown& box = p_.dialogs.shown[0];
    EXPECT_EQ(box.box.title, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(box.box.text, u"Dentist"_s);
    EXPECT_EQ(box.box.icon, MessageIcon::None);
    EXPECT_EQ(box.box.buttons, MessageButtons::Ok);
    EXPECT_TRUE(box.box.setForeground);
    EXPECT_TRUE(box.inMessageBox);
    EXPECT_EQ(p_.world.alarmCount(), 0);
}

TEST_F(Reminder, OldStyleImportantRepeatingIsAdvanced) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0, u"Pills"_s, Repeat::Weekly).important = true;
    showReminder(p_.world);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_EQ(p_.dialogs.shown[0].box.title, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_EQ(p_.dialogs.shown[0].box.icon, MessageIcon::Exclamation);
    ASSERT_EQ(p_.world.alarmCount(), 1);
    EXPECT_EQ(storedTime(), u"2024/03/12-08:00"_s);
}

TEST_F(Reminder, NothingHappensWhileSuspendOrInMsgBox) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p_.world.setSuspended(true);
    showReminder(p_.world);
    p_.world.setSuspended(false);
    const AlarmWorld::ModalBoxGuard box(p_.world);
    showReminder(p_.world);
    EXPECT_TRUE(views_.reminders.empty());
    EXPECT_EQ(p_.world.ticker().pendingCount(), 1);
    EXPECT_TRUE(p_.tray.changes.isEmpty());
}

TEST_F(Reminder, NoTriggeredAlarmOnlyRecountsAndRefreshes) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    p_.addAlarm(2024, 3, 6, 8, 0);
    p_.world.ticker().setPendingCount(1);
    showReminder(p_.world);
    EXPECT_TRUE(views_.reminders.empty());
    EXPECT_EQ(p_.world.ticker().pendingCount(), 0);
    EXPECT_EQ(p_.tray.iconName(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, TheLowestTriggeredIndexComesFirst) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    due(8, 0, u"First"_s);
    due(8, 0, u"Second"_s);
    showReminder(p_.world);
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"First"_s);
    EXPECT_EQ(p_.world.ticker().pendingCount(), 1);
}

}  // namespace
}  // namespace dorvane::testsupport
