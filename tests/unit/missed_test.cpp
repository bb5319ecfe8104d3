// SPDX-License-Identifier: GPL-3.0-or-later
// Missed alarms at start-up.

#include <gtest/gtest.h>

#include "alarm/alarmfile.h"
#include "alarm/missedalarms.h"
#include "support/fakes.h"
#include "support/recordingviews.h"
#include "support/traywatch.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Each test starts from a fresh fake platform whose clock reads 2024-03-05 09:00:30, so an alarm
// on 4 March or earlier, or at 09:00 on the 5th, is overdue, and one on the 6th is not.
class Missed : public ::testing::Test {
protected:
    Missed() {
        // The counts of tree builds and the notices that later tests check come from this watch on
        // the alarm list.
        views_.watch(p_.alarms);
        p_.clock.set(2024, 3, 5, 9, 0, 30);
        // Records the tray picture at the moment each box appears, so a test can see what the tray
        // showed while a question was up rather than after it closed.
        p_.dialogs.onShow = [this](const MessageBox&) { trayAtBoxes_ << tray_.picture(); };
    }
    // Start-up: mark overdue, review, clear every triggered flag.
    void startUp() {
        // Review starts only when at least one alarm was marked, so with nothing overdue no
        // question box appears.
        const int n = p_.alarms.markOverdue();
        if (n > 0) {
            p_.alarms.reviewMissed(n);
        }
        // Runs whether the review happened or not, so even an alarm kept after a declined deletion
        // leaves start-up untriggered.
        p_.alarms.clearTriggered();
    }
    // Indexes are 1-based; the stored form reads like 2024/03/06-07:00.
    QString storedTime(int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + u"Time"_s);
    }
    FakePlatform p_;
    RecordingViews views_;
    // Built from p_.alarms, so p_ must stay declared above it and be constructed first.
    TrayWatch tray_{p_.alarms};
    QStringList trayAtBoxes_;
};

TEST_F(Missed, OneMissedAlarmGivesTheSingularQuestion) {
    p_.addAlarm(2024, 3, 4, 8, 0);
    startUp();
    ASSERT_GE(p_.dialogs.shown.size(), 1u);
    const MessageBox& q = p_.dialogs.shown[0].box;
    EXPECT_EQ(q.text, u"You have 1 missed alarm.\r\n\r\nWould you like to review it now?"_s);
    EXPECT_EQ(q.icon, MessageIcon::Question);
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(q.setForeground);
    EXPECT_TRUE(p_.dialogs.shown[0].inMessageBox);
    // The tray already shows the pending picture while the first question is on screen.
    EXPECT_EQ(trayAtBoxes_[0], u"alarm_pending.ico"_s);
}

// Of the four alarms, only the one on 6 March is still to come, so three count as missed.
TEST_F(Missed, ThreeMissedAlarmsGiveThePluralQuestion) {
    p_.addAlarm(2024, 3, 4, 8, 0);
    p_.addAlarm(2024, 3, 6, 8, 0);
    p_.addAlarm(2024, 3, 1, 8, 0);
    p_.addAlarm(2024, 3, 5, 9, 0);  // this very minute counts as missed
    startUp();
    EXPECT_EQ(p_.dialogs.shown[0].box.text,
              u"You have 3 missed alarms.\r\n\r\nWould you like to review them now?"_s);
}

// The answers are Yes to the review and No to the deletion. The first 32 characters end at "hig",
// which is then followed by the mark.
TEST_F(Missed, LongMessageIsCutAt32CharactersWithMark) {
    p_.addAlarm(2024, 3, 4, 8, 0, u"Dentist at the clinic on the high street, bring the letter"_s);
    p_.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    startUp();
    ASSERT_EQ(p_.dialogs.shown.size(), 2u);
    const MessageBox& box = p_.dialogs.shown[1].box;
    EXPECT_EQ(box.text,
              u"Alarm set for 2024/03/04, at 08:00.\r\n\r\nThe message begins:\r\n"
              u"\tDentist at the clinic on the hig[...]\r\n\r\n"
              u"Would you like to delete this expired alarm?"_s);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    // The default answer keeps the alarm, so accepting the box without choosing does not delete
    // it.
    EXPECT_EQ(box.defaultButton, MessageAnswer::No);
    EXPECT_TRUE(p_.dialogs.shown[1].inMessageBox);
}

