// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "alarm/alarmfile.h"
#include "alarmwindows/alarmeditordialog.h"
#include "shell/trayicon.h"
#include "support/fakealarmsound.h"
#include "support/fakes.h"
#include "support/recordingviews.h"
#include "ui/alarmwindows_app.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakePlatform;
using testsupport::RecordingViews;

// Tuesday 5 March 2024, 08:00, with one alarm already set.
struct SetAlarmTest : ::testing::Test {
    FakePlatform p;
    // Records the notices and tree rebuilds the alarm table reports once SetUp watches it; tests
    // read views.notices and views.treeBuilds to see what Accept told the user.
    RecordingViews views;
    // The tray picture follows the reminders the editor holds back.
    TrayIcon trayIcon{p.alarms, p.tray, u"/icons"_s};
    // The editor reads this through the lambda passed in SetUp, so setting it mid-test changes
    // whether close() is refused.
    bool shuttingDown = false;
    // Built fresh in SetUp for every test; SoundRowTest replaces it with an editor that has a
    // sound player.
    std::unique_ptr<AlarmEditorDialog> editor;

    void SetUp() override {
        // The Qt application must exist before any widget, the editor included, is built.
        testsupport::qtApp();
        views.watch(p.alarms);
        // This alarm becomes index 1, so each alarm a test adds lands at index 2 onward and counts
        // start at 1.
        p.addAlarm(2024, 6, 1, 7, 45, u"Existing"_s);
        // Created after the alarm is added, so the editor starts with a one-alarm table; the
        // lambda captures this, so it reads shuttingDown at each call rather than a copy taken
        // now.
        editor = std::make_unique<AlarmEditorDialog>(p.alarms, [this] { return shuttingDown; });
    }

    // Each accessor finds a control by object name, so these strings must match the names the
    // dialog gives its widgets.
    QCalendarWidget* alarmDate() const { return child<QCalendarWidget>(editor.get(), "almdate"); }
    QCheckBox* alarmImportant() const { return child<QCheckBox>(editor.get(), "almimportant"); }
    QCheckBox* alarmRepeat() const { return child<QCheckBox>(editor.get(), "almrepeat"); }
    QLineEdit* alarmHour() const { return child<QLineEdit>(editor.get(), "almhour"); }
    QLineEdit* alarmMinute() const { return child<QLineEdit>(editor.get(), "almmin"); }
    QCheckBox* alarmPm() const { return child<QCheckBox>(editor.get(), "almpm"); }
    QCheckBox* alarmTweak() const { return child<QCheckBox>(editor.get(), "almtweak"); }
    QPlainTextEdit* alarmMessage() const {
        return child<QPlainTextEdit>(editor.get(), "almmessage");
    }
    QPushButton* acceptButton() const { return child<QPushButton>(editor.get(), "btnaccept"); }
    QPushButton* cancelButton() const { return child<QPushButton>(editor.get(), "btncancel"); }
    // Options are numbered from 1; the tests treat 1 as daily, 2 as weekly and 4 as monthly,
    // matching the Repeat value stored after Accept.
    QRadioButton* repeatOption(int i) const {
        return child<QRadioButton>(editor.get(), u"optrepeat_"_s + QString::number(i));
    }

    // The value has the form offset!name; the part after the '!' becomes the tweak box's label.
    void tweak(const QString& setting) {
        p.settings.put(kSettingsSection, u"TimeZoneTweak"_s, setting);  // read as the editor opens
    }
    // Sets each field through its setter, which skips the length limits that typing obeys; pm
    // defaults to unticked, so a case must opt in.
    void enter(QDate date, const QString& hour, const QString& minute, const QString& message,
               bool pm = false) {
        alarmDate()->setSelectedDate(date);
        alarmHour()->setText(hour);
        alarmMinute()->setText(minute);
        alarmPm()->setChecked(pm);
        alarmMessage()->setPlainText(message);
    }
    // Texts of every box shown since p.dialogs.shown was last cleared, in order, so earlier boxes
    // in the same test are included.
    QStringList boxTexts() const { return p.dialogs.texts(); }
};

// The fixture clock's date, so on kToday anything at or before 08:00 is in the past, while
// kTomorrow is always ahead.
const QDate kToday(2024, 3, 5);
const QDate kTomorrow(2024, 3, 6);

