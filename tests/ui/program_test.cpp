// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program wired over fakes: the order of its start-up steps, the
// tray menu's commands, the heartbeat that ticks every second only while
// something needs it, and what follows a reminder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "alarm/alarmfile.h"
#include "alarm/traypicture.h"
#include "alarmwindows/reminderwindow.h"
#include "shell/heartbeat.h"
#include "shell/program.h"
#include "shell/scramble.h"
#include "shell/splash.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakeClock;
using testsupport::FakeDialogs;
using testsupport::FakeDisplayRamp;
using testsupport::FakePlatform;
using testsupport::FakePowerSource;
using testsupport::FakeSettings;
using testsupport::FakeSound;
using testsupport::FakeTray;
using testsupport::FakeWakeUp;
using testsupport::ShutdownCalled;

// Suspends that never come; it only says whether the idle hold is on, and
// when it was last taken.
class FakeSleepWatch final : public SleepWatch {
public:
    void start() override {}
    void readyToSleep() override {}
    void holdIdle() override {
        holding = true;
        ++holds;
        sinceHold.start();
    }
    void releaseIdle() override {
        if (holding) {
            heldMs = sinceHold.elapsed();
        }
        holding = false;
    }

    bool holding = false;
    int holds = 0;
    qint64 heldMs = -1;  // how long the last hold lasted
    QElapsedTimer sinceHold;
};

template <typename W>
W* topLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<W*>(widget)) {
            return found;
        }
    }
    return nullptr;
}

QWidget* visibleWindowTitled(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title) {
            return widget;
        }
    }
    return nullptr;
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() { clock_.set(2024, 3, 5, 8, 0); }
    ~ProgramTest() override {
        program_.reset();
        delete topLevel<Splash>();  // it would close itself in a second or so
    }

    Program& program() {
        if (!program_) {
            program_ = std::make_unique<Program>(
                ProgramServices{.clock = clock_,
                                .settings = settings_,
                                .dialogs = dialogs_,
                                .sound = sound_,
                                .tray = tray_,
                                .wakeUp = wakeUp_,
                                .power = power_,
                                .displayRamp = display_,
                                .claimSingleCopy = [this] { return refusal_; },
                                .installedDataFolder = u"/nowhere"_s,
                                .userDataFolder = userData_.path(),
                                .openUrl = [](const QUrl&) { return std::nullopt; },
                                .endProcess = [] { throw ShutdownCalled(); },
                                .fontsReady = {},
                                .sleepWatch = sleepWatch_,
                                .idleHoldLimit = idleHoldLimit_});
        }
        return *program_;
    }

    // Start-up, and the event loop's first turn that finishes it behind
    // the icon.
    bool startProgram() {
        if (!program().main()) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    Heartbeat* heartbeat() { return program().findChild<Heartbeat*>(); }

    // An alarm as an earlier run left it in the settings file.
    void storeAlarm(int year, int month, int day, int hour, int minute) {
        FakePlatform before;
        before.addAlarm(year, month, day, hour, minute);
        ASSERT_EQ(AlarmFile(settings_).save(before.alarms.alarms()), QString());
    }

    QAction* trayItem(const QString& name) const {
        if (tray_.menu == nullptr) {
            return nullptr;
        }
        for (QAction* entry : tray_.menu->actions()) {
            if (entry->objectName() == name) {
                return entry;
            }
        }
        return nullptr;
    }

    QAction* utilityItem(const QString& name) const {
        if (tray_.menu == nullptr) {
            return nullptr;
        }
        for (QAction* entry : tray_.menu->actions()) {
            if (entry->objectName() == u"menu_systray_utils"_s && entry->menu() != nullptr) {
                for (QAction* item : entry->menu()->actions()) {
                    if (item->objectName() == name) {
                        return item;
                    }
                }
            }
        }
        return nullptr;
    }

    // An alarm comes due at the resume from a suspend (sleepWatch_ must be
    // set); whileOpen runs inside
    // its reminder's own event loop, then the reminder is answered with the
    // button named (accepted by default).
    void acceptDueReminder(const std::function<void()>& whileOpen,
                           const char* button = "btnaccept") {
        storeAlarm(2024, 3, 5, 8, 1);
        ASSERT_TRUE(startProgram());
        clock_.set(2024, 3, 5, 8, 1);
        bool answered = false;
        emit sleepWatch_->resumed();  // the due check: its reminder opens on the next event
        QTimer::singleShot(0, [&] {
            ReminderWindow* reminder = nullptr;
            const bool open = QTest::qWaitFor(
                [&] {
                    reminder = topLevel<ReminderWindow>();
                    return reminder != nullptr && reminder->isVisible();
                },
                5000);
            EXPECT_TRUE(open) << "no reminder after the resume";
            if (open) {
                whileOpen();
                child<QPushButton>(reminder, button)->click();
                answered = true;
            }
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answered && topLevel<ReminderWindow>() == nullptr; }, 10000));
    }

    int iconShows() const { return static_cast<int>(tray_.changes.count(u"show"_s)); }

    QStringList enabledUtilityItems() const {
        QStringList names;
        for (const char* name : {"menu_systray_utils_conv", "menu_systray_utils_numconv",
                                 "menu_systray_utils_batt", "menu_systray_utils_gamma"}) {
            const QAction* item = utilityItem(QString::fromLatin1(name));
            if (item != nullptr && item->isEnabled()) {
                names << QString::fromLatin1(name).section(u'_', -1);
            }
        }
        return names;
    }

    FakeClock clock_;
    FakeSettings settings_;
    FakeDialogs dialogs_;
    FakeSound sound_;
    FakeTray tray_;
    FakeWakeUp wakeUp_;
    FakePowerSource power_;
    FakeDisplayRamp display_;
    QTemporaryDir userData_;
    QString refusal_;  // empty: no other copy runs
    FakeSleepWatch sleep_;
    SleepWatch* sleepWatch_ = nullptr;  // &sleep_ where a test watches suspends
    std::chrono::milliseconds idleHoldLimit_ = kIdleHoldLimit;
    std::unique_ptr<Program> program_;
};

