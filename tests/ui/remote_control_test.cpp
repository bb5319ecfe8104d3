// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from scripts and other programs, as the running program answers
// them: the windows' paths, and no second box while the user must answer one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "alarm/alarmfile.h"
#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "remote/dbusservice.h"
#include "remote/remotecontrol.h"
#include "shell/reminderpresenting.h"
#include "support/fakes.h"
#include "support/recordingviews.h"
#include "utilities/utility.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Builds the smallest request the add path is given: only the time text and a one-letter message
// are set, and every other field keeps NewAlarmRequest's defaults.
NewAlarmRequest newAlarm(const QString& when) {
    NewAlarmRequest request;
    request.when = when;
    request.message = u"x"_s;
    return request;
}

// A utility that only counts how often its window was asked for, so a test can see whether an
// open-window request reached it; setting enabled to false makes menuEnabled report false.
class CountingUtility final : public Utility {
public:
    MenuItem menuItem() const override {
        return {.name = u"menu_systray_utils_numconv"_s, .caption = u"&Number conversions..."_s};
    }
    bool menuEnabled() const override { return enabled; }
    void showWindow() override { ++shown; }

    bool enabled = true;
    int shown = 0;
};

// Fixture: a fake platform with two alarms saved to its settings before any request, one counting
// utility, and hooks that count list, editor and quit requests. Requests go straight to control_
// or through service_, which is built on it.
class RemoteRequests : public ::testing::Test {
protected:
    RemoteRequests() {
        // Watching starts here, and the test that counts changes takes a difference from a
        // starting value rather than counting from zero.
        views_.watch(p_.alarms);
        utilities_.push_back(std::make_unique<CountingUtility>());
        p_.addAlarm(2024, 3, 6, 9, 0, u"First"_s);
        p_.addAlarm(2024, 3, 7, 9, 0, u"Second"_s);
        // The save must report no error, which it does with an empty string; the tests below
        // compare later settings against these saved values to show that nothing was written.
        EXPECT_EQ(AlarmFile(p_.settings).save(p_.alarms.alarms()), QString());
        // The editor follows its alarm through this.
        QObject::connect(&p_.alarms, &AlarmClock::alarmRemoved,
                         [this](int index) { removed_.push_back(index); });
    }
    // The cast holds because the constructor pushes a CountingUtility as the only element.
    CountingUtility& utility() { return static_cast<CountingUtility&>(*utilities_.front()); }

    FakePlatform p_;  // the clock reads 2024-03-05 08:00
    RecordingViews views_;
    std::vector<std::unique_ptr<Utility>> utilities_;
    int listsShown_ = 0;
    int editorsOpened_ = 0;
    // Each index that alarmRemoved passes, in order, so a test sees which alarm the clock reported
    // gone and how often.
    std::vector<int> removed_;
    int quits_ = 0;
    // Members are built in declaration order, so p_, utilities_ and the counters exist before
    // control_ takes them; the hooks only bump those counters.
    RemoteControl control_{p_.alarms, utilities_,
                           RemoteHooks{.showAlarmList = [this] { ++listsShown_; },
                                       .editNewAlarm = [this] { ++editorsOpened_; },
                                       .quit = [this] { ++quits_; }}};
    // Declared after control_, which it is built on, for the same reason.
    DBusService service_{control_};
};