TEST_F(SetAlarmTest, NewAlarmProposesFiveMinutesAheadAndHoldsRemindersBack) {
    struct Case {
        QDateTime now;
        QDate date;
        QString hour, minute;
    };
    // Each row traces the five-minute lead: 08:00 gives 8:05; 08:55 rolls the hour to 9:00; 23:58
    // on 31 December rolls minute, hour, day and year to 0:03 on 1 January 2025. The hour is
    // unpadded and the minute always has two digits.
    const Case cases[] = {
        {QDateTime(kToday, QTime(8, 0)), kToday, u"8"_s, u"05"_s},
        {QDateTime(kToday, QTime(8, 55)), kToday, u"9"_s, u"00"_s},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 58)), QDate(2025, 1, 1), u"0"_s, u"03"_s},
    };
    for (const Case& c : cases) {
        p.clock.current = c.now;
        editor->editNewAlarm();
        EXPECT_EQ(alarmDate()->selectedDate(), c.date) << c.now.toString().toStdString();
        EXPECT_EQ(alarmHour()->text(), c.hour);
        EXPECT_EQ(alarmMinute()->text(), c.minute);
        // Cancel closes the editor between cases; editNewAlarm on an editor already open keeps
        // what it holds instead of proposing a new time.
        cancelButton()->click();
    }
    // The clock is still at 23:58 on 31 December here; only the dialog's initial state is checked
    // from now on.
    editor->editNewAlarm();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), u"Set an alarm"_s);
    // -1 marks a new alarm rather than an edit of an existing index.
    EXPECT_EQ(editor->editIndex, -1);
    EXPECT_FALSE(alarmRepeat()->isChecked());
    // With Repeat off, option 1 (daily) stays selected but disabled, so ticking Repeat starts from
    // daily.
    EXPECT_TRUE(repeatOption(1)->isChecked());
    EXPECT_FALSE(repeatOption(1)->isEnabled());
    // Hidden because this test wrote no TimeZoneTweak setting.
    EXPECT_TRUE(alarmTweak()->isHidden());
    // Opening the editor holds reminders back, and the tray then shows the suspend picture.
    EXPECT_TRUE(p.alarms.remindersHeld());
    EXPECT_EQ(p.tray.iconName(), u"alarm_suspend.ico"_s);
}

// The day boxes follow the daily repeat; "Workdays" and "Weekend" tick their
// sets. A Saturday with the workdays goes to Monday; no day ticked is refused.
TEST_F(SetAlarmTest, DayBoxesKeepADailyAlarmToTheTickedDays) {
    // Day boxes are named almday_ plus a three-letter day.
    const auto day = [this](const char* name) {
        return child<QCheckBox>(editor.get(), u"almday_"_s + QLatin1StringView(name));
    };
    const char* const names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    // Joins the names of ticked boxes in Monday-to-Sunday order, so the expected strings do not
    // depend on the order of clicks.
    const auto ticked = [&] {
        QStringList out;
        for (const char* name : names) {
            if (day(name)->isChecked()) {
                out << QLatin1StringView(name);
            }
        }
        return out.join(u',');
    };
    QPushButton* workdays = child<QPushButton>(editor.get(), "btnworkdays");
    QPushButton* weekend = child<QPushButton>(editor.get(), "btnweekend");
    editor->editNewAlarm();
    // A new alarm starts with all seven days ticked but the boxes disabled, since Repeat is off.
    EXPECT_EQ(ticked(), u"mon,tue,wed,thu,fri,sat,sun"_s);
    EXPECT_FALSE(day("mon")->isEnabled());
    EXPECT_FALSE(workdays->isEnabled());
    alarmRepeat()->click();
    EXPECT_TRUE(day("sun")->isEnabled());  // "Daily" is the option selected
    // Under the weekly option the day boxes and the Weekend button are disabled; they apply only
    // to daily.
    repeatOption(2)->click();
    EXPECT_FALSE(day("sun")->isEnabled());
    EXPECT_FALSE(weekend->isEnabled());
    repeatOption(1)->click();
    EXPECT_TRUE(weekend->isEnabled());
    // Each shortcut replaces the ticks rather than adding to them: Weekend leaves only sat,sun,
    // then Workdays leaves only Monday to Friday.
    weekend->click();
    EXPECT_EQ(ticked(), u"sat,sun"_s);
    workdays->click();
    EXPECT_EQ(ticked(), u"mon,tue,wed,thu,fri"_s);

    // 9 March 2024 is a Saturday, a day outside the workday set.
    enter(QDate(2024, 3, 9), u"6"_s, u"30"_s, u"Work"_s);  // a Saturday
    for (const char* name : names) {
        day(name)->setChecked(false);
    }
    // Refused with one box; the editor stays open and the table still holds only the fixture's
    // alarm.
    acceptButton()->click();
    EXPECT_EQ(boxTexts(),
              QStringList{
                  u"No day of the week is ticked for this daily alarm; tick at least one day."_s});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(p.alarms.count(), 1);

    // With Monday to Friday ticked, the Saturday date is moved forward to Monday 11 March, and the
    // notice names the moved date rather than the one entered.
    workdays->click();
    acceptButton()->click();
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(p.alarms.count(), 2);
    EXPECT_EQ(formatStoredTime(p.alarm(2).trigger), u"2024/03/11-06:30"_s);
    EXPECT_EQ(p.alarm(2).days, Weekdays::workdays());
    EXPECT_EQ(views.notices.back(), u"Alarm set for 2024/03/11,\r\nat 06:30"_s);

    // Opened again, the alarm shows its days.
    editor->editAlarm(2);
    // The stored days come back into the boxes, which are enabled because this alarm repeats
    // daily.
    EXPECT_EQ(ticked(), u"mon,tue,wed,thu,fri"_s);
    EXPECT_TRUE(day("sat")->isEnabled());
    cancelButton()->click();
    // Alarm 1 was added without a repeat, so it shows every day ticked and the boxes disabled.
    editor->editAlarm(1);
    EXPECT_EQ(ticked(), u"mon,tue,wed,thu,fri,sat,sun"_s);
    EXPECT_FALSE(day("sat")->isEnabled());
}

