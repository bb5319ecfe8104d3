// SPDX-License-Identifier: GPL-3.0-or-later
// A reminder's own sound: it plays while the reminder shows, stops at every
// way out and at "Silence", and a sound that could not be played is named.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "shell/reminderpresenting.h"
#include "support/fakealarmsound.h"
#include "support/fakes.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

ReminderWindow* visibleReminder() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* report = qobject_cast<ReminderWindow*>(w); report && report->isVisible()) {
            return report;
        }
    }
    return nullptr;
}

// Runs step on the open reminder once it shows, then (unless the step
// answered) accepts it so the test never hangs.
void whenShown(const std::function<void(ReminderWindow&)>& step) {
    QTimer::singleShot(30, [step] {
        ReminderWindow* report = visibleReminder();
        ASSERT_NE(report, nullptr);
        step(*report);
        if (report->isVisible()) {
            child<QPushButton>(report, "btnaccept")->click();
        }
    });
}

class ReminderSound : public ::testing::Test {
protected:
    ReminderSound() { p.clock.set(2030, 5, 6, 7, 0, 1); }

    FakePlatform p;
    FakeAlarmSound alarmSound;
    AlarmListWindow list{p.alarms, [] { return false; }};
    ReminderPresenting presenting{p.dialogs, p.sound, list, &alarmSound};
    const AlarmSoundRequest ring{.sound = u"/music/wake.ogg"_s, .untilAnswered = true};
};

TEST_F(ReminderSound, SilenceStopsTheSoundAndLeavesTheReminderOpen) {
    whenShown([this](ReminderWindow& report) {
        auto* silence = child<QPushButton>(&report, "btnsilence");
        EXPECT_TRUE(silence->isVisible());
        EXPECT_EQ(silence->text(), u"S&ilence"_s);
        EXPECT_TRUE(alarmSound.isRinging());
        // Below the answers: none of them moved to make room.
        EXPECT_GT(silence->y(), child<QPushButton>(&report, "btnsnooze")->geometry().bottom());
        EXPECT_LE(silence->geometry().bottom(), report.height());
        silence->click();
        EXPECT_FALSE(alarmSound.isRinging());
        EXPECT_FALSE(silence->isEnabled());
        EXPECT_TRUE(report.isVisible());
        child<QPushButton>(&report, "btnsnooze")->click();
    });
    const ReminderAnswer answer =
        presenting.present({.caption = u"Meep! Meep! Meep!"_s, .text = u"Up"_s, .sound = ring});
    EXPECT_TRUE(answer.snooze);
    ASSERT_EQ(alarmSound.started.size(), 1U);
    EXPECT_EQ(alarmSound.started[0].sound, u"/music/wake.ogg"_s);
    EXPECT_EQ(p.sound.reminderBeeps, 0) << "the sound replaces the beep";
}

// Escape keeps its meaning: on a one-off reminder it neither answers nor
// silences.
TEST_F(ReminderSound, EscapeNeitherSilencesNorAnswersAOneOffReminder) {
    whenShown([this](ReminderWindow& report) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&report, &escape);
        EXPECT_TRUE(report.isVisible());
        EXPECT_TRUE(alarmSound.isRinging());
    });
    static_cast<void>(presenting.present({.caption = u"c"_s, .text = u"t"_s, .sound = ring}));
    EXPECT_FALSE(alarmSound.isRinging()) << "accepting stopped it";
}

TEST_F(ReminderSound, APlainAlarmBeepsAsAlwaysWithNoSilenceButton) {
    const int heightWithoutSound = [this] {
        int height = 0;
        whenShown([&height](ReminderWindow& report) {
            EXPECT_FALSE(child<QPushButton>(&report, "btnsilence")->isVisible());
            height = report.height();
        });
        static_cast<void>(presenting.present({.caption = u"c"_s, .text = u"t"_s}));
        return height;
    }();
    EXPECT_EQ(p.sound.reminderBeeps, 1);
    EXPECT_TRUE(alarmSound.started.empty());

    int heightWithSound = 0;
    whenShown([&heightWithSound](ReminderWindow& report) { heightWithSound = report.height(); });
    static_cast<void>(presenting.present({.caption = u"c"_s, .text = u"t"_s, .sound = ring}));
    EXPECT_GT(heightWithSound, heightWithoutSound) << "the window grows for its Silence row";
}

