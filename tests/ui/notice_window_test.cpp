// SPDX-License-Identifier: GPL-3.0-or-later
// The two-second notice window, driven as the program drives it with each
// notice of the alarm clock, with and without one of our boxes open over it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <optional>

#include "shell/noticewindow.h"
#include "support/fakes.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakePlatform;

// A notice stays a tenth of a second here, so the tests see it come and go
// without sleeping through the real two seconds.
constexpr std::chrono::milliseconds kShortNotice{100};

struct NoticeFixture : ::testing::Test {
    FakePlatform p;
    NoticeWindow noticeWindow{p.alarms, nullptr, kShortNotice};

    // A notice replaces the one on screen: the program takes that one down first.
    void notify(const QString& text) {
        noticeWindow.withdraw();
        noticeWindow.showNotice(text);
    }

    QLabel* messageLabel() const { return child<QLabel>(&noticeWindow, "lblmsg"); }
    QTimer* ticktock() const { return child<QTimer>(&noticeWindow, "ticktock"); }

    bool shows(const QString& text) const {
        return noticeWindow.isVisible() && messageLabel()->text() == text;
    }
    bool goneWithin(int ms) const {
        return QTest::qWaitFor([&] { return !noticeWindow.isVisible(); }, ms);
    }
};

TEST_F(NoticeFixture, LoadsHiddenAndEmpty) {
    EXPECT_EQ(noticeWindow.windowTitle(), u"Message from Dorvane..."_s);
    EXPECT_FALSE(noticeWindow.isVisible());
    EXPECT_FALSE(ticktock()->isActive());
    EXPECT_TRUE(messageLabel()->text().isEmpty());
}

TEST(NoticeWindow, ANoticeStaysTwoSeconds) {
    FakePlatform p;
    NoticeWindow noticeWindow(p.alarms);
    noticeWindow.showNotice(u"Alarm set for 2024/03/05"_s);
    EXPECT_EQ(child<QTimer>(&noticeWindow, "ticktock")->interval(), 2000);
}

TEST_F(NoticeFixture, ANewNoticeReplacesTheTextAndRestartsItsTime) {
    notify(u"Alarm set for 2024/03/05"_s);
    EXPECT_TRUE(shows(u"Alarm set for 2024/03/05"_s));
    QTest::qWait(30);
    const int leftOfFirst = ticktock()->remainingTime();

    QElapsedTimer second;
    second.start();
    notify(u"Alarm deferred until 2024/03/06"_s);
    EXPECT_TRUE(shows(u"Alarm deferred until 2024/03/06"_s));
    EXPECT_GT(ticktock()->remainingTime(), leftOfFirst) << "the time starts again";

    ASSERT_TRUE(goneWithin(5000));
    // A precise timer never ends a notice early, however loaded the machine.
    EXPECT_GE(second.elapsed(), kShortNotice.count() - 5);
    EXPECT_FALSE(ticktock()->isActive());
}

TEST_F(NoticeFixture, WhileABoxIsOpenTheNoticeWaitsForItLookingEvery50ms) {
    std::optional<AlarmClock::Hold> box = p.alarms.holdForBox();
    notify(u"Alarm set for 2024/03/05"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticktock()->interval() == 50; }, 5000))
        << "its time ran out while the box was open";
    EXPECT_TRUE(noticeWindow.isVisible());
    EXPECT_TRUE(ticktock()->isActive());

    box.reset();
    ASSERT_TRUE(goneWithin(5000)) << "gone at a look after the box closed";

    // The next notice gets its full time again.
    notify(u"Next"_s);
    EXPECT_EQ(ticktock()->interval(), kShortNotice.count());
}

}  // namespace
}  // namespace dorvane