TEST_F(SetAlarmTest, RefusalsComeInTheirOrderAndKeepTheEditorOpen) {
    struct Case {
        QString hour, minute, message, refusal;
    };
    const QString past = u"You are setting an alarm in the past!"_s;
    // Rows follow the order of the checks: a blank hour is refused first; a blank minute is
    // refused even with the out-of-range hour 24; with both present, the hour range (24 with 60)
    // is reported before the minute range; the past check comes before the message check, so 7:59
    // with no message is refused as past; and 8:00 at a clock of 08:00 counts as past.
    const Case cases[] = {
        {u""_s, u""_s, u"x"_s, u"No hour value was specified."_s},
        {u" "_s, u"30"_s, u"x"_s, u"No hour value was specified."_s},
        {u"24"_s, u" "_s, u"x"_s, u"No minutes value was specified."_s},
        {u"24"_s, u"60"_s, u"x"_s, u"The hour value must be in the range 0 to 23..."_s},
        {u"-1"_s, u"30"_s, u"x"_s, u"The hour value must be in the range 0 to 23..."_s},
        {u"9"_s, u"60"_s, u""_s, u"The minute value must be in the range 0 to 59..."_s},
        {u"7"_s, u"59"_s, u""_s, past},
        {u"8"_s, u"00"_s, u"x"_s, past},  // the present minute is past already
        {u"8"_s, u"01"_s, u"  \n "_s,
         u"You cannot set an alarm without a message, how will you know what the alarm is for? "
         u":-)"_s},
    };
    editor->editNewAlarm();
    for (const Case& c : cases) {
        // Cleared per case, so exactly one box belongs to each refusal.
        p.dialogs.shown.clear();
        enter(kToday, c.hour, c.minute, c.message);
        // acceptAlarm is called directly rather than through the button so its false result can be
        // checked.
        EXPECT_FALSE(editor->acceptAlarm()) << c.refusal.toStdString();
        ASSERT_EQ(p.dialogs.shown.size(), 1u) << c.refusal.toStdString();
        const auto& shown = p.dialogs.shown[0];
        EXPECT_EQ(shown.box.text, c.refusal);
        EXPECT_EQ(shown.box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.box.title, u"Dorvane"_s);
        EXPECT_TRUE(shown.inMessageBox);
        // A refusal leaves the typed fields as they were, so the user can correct them.
        EXPECT_EQ(alarmHour()->text(), c.hour);
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(p.alarms.remindersHeld());
    EXPECT_EQ(p.alarms.count(), 1);
    // No refusal reaches the settings store.
    EXPECT_EQ(p.settings.commits, 0);
}

TEST_F(SetAlarmTest, PmAddsTwelveHoursBelowNoonAndOnlyWarnsOnA24HourTime) {
    struct Case {
        QString hour;
        bool pm;
        int stored;
        bool notice;
    };
    // Traced: 1 PM gives 13 and 11 PM gives 23; 12 PM stays 12; 0 with PM gives 12 (0 + 12); 13
    // with PM is kept as 13 and only raises the notice; with PM unticked, 11 stays 11.
    const Case cases[] = {{u"1"_s, true, 13, false},  {u"11"_s, true, 23, false},
                          {u"12"_s, true, 12, false}, {u"0"_s, true, 12, false},
                          {u"13"_s, true, 13, true},  {u"11"_s, false, 11, false}};
    for (const Case& c : cases) {
        p.dialogs.shown.clear();
        editor->editNewAlarm();
        // kTomorrow keeps every case in the future, so no past refusal interferes.
        enter(kTomorrow, c.hour, u"15"_s, u"Pills"_s, c.pm);
        ASSERT_TRUE(editor->acceptAlarm()) << c.hour.toStdString();
        const AlarmRecord& r = p.alarm(p.alarms.count());
        EXPECT_EQ(r.trigger.hour, c.stored) << c.hour.toStdString();
        // Without a tweak the trigger and on-screen times are the same.
        EXPECT_EQ(r.display.hour, c.stored);
        EXPECT_EQ(p.dialogs.shown.size(), c.notice ? 1u : 0u) << c.hour.toStdString();
        // hide() closes the editor, so the next editNewAlarm starts over instead of keeping the
        // open alarm.
        editor->hide();
    }
    // The last case raised no notice, and the list is cleared at the top of each pass.
    EXPECT_EQ(p.dialogs.shown.size(), 0u);
}

TEST_F(SetAlarmTest, PmNoticeComesBeforeThePastRefusal) {
    // At 14:00, 13:30 today is past; the PM notice is shown first and does not stop the past check
    // that follows.
    p.clock.set(2024, 3, 5, 14, 0);
    editor->editNewAlarm();
    enter(kToday, u"13"_s, u"30"_s, u"Lunch"_s, true);
    EXPECT_FALSE(editor->acceptAlarm());
    ASSERT_EQ(p.dialogs.shown.size(), 2u);
    EXPECT_EQ(p.dialogs.shown[0].box.text,
              u"The 'PM' option does not need to be ticked if you are entering the time in 24 "
              u"hour mode."_s);
    EXPECT_EQ(p.dialogs.shown[0].box.icon, MessageIcon::Information);
    EXPECT_TRUE(p.dialogs.shown[0].inMessageBox);
    EXPECT_EQ(p.dialogs.shown[1].box.text, u"You are setting an alarm in the past!"_s);
}

TEST_F(SetAlarmTest, AcceptStoresSavesAndTellsTheTriggerTime) {
    // Marks the list window as shown, so a successful Accept rebuilds its tree once.
    views.listShown = true;
    editor->editNewAlarm();
    enter(kTomorrow, u"9"_s, u"30"_s, u"  Dentist  "_s);
    alarmImportant()->setChecked(true);
    // Repeat must be ticked first, otherwise the repeat options are disabled.
    alarmRepeat()->click();
    repeatOption(4)->click();  // monthly
    acceptButton()->click();

    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(p.alarms.count(), 2);
    const AlarmRecord& r = p.alarm(2);
    // Trigger and display agree because no tweak is configured.
    EXPECT_EQ(
        std::tie(r.trigger.year, r.trigger.month, r.trigger.day, r.trigger.hour, r.trigger.minute),
        std::make_tuple(2024, 3, 6, 9, 30));
    EXPECT_EQ(
        std::tie(r.display.year, r.display.month, r.display.day, r.display.hour, r.display.minute),
        std::make_tuple(2024, 3, 6, 9, 30));
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.repeat, Repeat::Monthly);
    EXPECT_TRUE(r.important);
    // Surrounding spaces are trimmed before the message is stored.
    EXPECT_EQ(r.trimmedMessage(), u"Dentist"_s);
    // The settings keys carry the alarm index as three digits.
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"2"_s);
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 002 Time"_s), u"2024/03/06-09:30"_s);
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 002 Options"_s), u"TFFXX!5!2"_s);
    EXPECT_EQ(p.settings.get(kAlarmsSection, u"Alarm 002 Message"_s), u"Dentist"_s);
    // A successful save releases the reminders, and the tray goes back to the waiting picture.
    EXPECT_FALSE(p.alarms.remindersHeld());
    EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_s);
    EXPECT_EQ(views.treeBuilds, 1);
    // The notice is the date as yyyy/MM/dd, a CR LF, then the 24-hour time.
    EXPECT_EQ(views.notices, QStringList{u"Alarm set for 2024/03/06,\r\nat 09:30"_s});
}