TEST_F(RemoteRequests, EachRequestTakesTheWindowsPath) {
    // A daily alarm added over D-Bus is stored in the settings as alarm 3, and exactly one notice
    // reaches the views; the reply is the text a user would see.
    EXPECT_EQ(service_.AddAlarm(u"2024-03-08 07:15"_s, u"Third"_s, false, u"daily"_s, false),
              u"Alarm set for 2024/03/08,\nat 07:15"_s);
    EXPECT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, alarmKeyPrefix(3) + u"Options"_s), u"FFFXX!2!3"_s);

    // The new alarm comes last, at zero-based position 2, after the two fixture alarms.
    const QList<QVariantMap> listed = service_.ListAlarms();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.at(2).value(u"message"_s).toString(), u"Third"_s);
    EXPECT_EQ(listed.at(2).value(u"repeat"_s).toString(), u"daily"_s);
    // The JSON form holds the same list under an "alarms" key.
    const QJsonArray json =
        QJsonDocument::fromJson(service_.ListAlarmsJson().toUtf8())[u"alarms"_s].toArray();
    ASSERT_EQ(json.size(), 3);
    EXPECT_EQ(json.at(2)[u"message"_s].toString(), u"Third"_s);

    // Deleting alarm 1 renumbers the rest: the old second alarm, due at 09:00 a day after the
    // first, becomes alarm 1, so d1 moves it one more day on, and the added alarm becomes alarm 2.
    EXPECT_EQ(service_.DeleteAlarm(1), u"Alarm 1 deleted."_s);
    EXPECT_EQ(removed_, std::vector<int>{1});  // the editor follows its alarm
    EXPECT_EQ(service_.DeferAlarm(1, u"d1"_s), u"Alarm deferred until 2024/03/08,\nat 09:00"_s);
    EXPECT_TRUE(service_.DescribeAlarm(2).startsWith(u"Information on alarm 2 (ID #2):"_s));

    // Each known window name runs its own hook or the utility and replies with empty text; the
    // tuple checks all three counts at once.
    EXPECT_TRUE(service_.OpenWindow(u"alarm-list"_s).isEmpty());
    EXPECT_TRUE(service_.OpenWindow(u"new-alarm"_s).isEmpty());
    EXPECT_TRUE(service_.OpenWindow(u"number-conversions"_s).isEmpty());
    EXPECT_EQ(std::tuple(listsShown_, editorsOpened_, utility().shown), std::tuple(1, 1, 1));
    // Quit also replies with empty text and only runs its hook; no dialog was recorded at any
    // point.
    EXPECT_TRUE(service_.Quit().isEmpty());
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

TEST_F(RemoteRequests, RefusalsCarryTheirTextAndChangeNothing) {
    // Snapshot taken before any refusal, so the final comparison catches a write made by any one
    // of them.
    const auto before = p_.settings.values;
    // With two alarms, both 3 and 0 fall outside the numbering; the past time lies one minute
    // before the fake clock's 08:00, and no reminder is open to answer.
    const std::vector<std::pair<RequestReply, QString>> cases = {
        {control_.remove(3), u"There is no alarm 3; the alarms are numbered 1 to 2."_s},
        {control_.defer(0, u"m5"_s), u"There is no alarm 0; the alarms are numbered 1 to 2."_s},
        {control_.defer(1, u"soon"_s),
         u"\"soon\" is not a deferral; use one of: m5, m15, m30, h1, h2, h6, d1, d2, d7, d14, "
         u"d28, d84, d168, d365, mon, tue, wed, thu, fri, sat, sun."_s},
        {control_.add(newAlarm(u"2024-03-05 07:59"_s)), u"You are setting an alarm in the past!"_s},
        {control_.open(u"settings"_s),
         u"\"settings\" is not a window; use one of: alarm-list, new-alarm, "
         u"number-conversions."_s},
        {control_.answerReminder(u"snooze"_s), u"No reminder is waiting for an answer."_s},
    };
    // A refusal is neither done nor busy; busy is reserved for the open-box case in the next test.
    for (const auto& [reply, text] : cases) {
        EXPECT_FALSE(reply.done);
        EXPECT_FALSE(reply.busy);
        EXPECT_EQ(reply.text, text);
    }
    utility().enabled = false;  // its start-up step has not run yet
    // A disabled utility gets its own reply, and its window count stays at 0.
    EXPECT_EQ(control_.open(u"number-conversions"_s).text, u"That window is not available yet."_s);
    EXPECT_EQ(utility().shown, 0);
    EXPECT_EQ(p_.settings.values, before);
    EXPECT_TRUE(removed_.empty());
}

TEST_F(RemoteRequests, WhileABoxIsOpenChangesWaitAndReadsAnswer) {
    const auto before = p_.settings.values;
    // The hold lasts to the end of the test, so every request below is made while a box counts as
    // open.
    const AlarmClock::Hold box = p_.alarms.holdForBox();
    // Changes, window requests and quit are all refused as busy with the same text.
    const RequestReply replies[] = {
        control_.add(newAlarm(u"2024-03-08 07:15"_s)),
        control_.remove(1),
        control_.defer(1, u"m5"_s),
        control_.open(u"alarm-list"_s),
        control_.quit(),
    };
    for (const RequestReply& reply : replies) {
        EXPECT_TRUE(reply.busy);
        EXPECT_EQ(reply.text,
                  u"Dorvane is waiting for an answer in one of its message boxes; "
                  u"answer it first."_s);
    }
    // Nothing was written, no hook ran, both alarms remain and no dialog was recorded.
    EXPECT_EQ(p_.settings.values, before);
    EXPECT_EQ(std::tuple(listsShown_, quits_, p_.alarms.count()), std::tuple(0, 0, 2));
    EXPECT_TRUE(p_.dialogs.shown.empty());
    // Reads still answer during the hold: listing gives both alarms and describing alarm 2
    // succeeds.
    EXPECT_EQ(control_.list().size(), 2);
    EXPECT_TRUE(control_.describe(2).done);
}

