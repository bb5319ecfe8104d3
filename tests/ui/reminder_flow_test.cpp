// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder on a running heartbeat: the event loop runs inside the work
// that follows the user's answer, as it does with a slow disk.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "alarm/alarmfile.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A save that takes two seconds with the event loop running: the heartbeat
// keeps ticking while the snoozed alarm is being stored.
TEST(ReminderOnTheHeartbeat, ASlowSaveAfterSnoozeBringsNoSecondReminder) {
    FakePlatform p;
    RecordingViews views;
    views.watch(p.alarms);
    p.clock.set(2024, 3, 5, 8, 0, 20);
    p.addAlarm(2024, 3, 5, 8, 0, u"Dentist"_s);
    ASSERT_EQ(p.alarms.markOverdue(), 1);
    views.answers.assign(3, {.snooze = true});
    p.settings.onCommit = [] { runEventLoopFor(2000); };

    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { p.alarms.tick(); });
    heartbeat.start(20);
    // As the program opens the first reminder of a due check: at once, as
    // an event of its own beside the heartbeat.
    QTimer::singleShot(0, [&] { p.alarms.showReminder(); });
    runEventLoopFor(2500);
    heartbeat.stop();

    ASSERT_EQ(views.reminders.size(), 1u);
    EXPECT_EQ(views.reminders[0].text, u"Dentist"_s);
    ASSERT_EQ(p.alarms.count(), 1);
    EXPECT_EQ(p.settings.get(kAlarmsSection, alarmKeyPrefix(1) + u"Time"_s), u"2024/03/05-08:05"_s);
    EXPECT_FALSE(p.alarm(1).triggered);
    EXPECT_EQ(p.alarms.waitingReminders(), 0);
    EXPECT_EQ(views.notices, QStringList{u"Alarm deferred until 2024/03/05,\r\nat 08:05"_s});
}

}  // namespace
}  // namespace dorvane::testsupport