TEST_F(SetAlarmTest, TypedFieldsAreTakenAsTheUserLeftThem) {
    editor->editNewAlarm();
    alarmDate()->setSelectedDate(kTomorrow);
    // selectAll makes the typed text replace the proposed value rather than append to it.
    alarmHour()->selectAll();
    QTest::keyClicks(alarmHour(), u"175"_s);  // two characters at most
    alarmMinute()->selectAll();
    QTest::keyClicks(alarmMinute(), u"5"_s);
    // 900 characters are typed; the message box keeps only the first 888.
    QTest::keyClicks(alarmMessage(), QString(900, u'x'));
    EXPECT_EQ(alarmHour()->text(), u"17"_s);
    EXPECT_EQ(alarmMessage()->toPlainText().size(), 888);
    ASSERT_TRUE(editor->acceptAlarm());
    // A single-digit minute typed as "5" is accepted as 5.
    EXPECT_EQ(p.alarm(2).trigger.minute, 5);
    EXPECT_EQ(p.alarm(2).trigger.hour, 17);
}

TEST_F(SetAlarmTest, TweakedTimeIsShiftedToLocalTimeAcrossDayMonthAndYear) {
    struct Case {
        QString setting;
        QDate shown;
        QString hour;
        QDate trigger;
        int triggerHour;
        QString notice;
    };
    // Trigger = entered time minus the offset. New York -5 turns 21:30 on 28 Feb 2025 into 02:30
    // on 1 March (21 + 5 = 26, across the end of a non-leap February); Helsinki 2 turns 01:30 on 1
    // Jan 2025 into 23:30 on 31 Dec 2024 (1 - 2 = -1, across a year end).
    const Case cases[] = {
        {u"-5!New York"_s, QDate(2025, 2, 28), u"21"_s, QDate(2025, 3, 1), 2,
         u"Alarm set for 2025/03/01,\r\nat 02:30 (local time)..."_s},
        {u"2!Helsinki"_s, QDate(2025, 1, 1), u"1"_s, QDate(2024, 12, 31), 23,
         u"Alarm set for 2024/12/31,\r\nat 23:30 (local time)..."_s},
    };
    for (const Case& c : cases) {
        // Each case writes its own setting and clears earlier notices, so the check below sees
        // only this case's notice.
        tweak(c.setting);
        views.notices.clear();
        editor->editNewAlarm();
        // The tweak box is shown only when a setting exists, labelled with the name after the '!'.
        EXPECT_FALSE(alarmTweak()->isHidden());
        EXPECT_EQ(alarmTweak()->text(), c.setting.section(u'!', 1));
        enter(c.shown, c.hour, u"30"_s, u"Call"_s);
        // Ticking the box is what applies the shift; the display fields keep what was entered.
        alarmTweak()->setChecked(true);
        ASSERT_TRUE(editor->acceptAlarm()) << c.setting.toStdString();
        const AlarmRecord& r = p.alarm(p.alarms.count());
        EXPECT_EQ(QDate(r.trigger.year, r.trigger.month, r.trigger.day), c.trigger);
        EXPECT_EQ(r.trigger.hour, c.triggerHour);
        EXPECT_EQ(QDate(r.display.year, r.display.month, r.display.day), c.shown);
        EXPECT_EQ(r.display.hour, c.hour.toInt());
        EXPECT_TRUE(r.tweak);
        // The notice gives the shifted trigger time and marks it as local time.
        EXPECT_EQ(views.notices, QStringList{c.notice});
        editor->hide();
    }
}

