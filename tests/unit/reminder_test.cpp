// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder and its outcomes.

#include <gtest/gtest.h>

#include "alarm/alarmfile.h"
#include "alarm/reminder.h"
#include "support/fakes.h"
#include "support/recordingviews.h"
#include "support/traywatch.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Each test builds a FakePlatform and has RecordingViews watch its alarm clock. The views record
// reminder requests, notices and list actions, and answer reminders from the queued `answers`.
// TrayWatch records each tray picture the clock announces.
class Reminder : public ::testing::Test {
protected:
    // The onReminder hook runs while the reminder is being shown, so it saves boxOpen and the tray
    // picture at that moment. Tests compare them with the values after showReminder returns, which
    // shows that the box flag and the active picture last only through the reminder.
    Reminder() {
        views_.watch(p_.alarms);
        views_.onReminder = [this](const ReminderRequest&) {
            boxOpenDuringReminder_ = p_.alarms.boxOpen();
            trayDuringReminder_ = tray_.picture();
        };
    }
    // An alarm due now, marked as the due check marks it; returns its index.
    int due(int hour, int minute, const QString& message = u"Dentist"_s,
            Repeat repeat = Repeat::None) {
        const int index = p_.addAlarm(2024, 3, 5, hour, minute, message, repeat);
        // Setting triggered by hand stands in for the due check, so a test can call showReminder
        // directly without ticking the clock.
        p_.change(index, [](AlarmRecord& a) { a.triggered = true; });
        // The result is dropped; the call is made so that the clock's waiting count includes this
        // alarm, and NoTriggeredAlarmOnlyRecountsAndRefreshes relies on waitingReminders() being 1
        // afterwards.
        static_cast<void>(p_.alarms.markOverdue());
        return index;
    }
    void makeImportant(int index) {
        p_.change(index, [](AlarmRecord& a) { a.important = true; });
    }
    // Reads the Time key written for the alarm at this index (1 by default), so tests check what
    // reached the settings store and not only memory; for example "2024/03/06-08:00".
    QString storedTime(int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + u"Time"_s);
    }
    // Turns on the old style, under which the list is brought to the front and the reminder
    // request has oldStyle set.
    void oldStyle() { p_.settings.put(kSettingsSection, u"OldStyleReport"_s, u"True"_s); }

    FakePlatform p_;
    RecordingViews views_;
    // Declared after p_ because members are built in declaration order, and TrayWatch needs
    // p_.alarms to exist.
    TrayWatch tray_{p_.alarms};
    bool boxOpenDuringReminder_ = false;
    QString trayDuringReminder_;
};

// The beep belongs to the window's presenter in the shell; here the request
// says which beep it gets.
TEST_F(Reminder, ShowsTheMessageInTheWindowWithActiveTray) {
    // One second into the alarm's own minute is not late, so the text below has no "Alarm
    // originally set for" prefix.
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    // The padding is there to show that the request's text is the trimmed message.
    due(8, 0, u"  Take the cake out  "_s, Repeat::Daily);
    views_.listShown = true;
    // No answer is queued, so the window is treated as closed, which counts as Accept; the Daily
    // alarm is advanced and stays in the list.
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    const ReminderRequest& r = views_.reminders[0];
    EXPECT_EQ(r.caption, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(r.text, u"Take the cake out"_s);
    EXPECT_FALSE(r.important);
    EXPECT_EQ(r.repeat, Repeat::Daily);
    EXPECT_FALSE(r.oldStyle);
    EXPECT_TRUE(boxOpenDuringReminder_);
    EXPECT_FALSE(p_.alarms.boxOpen());
    EXPECT_EQ(trayDuringReminder_, u"alarm_active.ico"_s);
    EXPECT_FALSE(views_.listShown);  // the new style hides the list
    EXPECT_EQ(tray_.picture(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, ImportantAlarmHasMarkedCaptionAndImportantRequest) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    // An important alarm appends " [IMPORTANT alarm]" to the usual caption.
    makeImportant(due(8, 0));
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].caption, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_TRUE(views_.reminders[0].important);
}

TEST_F(Reminder, AcceptDeletesAOneOffAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Tomorrow"_s);
    // An empty answer has neither snooze nor remove set, which is Accept.
    views_.answers.push_back({});
    p_.alarms.showReminder();
    ASSERT_EQ(p_.alarms.count(), 1);
    EXPECT_EQ(p_.alarm(1).trimmedMessage(), u"Tomorrow"_s);
    // The surviving alarm is renumbered to id 1, and the store is rewritten to match: its count is
    // 1 and its time sits under index 1.
    EXPECT_EQ(p_.alarm(1).id, 1);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"1"_s);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
    EXPECT_TRUE(views_.notices.isEmpty());
}

