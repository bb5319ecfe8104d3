// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "platform/linux/timerfdwakeup.h"

namespace dorvane {
namespace {

// The wake-up is read through a socket notifier, which needs an event loop.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "timerfd_wakeup_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

class TimerFdWakeUpTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
};

// A resume after the armed minute went by during a suspend: the wall-clock
// expiry is already past, so the wake-up comes at once, not a minute late.
TEST_F(TimerFdWakeUpTest, AnExpiryAlreadyPastWakesAtOnce) {
    TimerFdWakeUp wakeUp;
    QSignalSpy woken(&wakeUp, &WallClockWakeUp::wokeUp);
    QElapsedTimer waited;
    waited.start();
    wakeUp.wakeAt(now() - 90'000);
    ASSERT_TRUE(woken.wait(2000));
    EXPECT_LT(waited.elapsed(), 500);
}

TEST_F(TimerFdWakeUpTest, WakesAtItsTimeOnTheWallClockAndNotBefore) {
    TimerFdWakeUp wakeUp;
    QSignalSpy woken(&wakeUp, &WallClockWakeUp::wokeUp);
    const qint64 due = now() + 250;
    wakeUp.wakeAt(due);
    ASSERT_TRUE(woken.wait(3000));
    EXPECT_GE(now(), due);
    EXPECT_EQ(woken.count(), 1);
}

TEST_F(TimerFdWakeUpTest, CancelledOrReplacedExpiryNeverWakes) {
    TimerFdWakeUp cancelled;
    TimerFdWakeUp replaced;
    QSignalSpy cancelledWoken(&cancelled, &WallClockWakeUp::wokeUp);
    QSignalSpy replacedWoken(&replaced, &WallClockWakeUp::wokeUp);
    cancelled.wakeAt(now() + 100);
    cancelled.cancel();
    replaced.wakeAt(now() + 100);
    replaced.wakeAt(now() + 60'000);
    EXPECT_FALSE(cancelledWoken.wait(600));
    EXPECT_EQ(cancelledWoken.count(), 0);
    EXPECT_EQ(replacedWoken.count(), 0);
}

}  // namespace
}  // namespace dorvane