// The date the user picked must survive a refused Accept: moving the
// calendar to the trigger date would shift the alarm a day on the next try.
TEST_F(SetAlarmTest, RefusedTweakedAlarmLeavesTheCalendarOnTheEnteredDate) {
    tweak(u"-5!New York"_s);
    // At 03:00 on 1 March, 21:30 on 28 February shifts to 02:30 on 1 March, half an hour in the
    // past.
    p.clock.set(2025, 3, 1, 3, 0);
    editor->editNewAlarm();
    enter(QDate(2025, 2, 28), u"21"_s, u"30"_s, u"Call"_s);
    alarmTweak()->setChecked(true);
    EXPECT_FALSE(editor->acceptAlarm());
    EXPECT_EQ(p.dialogs.texts(), QStringList{u"You are setting an alarm in the past!"_s});
    EXPECT_EQ(alarmDate()->selectedDate(), QDate(2025, 2, 28));

    // 23:30 on 28 February shifts to 04:30 on 1 March, after the clock, so the same date is now
    // accepted.
    alarmHour()->setText(u"23"_s);
    ASSERT_TRUE(editor->acceptAlarm());
    const AlarmRecord& r = p.alarm(2);
    EXPECT_EQ(QDate(r.display.year, r.display.month, r.display.day), QDate(2025, 2, 28));
    EXPECT_EQ(QDate(r.trigger.year, r.trigger.month, r.trigger.day), QDate(2025, 3, 1));
    EXPECT_EQ(r.trigger.hour, 4);
}