// Returns the first visible ReminderWindow among the top-level widgets, or null; hidden ones are
// skipped, so a window hidden in an earlier case is not found again.
ReminderWindow* shownReminder() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ReminderWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The reminder window on screen for the overdue alarm, as the program shows
// it; whileOpen runs once the window is up, and the reminder has been dealt
// with when this returns.
struct OpenReminder {
    FakePlatform& p;
    // The list window is given a callback that here always returns false.
    AlarmListWindow list{p.alarms, [] { return false; }};
    // Declared after list, which it takes, so list exists when the presenter is built.
    ReminderPresenting presenter{p.dialogs, p.sound, list};

    explicit OpenReminder(FakePlatform& platform) : p(platform) {
        // Routes the clock's showReminder through this presenter.
        p.alarms.setReminderPresenter(&presenter);
    }
    void run(const std::function<void(ReminderWindow&)>& whileOpen) {
        bool ran = false;
        const QObject scope;  // no late call should the reminder never open
        // Queued with a zero delay, so it runs from the event loop once showReminder below is
        // under way; it then polls up to 5000 ms for the window to appear.
        QTimer::singleShot(0, &scope, [&] {
            ReminderWindow* window = nullptr;
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return (window = shownReminder()) != nullptr; }, 5000))
                << "no reminder window";
            if (window != nullptr) {
                whileOpen(*window);
                ran = true;
            }
            // Whatever the answer did, the window must not outlive the test.
            if (ReminderWindow* left = shownReminder()) {
                left->hide();
            }
        });
        p.alarms.showReminder();
        // If the queued call never found a window, ran stays false and the case fails here.
        EXPECT_TRUE(ran);
    }
};