// Known at once (a missing file) or found out while playing (not audio):
// either way one line under the message says so and the frame holds it.
TEST_F(ReminderSound, AFallbackIsNamedUnderTheMessage) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "while playing");
        alarmSound.failWith =
            atOnce ? u"could not play wake.ogg: the file is missing"_s : QString();
        whenShown([this, atOnce](ReminderWindow& report) {
            auto* line = child<QLabel>(&report, "lblsoundproblem");
            auto* frame = child<QGroupBox>(&report, "frmmsg");
            auto* message = child<QLabel>(&report, "alarmmsg");
            const int frameBefore = frame->height();
            if (!atOnce) {
                EXPECT_FALSE(line->isVisible());
                alarmSound.fallBack(u"could not play wake.ogg: not a sound file"_s);
                alarmSound.fallBack(u"could not play wake.ogg: no sound server"_s);
                EXPECT_GT(frame->height(), frameBefore);
            }
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), atOnce ? u"Could not play wake.ogg: the file is missing"_s
                                           : u"Could not play wake.ogg: not a sound file"_s);
            EXPECT_GE(line->y(), message->geometry().bottom());
            EXPECT_LE(line->geometry().bottom(), frame->height());
            EXPECT_LT(frame->geometry().bottom(), child<QPushButton>(&report, "btnsnooze")->y());
        });
        static_cast<void>(presenting.present({.caption = u"c"_s, .text = u"t"_s, .sound = ring}));
    }
}

TEST_F(ReminderSound, TheEndOfTheRingLimitLeavesTheReminderUp) {
    whenShown([this](ReminderWindow& report) {
        alarmSound.endByItself();
        EXPECT_TRUE(report.isVisible());
        EXPECT_FALSE(child<QPushButton>(&report, "btnsilence")->isEnabled());
    });
    static_cast<void>(presenting.present({.caption = u"c"_s, .text = u"t"_s, .sound = ring}));
}

// The plain box cannot change once up: what failed by then is in its text,
// and the sound ends with the box.
TEST_F(ReminderSound, TheOldStyleBoxRingsAndNamesAFallback) {
    alarmSound.failWith = u"could not play nope: the sound theme has no sound of that name"_s;
    p.dialogs.onShow = [this](const MessageBox&) { EXPECT_TRUE(alarmSound.isRinging()); };
    static_cast<void>(presenting.present(
        {.caption = u"Meep! Meep! Meep!"_s, .text = u"Up"_s, .oldStyle = true, .sound = ring}));
    ASSERT_EQ(p.dialogs.texts().size(), 1);
    EXPECT_EQ(p.dialogs.texts()[0],
              u"Up\r\n\r\nCould not play nope: the sound theme has no sound of that name"_s);
    EXPECT_FALSE(alarmSound.isRinging());
}

// An answer from outside (the command line, the bus) silences the sound
// before the answer is saved, which may wait on a slow disk.
TEST_F(ReminderSound, AnAnswerFromOutsideIsQuietBeforeTheSave) {
    p.alarms.setReminderPresenter(&presenting);
    AlarmRecord alarm;
    alarm.trigger = alarm.display = {2030, 5, 6, 7, 0};
    alarm.message = u"Wake"_s;
    alarm.sound = {.sound = u"bell"_s, .ringUntilAnswered = true, .volumePercent = 40};
    p.addRecord(alarm);
    p.settings.put(u"Settings"_s, u"RingLimitMinutes"_s, u"3"_s);
    ASSERT_EQ(p.alarms.markOverdue(), 1);
    bool quietAtSave = false;
    p.settings.onCommit = [&] { quietAtSave = !alarmSound.isRinging(); };
    QTimer::singleShot(30, [this] {
        ASSERT_TRUE(alarmSound.isRinging());
        EXPECT_TRUE(p.alarms.accept().isDone());
    });
    p.alarms.tick();
    ASSERT_EQ(alarmSound.started.size(), 1U);
    const AlarmSoundRequest& played = alarmSound.started[0];
    EXPECT_EQ(played.sound, u"bell"_s);
    EXPECT_TRUE(played.untilAnswered);
    EXPECT_EQ(played.volumePercent, 40);
    EXPECT_EQ(played.ringLimitMinutes, 3);
    EXPECT_TRUE(quietAtSave);
    EXPECT_EQ(p.alarms.count(), 0);
    EXPECT_EQ(visibleReminder(), nullptr);
}

}  // namespace
}  // namespace dorvane::testsupport