TEST_F(SetAlarmTest, EditAlarmShowsTheOnScreenTimeAndWritesOverTheSameAlarm) {
    // addAlarm returns the new index, here 2.
    const int index = p.addAlarm(2024, 7, 26, 14, 5, u" Call home "_s, Repeat::Weekly);
    // These flags show which ones Accept keeps and which it resets.
    p.change(index, [](AlarmRecord& r) {
        r.tweak = true;  // kept though no tweak is configured
        r.triggered = true;
    });
    editor->editAlarm(2);
    EXPECT_EQ(editor->windowTitle(), u"Edit alarm #2"_s);
    // The editor loads the on-screen (display) time, the trimmed message and a zero-padded minute.
    EXPECT_EQ(alarmDate()->selectedDate(), QDate(2024, 7, 26));
    EXPECT_EQ(alarmHour()->text(), u"14"_s);
    EXPECT_EQ(alarmMinute()->text(), u"05"_s);
    EXPECT_EQ(alarmMessage()->toPlainText(), u"Call home"_s);
    EXPECT_TRUE(alarmRepeat()->isChecked());
    EXPECT_TRUE(repeatOption(2)->isChecked());
    EXPECT_TRUE(repeatOption(2)->isEnabled());

    alarmRepeat()->click();  // disables the options, keeps the selection
    EXPECT_FALSE(repeatOption(2)->isEnabled());
    EXPECT_TRUE(repeatOption(2)->isChecked());
    alarmMinute()->setText(u"45"_s);
    ASSERT_TRUE(editor->acceptAlarm());
    // The alarm is overwritten in place, so the count stays at two.
    ASSERT_EQ(p.alarms.count(), 2);
    const AlarmRecord& r = p.alarm(index);
    EXPECT_EQ(r.trigger.minute, 45);
    // With Repeat unticked, the alarm is stored without a repeat even though option 2 is still
    // selected.
    EXPECT_EQ(r.repeat, Repeat::None);
    EXPECT_TRUE(r.tweak);
    // Saving the edit clears triggered, while tweak is kept.
    EXPECT_FALSE(r.triggered);
}

TEST_F(SetAlarmTest, AnOpenEditorIsNeverResetAndSaysWhenItHoldsAnotherAlarm) {
    p.addAlarm(2024, 8, 1, 10, 0, u"Second"_s);
    editor->editNewAlarm();
    alarmMessage()->setPlainText(u"typing"_s);
    // A second editNewAlarm on an editor already holding a new alarm is ignored without a box,
    // keeping the typed text.
    editor->editNewAlarm();
    // Asking to edit an alarm while a new one is being written is refused with a box.
    editor->editAlarm(1);
    EXPECT_EQ(boxTexts(), QStringList{u"You are already using the alarm editor, please finish what "
                                      u"you are doing before editing an alarm..."_s});
    EXPECT_EQ(alarmMessage()->toPlainText(), u"typing"_s);
    cancelButton()->click();

    p.dialogs.shown.clear();
    // Asking again for the alarm already open is silent; asking to add, or to edit another alarm,
    // is refused with one box each, worded for the request.
    editor->editAlarm(2);
    editor->editAlarm(2);
    editor->editNewAlarm();
    editor->editAlarm(1);
    EXPECT_EQ(boxTexts(), (QStringList{u"You are already using the alarm editor, please finish "
                                       u"what you are doing before adding an alarm..."_s,
                                       u"You are already using the alarm editor, please finish "
                                       u"what you are doing before editing an alarm..."_s}));
    EXPECT_EQ(p.dialogs.shown[0].box.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(p.dialogs.shown[0].inMessageBox);
    // The editor still holds alarm 2 with its own message.
    EXPECT_EQ(editor->windowTitle(), u"Edit alarm #2"_s);
    EXPECT_EQ(alarmMessage()->toPlainText(), u"Second"_s);
}

TEST_F(SetAlarmTest, FailedSaveKeepsTheEditorOpenAndARetryDoesNotAddTwice) {
    editor->editNewAlarm();
    enter(kTomorrow, u"9"_s, u"00"_s, u"Report"_s);
    // With commits failing, the save that follows Accept fails.
    p.settings.failCommits = true;
    acceptButton()->click();
    // On a failed save nothing is reported as set, and the editor stays open with reminders still
    // held.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(p.alarms.remindersHeld());
    EXPECT_TRUE(views.notices.isEmpty());
    p.settings.failCommits = false;
    acceptButton()->click();
    EXPECT_FALSE(editor->isVisible());
    // The retry stores one alarm, not two, so the failed attempt leaves no second copy behind.
    EXPECT_EQ(p.alarms.count(), 2);
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"2"_s);
}