// Each step that can speak does: a damaged alarm count, a missed alarm and a
// damaged conversions file. Every box comes after the tray icon is there and
// before the heartbeat runs or any utility may be chosen.
TEST_F(ProgramTest, StartUpRunsItsStepsInOrder) {
    storeAlarm(2024, 3, 4, 9, 0);  // yesterday, while the program was not running
    settings_.put(kSettingsSection, u"Alarm count"_s, u"x"_s);
    QFile conversions(userData_.filePath(u"conv.dat"_s));
    ASSERT_TRUE(conversions.open(QIODevice::WriteOnly));
    conversions.write("not a conversions file\r\n");
    conversions.close();

    QStringList seen;
    dialogs_.onShow = [&](const MessageBox& box) {
        const bool ticking = heartbeat() != nullptr && heartbeat()->tickerEnabled();
        const QString state = u" | icon "_s + (tray_.shown ? u"on"_s : u"off"_s) +
                              u", heartbeat "_s + (ticking ? u"on"_s : u"off"_s) + u", items ["_s +
                              enabledUtilityItems().join(u' ') + u']';
        seen << box.text.section(u"\r\n"_s, 0, 0) + state;
    };
    ASSERT_TRUE(program().main());
    // Only the icon before the event loop runs: the tray host docks it
    // while nothing else has been read yet.
    EXPECT_TRUE(tray_.shown);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(enabledUtilityItems().isEmpty());
    EXPECT_FALSE(heartbeat()->tickerEnabled());
    QCoreApplication::processEvents();

    ASSERT_EQ(seen.size(), 3) << seen.join(u'\n').toStdString();
    EXPECT_EQ(seen[0],
              u"The alarm count in the settings file is invalid (it is \"x\"), but alarms "
              u"up to number 1 are stored there, so all 1 alarms were loaded."
              u" | icon on, heartbeat off, items []"_s);
    EXPECT_EQ(seen[1], u"You have 1 missed alarm. | icon on, heartbeat off, items []"_s);
    EXPECT_TRUE(dialogs_.shown[2].box.text.contains(u"The old file was kept as"_s))
        << dialogs_.shown[2].box.text.toStdString();
    EXPECT_TRUE(seen[2].endsWith(u" | icon on, heartbeat off, items []"_s))
        << seen[2].toStdString();

    ASSERT_NE(heartbeat(), nullptr);
    EXPECT_TRUE(heartbeat()->tickerEnabled());
    EXPECT_EQ(enabledUtilityItems(), QStringList({u"conv"_s, u"numconv"_s, u"batt"_s, u"gamma"_s}));
    EXPECT_EQ(power_.queries, 0) << "the first battery reading comes with the first due check";
}