// The reminder is answered through the clock, as its own buttons answer it,
// and its window goes; a reminder on screen holds changes back.
TEST_F(RemoteRequests, TheOpenReminderIsAnsweredThroughTheClockAndItsWindowGoes) {
    // One row per answer: how many alarms remain, and alarm 1's message and stored time
    // afterwards.
    struct Case {
        QString answer;
        Repeat repeat;
        int alarmsLeft;
        QString firstMessage;  // alarm 1's afterwards
        QString firstTime;     // as stored
    };
    // Copied once, so each case starts again from the same two alarms.
    const AlarmTable fixture = p_.alarms.alarms();
    // Twenty seconds into alarm 1's minute, so only that alarm is overdue: snooze moves it five
    // minutes to 09:05, accepting a one-off alarm removes it, a daily one moves a day on, and
    // delete removes the daily one.
    p_.clock.set(2024, 3, 6, 9, 0, 20);  // alarm 1's minute
    for (const Case& c :
         {Case{u"snooze"_s, Repeat::None, 2, u"First"_s, u"2024/03/06-09:05"_s},
          Case{u"accept"_s, Repeat::None, 1, u"Second"_s, u"2024/03/07-09:00"_s},
          Case{u"accept"_s, Repeat::Daily, 2, u"First"_s, u"2024/03/07-09:00"_s},
          Case{u"delete"_s, Repeat::Daily, 1, u"Second"_s, u"2024/03/07-09:00"_s}}) {
        // Labels failures with the answer and the repeat's numeric code.
        SCOPED_TRACE((c.answer + u' ' + QString::number(repeatCode(c.repeat))).toStdString());
        p_.alarms.adopt(fixture);
        p_.change(1, [&c](AlarmRecord& a) { a.repeat = c.repeat; });
        ASSERT_EQ(p_.alarms.markOverdue(), 1);
        // Cleared after the setup, so only removals caused by this case's answer are counted.
        removed_.clear();
        RequestReply busy;
        RequestReply answered;
        bool windowGone = false;
        OpenReminder reminder(p_);
        reminder.run([&](ReminderWindow& window) {
            // A change made while the reminder is up is refused as busy, with reminder text
            // distinct from the message-box text.
            busy = control_.remove(2);
            // Deleting a one-off alarm's reminder and an unknown answer are both refused, leaving
            // the window up for the real answer.
            if (c.repeat == Repeat::None) {
                EXPECT_EQ(control_.answerReminder(u"delete"_s).text,
                          u"Only a repeating alarm's reminder can be deleted."_s);
            }
            EXPECT_EQ(control_.answerReminder(u"later"_s).text,
                      u"\"later\" is not an answer; use accept, snooze or delete."_s);
            answered = control_.answerReminder(c.answer);
            // Read while still inside run, before its clean-up hides any leftover, so this shows
            // the answer itself closed the window.
            windowGone = !window.isVisible();
        });
        EXPECT_TRUE(answered.done) << answered.text.toStdString();
        EXPECT_EQ(answered.text, u"Reminder answered: "_s + c.answer + u"."_s);
        EXPECT_TRUE(windowGone) << "the window stays after the answer";
        EXPECT_TRUE(busy.busy);
        EXPECT_EQ(busy.text,
                  u"Dorvane is showing a reminder; answer it first (--accept or --snooze)."_s);
        ASSERT_EQ(p_.alarms.count(), c.alarmsLeft);
        // Exactly one alarmRemoved arrives when the answer removed alarm 1, and none otherwise.
        EXPECT_EQ(removed_.size(), c.alarmsLeft == 1 ? 1u : 0u);
        EXPECT_EQ(p_.alarm(1).message, c.firstMessage);
        EXPECT_FALSE(p_.alarm(1).triggered);
        EXPECT_EQ(p_.settings.get(kAlarmsSection, alarmKeyPrefix(1) + u"Time"_s), c.firstTime);
        EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s),
                  QString::number(c.alarmsLeft));
        // Checked in every case, so the next case can open a fresh reminder.
        EXPECT_FALSE(p_.alarms.reminderOpen());
    }
}

// Over D-Bus, while the window is open: the window closes and the alarm is
// acted on once, not again by the window's own answer as it goes.
TEST_F(RemoteRequests, ADBusAcceptWhileTheWindowIsOpenClosesItAndActsOnce) {
    p_.clock.set(2024, 3, 6, 9, 0, 20);
    ASSERT_EQ(p_.alarms.markOverdue(), 1);
    // Counts the service's AlarmsChanged signals; the views' change count is taken as a difference
    // from its current value.
    QSignalSpy announced(&service_, &DBusService::AlarmsChanged);
    const int changesBefore = views_.changes;
    QString reply;
    QString again;
    bool windowGone = false;
    OpenReminder reminder(p_);
    reminder.run([&](ReminderWindow& window) {
        reply = service_.AnswerReminder(u"accept"_s);
        windowGone = !window.isVisible();
        // A second answer made within the same run finds no reminder, which shows the first answer
        // ended it.
        again = service_.AnswerReminder(u"accept"_s);
    });
    EXPECT_EQ(reply, u"Reminder answered: accept."_s);
    EXPECT_TRUE(windowGone);
    EXPECT_EQ(shownReminder(), nullptr);
    EXPECT_EQ(again, u"No reminder is waiting for an answer."_s);
    // One beep for the one reminder shown.
    EXPECT_EQ(p_.sound.reminderBeeps, 1);

    ASSERT_EQ(p_.alarms.count(), 1);
    EXPECT_EQ(p_.alarm(1).message, u"Second"_s);
    EXPECT_EQ(removed_, std::vector<int>{1});
    // One change for the views and one announcement, so the removal was not carried out twice.
    EXPECT_EQ(views_.changes - changesBefore, 1);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(p_.settings.get(kSettingsSection, u"Alarm count"_s), u"1"_s);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, alarmKeyPrefix(1) + u"Message"_s), u"Second"_s);
    EXPECT_FALSE(p_.alarms.reminderOpen());
    // Answering straight on control_ is refused too once the reminder is gone.
    EXPECT_EQ(control_.answerReminder(u"accept"_s).text,
              u"No reminder is waiting for an answer."_s);
}

}  // namespace
}  // namespace dorvane::testsupport