TEST_F(SetAlarmTest, CancelEscapeAndTheCloseBoxLeaveWithoutStoring) {
    // Three ways out: the Cancel button, Escape, and close(), which returns false while not
    // shutting down even though the editor still hides.
    const std::function<void()> leave[] = {
        [&] { cancelButton()->click(); },
        [&] { QTest::keyClick(editor.get(), Qt::Key_Escape); },
        [&] { EXPECT_FALSE(editor->close()); },
    };
    for (const auto& how : leave) {
        editor->editNewAlarm();
        enter(kTomorrow, u"9"_s, u"00"_s, u"Never"_s);
        how();
        EXPECT_FALSE(editor->isVisible());
        // Each way out releases the reminders and restores the tray picture.
        EXPECT_FALSE(p.alarms.remindersHeld());
        EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_s);
    }
    // None of the three stored or committed anything.
    EXPECT_EQ(p.alarms.count(), 1);
    EXPECT_EQ(p.settings.commits, 0);

    editor->editNewAlarm();
    // With shuttingDown set, the lambda reports it and close() is accepted.
    shuttingDown = true;
    EXPECT_TRUE(editor->close());
}

// Deleting alarms from the list while the editor is open must not make
// Accept write over another alarm, or past the end of the table.
TEST_F(SetAlarmTest, EditorFollowsItsAlarmWhenAlarmsAreDeleted) {
    p.addAlarm(2024, 8, 1, 10, 0, u"Second"_s);
    p.addAlarm(2024, 9, 1, 10, 0, u"Third"_s);
    // The editor opens on the third alarm, Third.
    editor->editAlarm(3);
    // Removing an alarm before the one being edited shifts the editor's index down by one and
    // retitles it.
    ASSERT_TRUE(p.alarms.remove(1).isDone());
    EXPECT_EQ(editor->editIndex, 2);
    EXPECT_EQ(editor->windowTitle(), u"Edit alarm #2"_s);

    // Removing the alarm being edited turns the editor into a new-alarm editor (index -1), so
    // Accept appends.
    ASSERT_TRUE(p.alarms.remove(2).isDone());
    EXPECT_EQ(editor->editIndex, -1);
    ASSERT_TRUE(editor->acceptAlarm());
    ASSERT_EQ(p.alarms.count(), 2);
    EXPECT_EQ(p.alarm(1).trimmedMessage(), u"Second"_s);
    // Accept added the edited text as a new alarm after Second.
    EXPECT_EQ(p.alarm(2).trimmedMessage(), u"Third"_s);
}

// The Sound row, with a player that records what it is asked.
struct SoundRowTest : SetAlarmTest {
    // Records each start request and whether the sound is still ringing.
    testsupport::FakeAlarmSound sound;

    void SetUp() override {
        SetAlarmTest::SetUp();
        // Replaces the editor SetUp made with one that is given the fake player.
        editor = std::make_unique<AlarmEditorDialog>(
            p.alarms, [this] { return shuttingDown; }, nullptr, &sound);
    }
    QComboBox* soundChoice() const { return child<QComboBox>(editor.get(), "almsound"); }
    QCheckBox* ring() const { return child<QCheckBox>(editor.get(), "almring"); }
    QSpinBox* volume() const { return child<QSpinBox>(editor.get(), "almvolume"); }
    QSpinBox* fade() const { return child<QSpinBox>(editor.get(), "almfade"); }
    QPushButton* playButton() const { return child<QPushButton>(editor.get(), "btnplay"); }
};