TEST_F(ProgramTest, EachUtilityItemOpensItsWindow) {
    ASSERT_TRUE(startProgram());
    const std::pair<const char*, QString> windows[] = {
        {"menu_systray_utils_conv", u"Conversions"_s},
        {"menu_systray_utils_numconv", u"Number conversions"_s},
        {"menu_systray_utils_gamma", u"Gamma correction"_s},
    };
    for (const auto& [name, title] : windows) {
        QAction* item = utilityItem(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(visibleWindowTitled(title), nullptr) << name;
        item->trigger();
        EXPECT_NE(visibleWindowTitled(title), nullptr) << name;
    }
    // Nothing logged before the first due check: the battery says so instead.
    utilityItem(u"menu_systray_utils_batt"_s)->trigger();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].box.text, u"No statistics have been logged as yet..."_s);
    EXPECT_EQ(visibleWindowTitled(u"Battery monitor"_s), nullptr);
}

// After start-up one tick finds nothing to do and the heartbeat sleeps until
// the next minute (putting the icon back is the tray's own business); a
// display-mode change wakes it for gamma correction's countdown, and a
// wake-up with nothing to do goes straight back to sleep.
TEST_F(ProgramTest, TheHeartbeatTicksEverySecondOnlyWhileSomethingNeedsIt) {
    ASSERT_TRUE(startProgram());
    ASSERT_NE(heartbeat(), nullptr);
    Heartbeat& beat = *heartbeat();
    int ticks = 0;
    QObject::connect(&beat, &Heartbeat::ticked, [&] { ++ticks; });
    EXPECT_TRUE(beat.ticksEverySecond());
    EXPECT_EQ(iconShows(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !beat.ticksEverySecond(); }, 5000));
    EXPECT_EQ(ticks, 1);
    EXPECT_NE(wakeUp_.armedAt, -1);
    EXPECT_EQ(iconShows(), 1);

    emit display_.displayModeChanged();
    EXPECT_TRUE(beat.ticksEverySecond());
    EXPECT_EQ(wakeUp_.armedAt, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !beat.ticksEverySecond(); }, 5000));
    EXPECT_EQ(ticks, 3);
    EXPECT_NE(wakeUp_.armedAt, -1);

    wakeUp_.armedAt = -1;
    emit wakeUp_.wokeUp();
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(beat.ticksEverySecond());
    EXPECT_NE(wakeUp_.armedAt, -1);
}