TEST_F(Reminder, ClosingTheWindowCountsAsAccept) {
    // Both flags read back false after the close box.
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    p_.alarms.showReminder();
    EXPECT_EQ(p_.alarms.count(), 0);
}

TEST_F(Reminder, AcceptAdvancesARepeatingAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    // Accept on a Daily alarm moves 2024/03/05 08:00 to 2024/03/06 08:00, clears triggered and
    // posts a notice with the new time.
    due(8, 0, u"Pills"_s, Repeat::Daily);
    p_.alarms.showReminder();
    ASSERT_EQ(p_.alarms.count(), 1);
    const AlarmRecord& a = p_.alarm(1);
    EXPECT_EQ(formatStoredTime(a.trigger), u"2024/03/06-08:00"_s);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/06-08:00"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/06,\r\nat 08:00"_s});
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
}

TEST_F(Reminder, SnoozeDefersFiveMinutesWithNotice) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    // Snooze adds five minutes to the trigger: 08:00 becomes 08:05 on the same day.
    views_.answers.push_back({.snooze = true});
    p_.alarms.showReminder();
    ASSERT_EQ(p_.alarms.count(), 1);
    const AlarmRecord& a = p_.alarm(1);
    EXPECT_EQ(a.trigger.hour, 8);
    EXPECT_EQ(a.trigger.minute, 5);
    EXPECT_FALSE(a.triggered);
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
}

TEST_F(Reminder, SnoozeOfARepeatingAlarmDefersItToo) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, Repeat::Daily);
    views_.answers.push_back({.snooze = true});
    p_.alarms.showReminder();
    // Snooze takes precedence over the repeat: the time is 08:05 today, not tomorrow's 08:00.
    EXPECT_EQ(storedTime(), u"2024/03/05-08:05"_s);
}

TEST_F(Reminder, SnoozedLateTheAlarmReturnsOnTheNextTickAsLate) {
    // Snoozed at 08:10, the 08:00 alarm moves to 08:05, which has passed.
    p_.clock.set(2024, 3, 5, 8, 10, 20);
    due(8, 0, u"Dentist"_s);
    views_.answers.push_back({.snooze = true});
    // tick() runs the due check and shows the reminder in one call. The snoozed time of 08:05 is
    // already past at 08:10:20, so the alarm is triggered again within the same tick, with one
    // reminder waiting and the pending tray picture.
    p_.alarms.tick();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
    EXPECT_TRUE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    EXPECT_EQ(tray_.picture(), u"alarm_pending.ico"_s);
    // On the next tick the waiting reminder is shown, late against its new 8:05 time.
    p_.clock.advanceSeconds(1);
    p_.alarms.tick();
    ASSERT_EQ(views_.reminders.size(), 2u);
    EXPECT_EQ(views_.reminders[1].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, DeleteRemovesARepeatingAlarm) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0, u"Pills"_s, Repeat::Hourly);
    // Remove deletes even a repeating alarm, saves the new count and posts no notice.
    views_.answers.push_back({.remove = true});
    p_.alarms.showReminder();
    EXPECT_EQ(p_.alarms.count(), 0);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"0"_s);
    EXPECT_TRUE(views_.notices.isEmpty());
}