TEST_F(SoundRowTest, ANewAlarmLeftAsItIsBeepsAsAlways) {
    editor->editNewAlarm();
    // Beep is the first entry and the default for a new alarm.
    EXPECT_EQ(soundChoice()->currentText(), u"Beep"_s);
    EXPECT_EQ(soundChoice()->count(), 3) << "the beep, then the theme's sounds";
    EXPECT_FALSE(ring()->isChecked());
    EXPECT_EQ(volume()->value(), 100);
    EXPECT_EQ(fade()->value(), 0);
    // Volume is limited to 10 to 100 percent and fade to 0 to 120.
    EXPECT_EQ(std::make_pair(volume()->minimum(), volume()->maximum()), std::make_pair(10, 100));
    EXPECT_EQ(std::make_pair(fade()->minimum(), fade()->maximum()), std::make_pair(0, 120));
    enter(kTomorrow, u"9"_s, u"30"_s, u"Plain"_s);
    acceptButton()->click();
    ASSERT_EQ(p.alarms.count(), 2);
    EXPECT_TRUE(p.alarm(2).sound.isPlainBeep());
    // A plain beep writes no Sound key for the alarm.
    EXPECT_FALSE(p.settings.contains(kAlarmsSection, u"Alarm 002 Sound"_s));
    EXPECT_TRUE(sound.started.empty()) << "nothing is played unasked";
}

TEST_F(SoundRowTest, TheChosenSoundIsStoredAndShownAgainWhenEdited) {
    editor->editNewAlarm();
    enter(kTomorrow, u"9"_s, u"30"_s, u"Loud"_s);
    // Entries are chosen by their text.
    soundChoice()->setCurrentIndex(soundChoice()->findText(u"bell"_s));
    ring()->setChecked(true);
    volume()->setValue(40);
    fade()->setValue(30);
    acceptButton()->click();
    ASSERT_EQ(p.alarms.count(), 2);
    // All four sound settings carry through into the stored record.
    const AlarmSoundSettings expected{
        .sound = u"bell"_s, .ringUntilAnswered = true, .volumePercent = 40, .fadeSeconds = 30};
    EXPECT_EQ(p.alarm(2).sound, expected);

    // A file the theme does not list keeps its own entry, named by its file.
    AlarmRecord withFile = p.alarm(1);
    // A full path that is not among the listed sounds.
    withFile.sound.sound = u"/home/me/wake.ogg"_s;
    ASSERT_TRUE(p.alarms.edit(1, withFile).isDone());
    editor->editAlarm(1);
    // The combo adds an entry labelled with the file name and carrying the full path as its data.
    EXPECT_EQ(soundChoice()->currentText(), u"wake.ogg"_s);
    EXPECT_EQ(soundChoice()->currentData().toString(), u"/home/me/wake.ogg"_s);
    // reject closes the editor, so the next editAlarm is not refused.
    editor->reject();
    editor->editAlarm(2);
    EXPECT_EQ(soundChoice()->currentText(), u"bell"_s);
    EXPECT_TRUE(ring()->isChecked());
    EXPECT_EQ(volume()->value(), 40);
    EXPECT_EQ(fade()->value(), 30);
}

TEST_F(SoundRowTest, PlayHearsTheChoiceOnceAtItsVolumeAndEveryWayOutStopsIt) {
    editor->editNewAlarm();
    soundChoice()->setCurrentIndex(soundChoice()->findText(u"bell"_s));
    volume()->setValue(50);
    fade()->setValue(60);
    ring()->setChecked(true);
    // Play previews the chosen sound at the chosen volume, but once and without the fade, even
    // with ring and fade set.
    playButton()->click();
    ASSERT_EQ(sound.started.size(), 1U);
    EXPECT_EQ(sound.started[0].sound, u"bell"_s);
    EXPECT_EQ(sound.started[0].volumePercent, 50);
    EXPECT_FALSE(sound.started[0].untilAnswered);
    EXPECT_EQ(sound.started[0].fadeSeconds, 0);
    // While playing, the button reads Stop, and pressing it again stops the sound.
    EXPECT_EQ(playButton()->text(), u"&Stop"_s);
    playButton()->click();
    EXPECT_FALSE(sound.isRinging());
    EXPECT_EQ(playButton()->text(), u"&Play"_s);

    playButton()->click();
    // When the sound ends on its own, the button returns to Play.
    sound.endByItself();
    EXPECT_EQ(playButton()->text(), u"&Play"_s) << "played to its end";

    // Two ways of leaving a preview: Cancel, and changing the choice to index 0 (Beep); each must
    // stop the ringing.
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [this] { cancelButton()->click(); }, [this] { soundChoice()->setCurrentIndex(0); }}) {
        editor->editNewAlarm();
        soundChoice()->setCurrentIndex(soundChoice()->findText(u"bell"_s));
        playButton()->click();
        ASSERT_TRUE(sound.isRinging());
        leave();
        EXPECT_FALSE(sound.isRinging());
        // Closes the editor for the next pass; after a change of choice it is still open.
        editor->reject();
    }
}

}  // namespace
}  // namespace dorvane