// "Remind me in" > "5 minutes" sets a timer five minutes on, to the second,
// and the sleeping heartbeat now wakes for it rather than for the minute.
TEST_F(ProgramTest, ATimerFromTheTrayMenuWakesTheSleepingHeartbeatAtItsSecond) {
    ASSERT_TRUE(program().main());
    Heartbeat& beat = *heartbeat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !beat.ticksEverySecond(); }, 5000));
    const qint64 minuteWakeUp = wakeUp_.armedAt;
    clock_.set(2024, 3, 5, 8, 0, 17);
    QAction* timers = trayItem(u"menu_systray_timer"_s);
    ASSERT_TRUE(timers != nullptr && timers->menu() != nullptr);
    QAction* fiveMinutes = timers->menu()->actions().value(0);
    ASSERT_NE(fiveMinutes, nullptr);
    fiveMinutes->trigger();

    EXPECT_EQ(settings_.get(kAlarmsSection, u"Alarm 001 Time"_s), u"2024/03/05-08:05"_s);
    EXPECT_EQ(settings_.get(kAlarmsSection, u"Alarm 001 Second"_s), u"17"_s);
    EXPECT_EQ(settings_.get(kAlarmsSection, u"Alarm 001 Message"_s), u"Timer: 5 minutes"_s);
    EXPECT_EQ(wakeUp_.armedAt,
              QDateTime(QDate(2024, 3, 5), QTime(8, 5, 17)).toMSecsSinceEpoch() + 5);
    EXPECT_FALSE(beat.ticksEverySecond());
    EXPECT_EQ(minuteWakeUp % 60'000, 5) << "before it, asleep for the next minute";
}

// A second copy says so and ends: no icon, no alarms, no utility started.
TEST_F(ProgramTest, ASecondCopyIsRefusedBeforeAnythingStarts) {
    refusal_ = u"Dorvane is already running..."_s;
    storeAlarm(2024, 3, 4, 9, 0);

    EXPECT_THROW(program().main(), ShutdownCalled);
    ASSERT_EQ(dialogs_.shown.size(), 1u) << "no missed-alarm review";
    EXPECT_EQ(dialogs_.shown[0].box.text, u"Dorvane is already running..."_s);
    EXPECT_EQ(dialogs_.shown[0].box.icon, MessageIcon::Stop);
    EXPECT_EQ(iconShows(), 0);
    EXPECT_FALSE(QFile::exists(userData_.filePath(u"conv.dat"_s)));
}

// The hold keeps the machine up while the reminder waits, and the answer
// ends it; the default limit is long enough that it is the answer's doing.
TEST_F(ProgramTest, AReminderHoldsTheMachineUpUntilItIsAnswered) {
    sleepWatch_ = &sleep_;
    EXPECT_EQ(idleHoldLimit_, std::chrono::minutes(10));
    acceptDueReminder([&] {
        EXPECT_TRUE(sleep_.holding);
        QTest::qWait(300);
        EXPECT_TRUE(sleep_.holding) << "let go before the answer";
    });
    EXPECT_FALSE(sleep_.holding) << "still held after the answer";
    EXPECT_EQ(sleep_.holds, 1);
}

// Nobody answers: the hold goes at its limit, not before, and the reminder
// stays on screen.
TEST_F(ProgramTest, AnUnansweredReminderLetsTheMachineSleepAfterTheLimit) {
    sleepWatch_ = &sleep_;
    idleHoldLimit_ = std::chrono::milliseconds(200);
    acceptDueReminder([&] {
        EXPECT_TRUE(sleep_.holding);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sleep_.holding; }, 5000))
            << "the hold outlived its limit";
        // A coarse timer may fire up to 5% early.
        EXPECT_GE(sleep_.heldMs, 190) << "let go before its limit";
        EXPECT_NE(topLevel<ReminderWindow>(), nullptr);
    });
    EXPECT_FALSE(sleep_.holding);
    EXPECT_EQ(sleep_.holds, 1);
}

