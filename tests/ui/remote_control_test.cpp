// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from scripts and other programs, as the running program answers
// them: the windows' paths, and no second box while the user must answer one.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include "alarm/alarmstore.h"
#include "alarmwindows/reminderwindow.h"
#include "remote/dbusservice.h"
#include "remote/remotecontrol.h"
#include "support/fakes.h"
#include "support/recordingviews.h"
#include "utilities/utility.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

NewAlarmRequest newAlarm(const QString& when) {
    NewAlarmRequest request;
    request.when = when;
    request.message = u"x"_s;
    return request;
}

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

class RemoteRequests : public ::testing::Test {
protected:
    RemoteRequests() {
        p_.world.setViews(&views_);
        utilities_.push_back(std::make_unique<CountingUtility>());
        p_.addAlarm(2024, 3, 6, 9, 0, u"First"_s);
        p_.addAlarm(2024, 3, 7, 9, 0, u"Second"_s);
        saveAlarms(p_.world);
    }
    CountingUtility& utility() { return static_cast<CountingUtility&>(*utilities_.front()); }

    FakePlatform p_;  // the clock reads 2024-03-05 08:00
    RecordingViews views_;
    std::vector<std::unique_ptr<Utility>> utilities_;
    int listsShown_ = 0;
    int editorsOpened_ = 0;
    std::vector<int> removed_;
    int quits_ = 0;
    RemoteControl control_{
        p_.world, utilities_,
        RemoteHooks{.showAlarmList = [this] { ++listsShown_; },
                    .editNewAlarm = [this] { ++editorsOpened_; },
                    .alarmRemoved = [this](int index) { removed_.push_back(index); },
                    .quit = [this] { ++quits_; }}};
    DBusService service_{control_};
};

TEST_F(RemoteRequests, EachRequestTakesTheWindowsPath) {
    EXPECT_EQ(service_.AddAlarm(u"2024-03-08 07:15"_s, u"Third"_s, false, u"daily"_s, false),
              u"Alarm set for 2024/03/08,\nat 07:15"_s);
    EXPECT_EQ(views_.notices.size(), 1);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, alarmKeyPrefix(3) + u"Options"_s), u"FFFXX!2!3"_s);

    const QList<QVariantMap> listed = service_.ListAlarms();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.at(2).value(u"message"_s).toString(), u"Third"_s);
    EXPECT_EQ(listed.at(2).value(u"repeat"_s).toString(), u"daily"_s);
    const QJsonArray json =
        QJsonDocument::fromJson(service_.ListAlarmsJson().toUtf8())[u"alarms"_s].toArray();
    ASSERT_EQ(json.size(), 3);
    EXPECT_EQ(json.at(2)[u"message"_s].toString(), u"Third"_s);

    EXPECT_EQ(service_.DeleteAlarm(1), u"Alarm 1 deleted."_s);
    EXPECT_EQ(removed_, std::vector<int>{1});  // the editor follows its alarm
    EXPECT_EQ(service_.DeferAlarm(1, u"d1"_s), u"Alarm deferred until 2024/03/08,\nat 09:00"_s);
    EXPECT_TRUE(service_.DescribeAlarm(2).startsWith(u"Information on alarm 2 (ID #2):"_s));

    EXPECT_TRUE(service_.OpenWindow(u"alarm-list"_s).isEmpty());
    EXPECT_TRUE(service_.OpenWindow(u"new-alarm"_s).isEmpty());
    EXPECT_TRUE(service_.OpenWindow(u"number-conversions"_s).isEmpty());
    EXPECT_EQ(std::tuple(listsShown_, editorsOpened_, utility().shown), std::tuple(1, 1, 1));
    EXPECT_TRUE(service_.Quit().isEmpty());
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

TEST_F(RemoteRequests, RefusalsCarryTheirTextAndChangeNothing) {
    const auto before = p_.settings.values;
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
    for (const auto& [reply, text] : cases) {
        EXPECT_FALSE(reply.done);
        EXPECT_FALSE(reply.busy);
        EXPECT_EQ(reply.text, text);
    }
    utility().enabled = false;  // its start-up step has not run yet
    EXPECT_EQ(control_.open(u"number-conversions"_s).text, u"That window is not available yet."_s);
    EXPECT_EQ(utility().shown, 0);
    EXPECT_EQ(p_.settings.values, before);
    EXPECT_TRUE(removed_.empty());
}

TEST_F(RemoteRequests, WhileABoxIsOpenChangesWaitAndReadsAnswer) {
    const auto before = p_.settings.values;
    const AlarmWorld::ModalBoxGuard box(p_.world);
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
    EXPECT_EQ(p_.settings.values, before);
    EXPECT_EQ(std::tuple(listsShown_, quits_, p_.world.alarmCount()), std::tuple(0, 0, 2));
    EXPECT_TRUE(p_.dialogs.shown.empty());
    EXPECT_EQ(control_.list().size(), 2);
    EXPECT_TRUE(control_.describe(2).done);
}

// The reminder's own buttons answer it; a reminder on screen holds changes back.
TEST_F(RemoteRequests, TheOpenReminderIsAnsweredThroughItsButtons) {
    struct Case {
        QString answer;
        Repeat repeat;
        bool snooze, remove;
    };
    for (const Case& c : {Case{u"snooze"_s, Repeat::None, true, false},
                          Case{u"accept"_s, Repeat::None, false, false},
                          Case{u"delete"_s, Repeat::Daily, false, true}}) {
        RequestReply busy;
        RequestReply answered;
        QTimer::singleShot(0, [&] {
            const AlarmWorld::ModalBoxGuard waiting(p_.world);  // as the reminder flow marks it
            busy = control_.remove(1);
            if (c.repeat == Repeat::None) {
                EXPECT_EQ(control_.answerReminder(u"delete"_s).text,
                          u"Only a repeating alarm's reminder can be deleted."_s);
            }
            answered = control_.answerReminder(c.answer);
        });
        const ReminderAnswer answer = runReminderWindow(
            {.caption = u"Meep! Meep! Meep!"_s, .text = u"First"_s, .repeat = c.repeat});
        EXPECT_TRUE(answered.done) << answered.text.toStdString();
        EXPECT_EQ(answered.text, u"Reminder answered: "_s + c.answer + u"."_s);
        EXPECT_EQ(std::pair(answer.snooze, answer.remove), std::pair(c.snooze, c.remove));
        EXPECT_TRUE(busy.busy);
        EXPECT_EQ(busy.text,
                  u"Dorvane is showing a reminder; answer it first (--accept or --snooze)."_s);
    }
    EXPECT_EQ(p_.world.alarmCount(), 2);
}

}  // namespace
}  // namespace dorvane::testsupport
