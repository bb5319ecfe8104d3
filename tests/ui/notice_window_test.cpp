// The two-second notice window, driven through the views as the alarm code
// drives it, with and without one of our boxes open over it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <optional>

#include "shell/noticewindow.h"
#include "shell/programviews.h"
#include "support/fakes.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakePlatform;

struct NoticeFixture : ::testing::Test {
    FakePlatform p;
    NoticeWindow noticeWindow{p.world};
    ProgramViews views{noticeWindow};

    NoticeFixture() { p.world.setViews(&views); }

    QLabel* messageLabel() const { return child<QLabel>(&noticeWindow, "lblmsg"); }
    QTimer* ticktock() const { return child<QTimer>(&noticeWindow, "ticktock"); }

    bool shows(const QString& text) const {
        return noticeWindow.isVisible() && messageLabel()->text() == text;
    }
};

TEST_F(NoticeFixture, LoadsHiddenAndEmpty) {
    EXPECT_EQ(noticeWindow.windowTitle(), u"Message from Dorvane..."_s);
    EXPECT_FALSE(noticeWindow.isVisible());
    EXPECT_FALSE(ticktock()->isActive());
    EXPECT_TRUE(messageLabel()->text().isEmpty());
}

TEST_F(NoticeFixture, ANewNoticeReplacesTheTextAndRestartsTheTwoSeconds) {
    p.world.views().showNotice(u"Alarm set for 2024/03/05"_s);
    EXPECT_TRUE(shows(u"Alarm set for 2024/03/05"_s));
    QTest::qWait(1200);
    ASSERT_TRUE(noticeWindow.isVisible());

    QElapsedTimer second;
    second.start();
    p.world.views().showNotice(u"Alarm deferred until 2024/03/06"_s);
    EXPECT_TRUE(shows(u"Alarm deferred until 2024/03/06"_s));
    QTest::qWait(1300);  // past the first notice's two seconds
    EXPECT_TRUE(shows(u"Alarm deferred until 2024/03/06"_s));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !noticeWindow.isVisible(); }, 3000));
    EXPECT_GE(second.elapsed(), 1950);
    EXPECT_FALSE(ticktock()->isActive());
}

TEST_F(NoticeFixture, WhileABoxIsOpenTheNoticeWaitsForItLookingEvery50ms) {
    auto box = std::make_optional<AlarmWorld::ModalBoxGuard>(p.world);
    p.world.views().showNotice(u"Alarm set for 2024/03/05"_s);
    QTest::qWait(2400);
    EXPECT_TRUE(noticeWindow.isVisible());
    EXPECT_TRUE(ticktock()->isActive());
    EXPECT_EQ(ticktock()->interval(), 50);

    QElapsedTimer closed;
    closed.start();
    box.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !noticeWindow.isVisible(); }, 1000));
    EXPECT_LT(closed.elapsed(), 200) << "gone within one 50 ms look (with scheduling slack)";

    // The next notice gets its full two seconds again.
    p.world.views().showNotice(u"Next"_s);
    EXPECT_EQ(ticktock()->interval(), 2000);
}

}  // namespace
}  // namespace dorvane