TEST_F(Reminder, LateReminderBeginsWithTheOriginalTime) {
    // Three minutes late adds the original time before the message. The hour has no leading zero
    // ("8:00"), and a blank line separates it from the message.
    p_.clock.set(2024, 3, 5, 8, 3, 0);
    due(8, 0, u"Dentist"_s);
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:00:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, LateByAnHourSameMinuteIsLateToo) {
    // Same minute but an hour later still counts as late, so the check compares hours as well as
    // minutes.
    p_.clock.set(2024, 3, 5, 9, 5, 0);
    due(8, 5, u"Dentist"_s);
    p_.alarms.showReminder();
    EXPECT_EQ(views_.reminders[0].text, u"Alarm originally set for 8:05:\r\n\r\nDentist"_s);
}

TEST_F(Reminder, AutoRepeatNotes) {
    // The note names each repeat period; Repeat::None gives an empty string.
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
    // Accept deletes the only alarm, so the visible list is hidden exactly once.
    p_.alarms.showReminder();
    EXPECT_EQ(p_.alarms.count(), 0);
    EXPECT_FALSE(views_.listShown);
    EXPECT_EQ(views_.listHides, 1);
}

TEST_F(Reminder, DeletingWithAlarmsLeftRebuildsAVisibleList) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0);
    // A second alarm remains, so after the deletion the list stays visible and its tree is rebuilt
    // once.
    p_.addAlarm(2024, 3, 6, 8, 0);
    p_.alarms.showReminder();
    EXPECT_TRUE(views_.listShown);
    EXPECT_EQ(views_.listFronts, 1);  // shown in front,
    EXPECT_EQ(views_.treeBuilds, 1);  // then rebuilt after the deletion
}

// The plain box itself is put up by the presenter in the shell; the clock
// asks for it and takes its end as Accept.
TEST_F(Reminder, OldStyleAsksForThePlainBoxAndCountsAsAccept) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    due(8, 0, u"Dentist"_s);
    p_.alarms.showReminder();
    EXPECT_EQ(views_.listFronts, 1);
    ASSERT_EQ(views_.reminders.size(), 1u);
    const ReminderRequest& r = views_.reminders[0];
    EXPECT_TRUE(r.oldStyle);
    EXPECT_EQ(r.caption, u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(r.text, u"Dentist"_s);
    EXPECT_FALSE(r.important);
    EXPECT_TRUE(boxOpenDuringReminder_);
    // The clock puts up no dialog of its own; only the request is recorded.
    EXPECT_TRUE(p_.dialogs.shown.empty());
    EXPECT_EQ(p_.alarms.count(), 0);
}

TEST_F(Reminder, OldStyleImportantRepeatingIsAdvanced) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    oldStyle();
    makeImportant(due(8, 0, u"Pills"_s, Repeat::Weekly));
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_TRUE(views_.reminders[0].oldStyle);
    EXPECT_EQ(views_.reminders[0].caption, u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
    EXPECT_TRUE(views_.reminders[0].important);
    ASSERT_EQ(p_.alarms.count(), 1);
    // The Weekly alarm advances seven days, from 2024/03/05 to 2024/03/12.
    EXPECT_EQ(storedTime(), u"2024/03/12-08:00"_s);
}

TEST_F(Reminder, NothingHappensWhileHeldOrABoxIsOpen) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    due(8, 0);
    const int changes = views_.changes;
    // While this Hold is held, showReminder does nothing; end() releases it before the next case.
    AlarmClock::Hold hold = p_.alarms.holdReminders();
    // Taking the holds announces them; showing nothing announces nothing.
    qsizetype announced = tray_.pictures.size();
    p_.alarms.showReminder();
    EXPECT_EQ(tray_.pictures.size(), announced);
    hold.end();
    // The box hold stays in scope until the test ends, so the second showReminder is blocked too.
    const AlarmClock::Hold box = p_.alarms.holdForBox();
    announced = tray_.pictures.size();
    p_.alarms.showReminder();
    EXPECT_EQ(tray_.pictures.size(), announced);
    EXPECT_TRUE(views_.reminders.empty());
    // The reminder is still waiting, and views_.changes shows that nothing was refreshed.
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
    EXPECT_EQ(views_.changes, changes);
}