TEST_F(Missed, ShortMessageShowsWhole) {
    AlarmRecord a;
    a.trigger = {2024, 3, 4, 8, 7};
    // The thirty trailing spaces are dropped before the length is judged, so 20 characters remain
    // and no mark is added.
    a.message = u"Twenty chars exactly"_s + QString(30, u' ');
    ASSERT_EQ(a.trimmedMessage().size(), 20);
    EXPECT_EQ(missedAlarmDescription(a),
              u"Alarm set for 2024/03/04, at 08:07.\r\n\r\nThe message begins:\r\n"
              u"\tTwenty chars exactly"_s);
}

// The limit is inclusive: 32 characters print whole, and 33 print as the first 32 followed by the
// mark.
TEST_F(Missed, Exactly32CharactersHasNoMark) {
    AlarmRecord a;
    a.message = QString(32, u'x');
    EXPECT_TRUE(missedAlarmDescription(a).endsWith(u"\t"_s + QString(32, u'x')));
    a.message = QString(33, u'x');
    EXPECT_TRUE(missedAlarmDescription(a).endsWith(u"\t"_s + QString(32, u'x') + u"[...]"_s));
}

// Declining the review marks both past alarms expired, while the future one is untouched. The
// daily alarm is not moved on (its day stays 1), and nothing is committed to settings.
TEST_F(Missed, DecliningMarksThemExpiredAndSavesNothing) {
    p_.addAlarm(2024, 3, 4, 8, 0, u"One"_s);
    p_.addAlarm(2024, 3, 6, 8, 0, u"Future"_s);
    p_.addAlarm(2024, 3, 1, 8, 0, u"Two"_s, Repeat::Daily);
    p_.dialogs.answers = {MessageAnswer::No};
    startUp();
    EXPECT_EQ(p_.dialogs.shown.size(), 1u);
    ASSERT_EQ(p_.alarms.count(), 3);
    EXPECT_TRUE(p_.alarm(1).expired);
    EXPECT_FALSE(p_.alarm(2).expired);
    EXPECT_TRUE(p_.alarm(3).expired);
    EXPECT_EQ(p_.alarm(3).trigger.day, 1);
    EXPECT_EQ(p_.settings.commits, 0);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
    EXPECT_EQ(tray_.picture(), u"alarm_waiting.ico"_s);
    // An expired alarm is never marked overdue again in this run.
    EXPECT_EQ(p_.alarms.markOverdue(), 0);
}

// B and E are the only overdue alarms. The first Yes answers the review and the next two delete
// each of them; the survivors take ids 1 to 4 in their old order, both in memory and under their
// stored keys.
TEST_F(Missed, AcceptedDeletionsOfTwoAndFiveLeaveTheOthersRenumbered) {
    p_.addAlarm(2024, 3, 6, 8, 0, u"A"_s);
    p_.addAlarm(2024, 3, 4, 8, 0, u"B missed"_s);
    p_.addAlarm(2024, 3, 7, 8, 0, u"C"_s);
    p_.addAlarm(2024, 3, 8, 8, 0, u"D"_s);
    p_.addAlarm(2024, 3, 2, 8, 0, u"E missed"_s);
    p_.addAlarm(2024, 3, 9, 8, 0, u"F"_s);
    p_.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    views_.listShown = true;
    startUp();
    ASSERT_EQ(p_.dialogs.shown.size(), 3u);
    EXPECT_TRUE(p_.dialogs.shown[1].box.text.contains(u"B missed"_s));
    EXPECT_TRUE(p_.dialogs.shown[2].box.text.contains(u"E missed"_s));
    ASSERT_EQ(p_.alarms.count(), 4);
    const QStringList expected{u"A"_s, u"C"_s, u"D"_s, u"F"_s};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p_.alarm(i).trimmedMessage(), expected[i - 1]);
        EXPECT_EQ(p_.alarm(i).id, i);
        EXPECT_EQ(p_.settings.get(kAlarmsSection, alarmKeyPrefix(i) + u"Message"_s),
                  expected[i - 1]);
    }
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"4"_s);
    // Once for the marking, once for the review however many it deleted.
    EXPECT_EQ(views_.treeBuilds, 2);
    EXPECT_EQ(p_.alarms.waitingReminders(), 0);
}