// "E&xit Dorvane" asks, No the default, and nothing may open over its box:
// a click on the icon meanwhile only beeps. No leaves the program as it was;
// Yes ends it, the icon gone first.
TEST_F(ProgramTest, ExitAsksFirstAndEndsOnlyOnYes) {
    ASSERT_TRUE(startProgram());
    QAction* exit = trayItem(u"menu_systray_exit"_s);
    ASSERT_NE(exit, nullptr);
    dialogs_.shown.clear();
    dialogs_.onShow = [&](const MessageBox&) { emit tray_.activated(SystemTray::Button::Left); };
    exit->trigger();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const MessageBox& box = dialogs_.shown[0].box;
    EXPECT_EQ(box.text, u"Are you sure you wish to quit Dorvane?"_s);
    EXPECT_EQ(box.title, u"Dorvane"_s);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.defaultButton, MessageAnswer::No);
    EXPECT_EQ(sound_.defaultBeeps, 1) << "the click was not held back by the box";
    EXPECT_TRUE(tray_.shown);

    // The box is no longer marked open: a click offers the first alarm.
    dialogs_.onShow = {};
    emit tray_.activated(SystemTray::Button::Left);
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_TRUE(dialogs_.shown[1].box.text.startsWith(u"There are no alarms currently set..."_s));
    EXPECT_EQ(sound_.defaultBeeps, 1);

    dialogs_.answers = {MessageAnswer::Yes};
    // The signal itself, not trigger(): the fake end of the process throws,
    // and a throw out of QAction::activate would leave Qt's guard behind.
    EXPECT_THROW(emit exit->triggered(false), ShutdownCalled);
    EXPECT_FALSE(tray_.shown);
}

// The help page is missing from the data folder: that is said in a plain
// box of the program's own.
TEST_F(ProgramTest, HelpWithoutItsPageSaysSoInAPlainBox) {
    ASSERT_TRUE(startProgram());
    QAction* help = trayItem(u"menu_systray_help"_s);
    ASSERT_NE(help, nullptr);
    dialogs_.shown.clear();
    dialogs_.onShow = [&](const MessageBox&) { emit tray_.activated(SystemTray::Button::Left); };
    help->trigger();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const MessageBox& box = dialogs_.shown[0].box;
    EXPECT_EQ(box.text, u"The help page /nowhere/help/index.html could not be found."_s);
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(sound_.defaultBeeps, 1) << "the box was not marked open";
}

// The tray icon follows the reminder: the active picture while it shows,
// then the state after the answer.
TEST_F(ProgramTest, TheTrayIconFollowsTheReminder) {
    sleepWatch_ = &sleep_;
    QString whileOpen;
    acceptDueReminder([&] { whileOpen = tray_.iconName(); });
    EXPECT_EQ(whileOpen, u"alarm_active.ico"_s);
    EXPECT_EQ(tray_.iconName(), u"alarm.ico"_s);
    EXPECT_EQ(tray_.toolTip, countTooltip(0));
}

// A change's notice shows in the notice window: the snooze's new time.
TEST_F(ProgramTest, ASnoozedReminderTellsItsNewTimeInTheNoticeWindow) {
    sleepWatch_ = &sleep_;
    acceptDueReminder([] {}, "btnsnooze");
    QWidget* notice = visibleWindowTitled(u"Message from Dorvane..."_s);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(child<QLabel>(notice, "lblmsg")->text(),
              u"Alarm deferred until 2024/03/05,\r\nat 08:06"_s);
}

// An answer that cannot be saved is told once, in the program's box, and
// the alarm does not come back.
TEST_F(ProgramTest, AnAnswerThatCannotBeSavedIsToldInABox) {
    sleepWatch_ = &sleep_;
    acceptDueReminder([&] {
        settings_.failCommits = true;
        dialogs_.shown.clear();
    });
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].box.text,
              u"Error while saving alarm data: \r\n\t"
              u"cannot write /fake/Dorvane.ini (permission denied or disk full)\r\n\r\n"
              u"Please report this to "_s +
                  unscramble(scrambledContactAddress()));
    EXPECT_EQ(tray_.toolTip, countTooltip(0));
    EXPECT_EQ(topLevel<ReminderWindow>(), nullptr);
}

}  // namespace
}  // namespace dorvane