TEST_F(Reminder, NoTriggeredAlarmOnlyRecountsAndRefreshes) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    // A reminder was waiting, but its alarm has gone since.
    due(8, 0);
    ASSERT_EQ(p_.alarms.waitingReminders(), 1);
    AlarmTable table;
    AlarmRecord tomorrow = p_.alarm(1);
    tomorrow.trigger.day = 6;
    tomorrow.display = tomorrow.trigger;
    tomorrow.triggered = false;
    table.append(tomorrow);
    // adopt swaps in a table whose only alarm is due tomorrow and not triggered, leaving the
    // waiting count stale.
    p_.alarms.adopt(table);
    // With nothing triggered, showReminder just recounts the waiting reminders to 0 and resets the
    // tray picture.
    p_.alarms.showReminder();
    EXPECT_TRUE(views_.reminders.empty());
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
    EXPECT_EQ(tray_.picture(), u"alarm_waiting.ico"_s);
}

TEST_F(Reminder, TheLowestTriggeredIndexComesFirst) {
    p_.clock.set(2024, 3, 5, 8, 0, 1);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    due(8, 0, u"First"_s);
    due(8, 0, u"Second"_s);
    // Future is index 1, First index 2 and Second index 3. One call shows a single reminder, the
    // triggered alarm with the lowest index, and the other stays waiting.
    p_.alarms.showReminder();
    ASSERT_EQ(views_.reminders.size(), 1u);
    EXPECT_EQ(views_.reminders[0].text, u"First"_s);
    EXPECT_EQ(p_.alarms.waitingReminders(), 1);
}

}  // namespace
}  // namespace dorvane::testsupport

namespace dorvane {
namespace {

// The player is readied only for an alarm with a sound of its own due
// within two minutes (or already waiting), across a day's end too.
TEST(SoundDueSoon, OnlyForAnAlarmWithItsOwnSoundDueWithinTwoMinutes) {
    // Builds a one-alarm table with the given trigger, sound and expired flag.
    const auto table = [](AlarmTime trigger, AlarmSoundSettings sound, bool expired = false) {
        AlarmTable alarms;
        AlarmRecord alarm;
        alarm.trigger = trigger;
        alarm.sound = std::move(sound);
        alarm.expired = expired;
        alarms.append(alarm);
        return alarms;
    };
    // 23:58 on the last day of the year, so "two minutes ahead" crosses into the next day and the
    // next year.
    const LocalTime now{.year = 2030, .month = 12, .day = 31, .hour = 23, .minute = 58};
    const AlarmSoundSettings ring{.ringUntilAnswered = true};
    // 00:00 on 2031-01-01 is exactly two minutes away, so the bound is inclusive.
    EXPECT_TRUE(soundDueSoon(table({2031, 1, 1, 0, 0}, ring), now));
    // 00:01 is three minutes away, past the bound.
    EXPECT_FALSE(soundDueSoon(table({2031, 1, 1, 0, 1}, ring), now));
    EXPECT_TRUE(soundDueSoon(table({2030, 12, 31, 20, 0}, ring), now)) << "waiting";
    EXPECT_FALSE(soundDueSoon(table({2030, 12, 31, 20, 0}, ring, true), now)) << "expired";
    // Default sound settings are the plain beep, which does not ready the player.
    EXPECT_FALSE(soundDueSoon(table({2031, 1, 1, 0, 0}, {}), now)) << "a plain beep";
}

}  // namespace
}  // namespace dorvane