// With the deletion declined, the alarm stays neither expired nor triggered, and nothing is saved.
TEST_F(Missed, DeclinedDeletionKeepsTheAlarmForTheCatchUp) {
    p_.addAlarm(2024, 3, 4, 8, 0, u"Kept"_s);
    p_.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    startUp();
    ASSERT_EQ(p_.alarms.count(), 1);
    EXPECT_FALSE(p_.alarm(1).expired);
    EXPECT_FALSE(p_.alarm(1).triggered);
    EXPECT_EQ(p_.settings.commits, 0);
}

// Missed on the 2nd, 3rd, 4th and this morning, the alarm moves to the first 07:00 after 09:00:12
// on the 5th, which is the 6th; it gives one notice and one commit however many days were skipped.
TEST_F(Missed, DailyMissedThreeDaysIsAdvancedToTomorrowWithOneNotice) {
    p_.clock.set(2024, 3, 5, 9, 0, 12);
    p_.change(p_.addAlarm(2024, 3, 2, 7, 0, u"Walk the dog"_s, Repeat::Daily),
              [](AlarmRecord& a) { a.triggered = true; });
    p_.dialogs.answers = {MessageAnswer::Yes};
    startUp();
    ASSERT_EQ(p_.dialogs.shown.size(), 2u);
    const MessageBox& box = p_.dialogs.shown[1].box;
    EXPECT_EQ(box.text,
              u"Alarm set for 2024/03/02, at 07:00.\r\n\r\nThe message begins:\r\n"
              u"\tWalk the dog\r\n\r\nSetting next repeat time."_s);
    // A repeating alarm gets an informational OK box instead of the deletion question.
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(storedTime(), u"2024/03/06-07:00"_s);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, u"Alarm 001 Options"_s), u"FFFXX!2!1"_s);
    EXPECT_EQ(views_.notices, QStringList{u"Alarm deferred until 2024/03/06,\r\nat 07:00"_s});
    EXPECT_EQ(p_.settings.commits, 1);
    EXPECT_FALSE(p_.alarm(1).triggered);
}

// About 8760 hourly repeats were missed; the alarm lands on 10:00, the first hour after 09:30
// today, with a single commit.
TEST_F(Missed, HourlyMissedForAYearIsAdvancedWithOneSave) {
    p_.clock.set(2024, 3, 5, 9, 30, 0);
    p_.addAlarm(2023, 3, 5, 9, 0, u"Stretch"_s, Repeat::Hourly);
    p_.dialogs.answers = {MessageAnswer::Yes};
    startUp();
    EXPECT_EQ(storedTime(), u"2024/03/05-10:00"_s);
    EXPECT_EQ(p_.settings.commits, 1);
    EXPECT_EQ(views_.notices.size(), 1);
}

TEST_F(Missed, MixedReviewAdvancesRepeatingAndDeletesMarkedOneOffs) {
    p_.addAlarm(2024, 3, 4, 8, 0, u"One-off"_s);
    p_.addAlarm(2024, 3, 4, 8, 30, u"Weekly"_s, Repeat::Weekly);
    p_.addAlarm(2024, 3, 4, 9, 0, u"Another one-off"_s);
    // Review yes; delete the first; (OK for the weekly); keep the third.
    p_.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok,
                          MessageAnswer::No};
    startUp();
    ASSERT_EQ(p_.alarms.count(), 2);
    EXPECT_EQ(p_.alarm(1).trimmedMessage(), u"Weekly"_s);
    // 08:30 on the 4th plus one week gives the 11th, the first weekly repeat after now.
    EXPECT_EQ(storedTime(1), u"2024/03/11-08:30"_s);
    EXPECT_EQ(p_.alarm(2).trimmedMessage(), u"Another one-off"_s);
    // The kept one-off is cleared too: nothing remains triggered or expired after the review.
    for (const AlarmRecord& a : p_.alarms.alarms()) {
        EXPECT_FALSE(a.triggered);
        EXPECT_FALSE(a.expired);
    }
}

}  // namespace
}  // namespace dorvane::testsupport
