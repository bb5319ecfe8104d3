// The tray icon: which picture and tooltip it shows, how it comes back after
// the tray host restarts, and what a click on it does.

#include <gtest/gtest.h>

#include <QApplication>

#include "alarmcode.h"
#include "fakes.h"
#include "mysystray.h"
#include "trayicon.h"

namespace dorvane {
namespace {

using testing::FakePlatform;

struct PictureCase {
    const char* what;
    int alarms;
    bool suspend;
    int pendingcount;
    bool active;
    const char* picture;
};

class RefreshTrayIconTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RefreshTrayIconTest, ShowsThePictureOfTheFirstRuleThatHoldsAndTheCount) {
    const PictureCase& c = GetParam();
    FakePlatform p;
    for (int i = 0; i < c.alarms; ++i) {
        p.addAlarm(2030, 1, 1 + i, 9, 0);
    }
    p.world.suspend = c.suspend;
    p.world.pendingcount = c.pendingcount;

    RefreshTrayIcon(p.world, c.active);

    ASSERT_EQ(p.tray.calls.size(), 1u);
    const auto& call = p.tray.calls.back();
    EXPECT_EQ(call.iconFile, u"/icons/"_qs + QString::fromLatin1(c.picture));
    EXPECT_EQ(call.text, QString::number(c.alarms) +
                             u" alarms. LEFT button for alarm list, or RIGHT for menu..."_qs);
    EXPECT_EQ(call.action, SystemTray::Modify);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefreshTrayIconTest,
    ::testing::Values(
        PictureCase{"NoAlarms", 0, false, 0, false, "alarm.ico"},
        PictureCase{"NoAlarmsWinsOverSuspend", 0, true, 0, false, "alarm.ico"},
        PictureCase{"OneAlarmWaiting", 1, false, 0, false, "alarm_waiting.ico"},
        PictureCase{"Pending", 3, false, 1, false, "alarm_pending.ico"},
        PictureCase{"EditorOpenWinsOverPending", 2, true, 2, false, "alarm_suspend.ico"},
        PictureCase{"ReminderWinsOverAll", 2, true, 2, true, "alarm_active.ico"},
        PictureCase{"ReminderWithNoAlarmsLeft", 0, false, 0, true, "alarm_active.ico"}),
    [](const auto& info) { return std::string(info.param.what); });

// The tray host as the program sees it, switched by the test.
struct TrayHostFixture : ::testing::Test {
    FakePlatform p;
    bool hostUp = true;
    TrayHostWatch host{[this] { return hostUp; }};
    int RegenerateIcon = 0;

    void tick() { TrayIconTick(p.world, RegenerateIcon, host); }
};

TEST_F(TrayHostFixture, StartUpAddsTheIconAgainOnTheSecondTickWithStateAndCount) {
    p.addAlarm(2030, 1, 1, 9, 0);
    AddTrayIcon(p.world);
    RegenerateIcon = 2;
    ASSERT_EQ(p.tray.calls.size(), 1u);
    EXPECT_EQ(p.tray.calls[0].iconFile, u"/icons/alarm.ico"_qs);
    EXPECT_EQ(p.tray.calls[0].text, kAddTooltip);
    EXPECT_EQ(p.tray.calls[0].action, SystemTray::Add);

    tick();
    EXPECT_EQ(p.tray.calls.size(), 1u) << "nothing happens on the first tick";
    tick();
    ASSERT_EQ(p.tray.calls.size(), 3u);
    EXPECT_EQ(p.tray.calls[1].action, SystemTray::Add);
    EXPECT_EQ(p.tray.calls[1].iconFile, u"/icons/alarm.ico"_qs);
    EXPECT_EQ(p.tray.calls[1].text, kAddTooltip);
    EXPECT_EQ(p.tray.calls[2].action, SystemTray::Modify);
    EXPECT_EQ(p.tray.calls[2].iconFile, u"/icons/alarm_waiting.ico"_qs);
    EXPECT_EQ(p.tray.calls[2].text, CountTooltip(1));
    EXPECT_EQ(RegenerateIcon, 0);

    tick();
    EXPECT_EQ(p.tray.calls.size(), 3u) << "the countdown stays idle at 0";
}

TEST_F(TrayHostFixture, AHostThatComesBackGetsTheIconDeletedThenAddedTwoTicksLater) {
    p.world.pendingcount = 1;
    p.addAlarm(2030, 1, 1, 9, 0);
    AddTrayIcon(p.world);

    hostUp = false;
    tick();
    tick();
    EXPECT_EQ(p.tray.calls.size(), 1u) << "a host that went away is only waited for";

    hostUp = true;
    tick();
    ASSERT_EQ(p.tray.calls.size(), 2u);
    EXPECT_EQ(p.tray.calls[1].action, SystemTray::Delete);
    EXPECT_FALSE(p.tray.shown);
    EXPECT_EQ(RegenerateIcon, 1) << "set to 2 and counted down on the same tick";

    tick();
    ASSERT_EQ(p.tray.calls.size(), 4u);
    EXPECT_EQ(p.tray.calls[2].action, SystemTray::Add);
    EXPECT_EQ(p.tray.calls[3].iconFile, u"/icons/alarm_pending.ico"_qs);
    EXPECT_TRUE(p.tray.shown);

    tick();
    EXPECT_EQ(p.tray.calls.size(), 4u) << "one return, one regeneration";
}

struct MouseFixture : ::testing::Test {
    FakePlatform p;
    MySysTray window{p.world};
    int displays = 0;

    MouseFixture() {
        window.onDisplay = [this] { ++displays; };
    }
    ~MouseFixture() override { window.menu_systray.close(); }
};

TEST_F(MouseFixture, WhileABoxIsOpenAnyButtonOnlyBeeps) {
    p.world.inmsgbox = true;
    for (int button : {SystemTray::LeftButton, SystemTray::RightButton, SystemTray::MiddleButton}) {
        window.trayMouseUp(button);
    }
    EXPECT_EQ(p.sound.defaultBeeps, 3);
    EXPECT_EQ(displays, 0);
    EXPECT_FALSE(window.menu_systray.isVisible());
}

TEST_F(MouseFixture, RightButtonPopsUpTheTrayMenuOtherButtonsDisplayTheList) {
    window.trayMouseUp(SystemTray::RightButton);
    EXPECT_TRUE(window.menu_systray.isVisible());
    EXPECT_EQ(displays, 0);
    window.menu_systray.close();

    window.trayMouseUp(SystemTray::LeftButton);
    window.trayMouseUp(SystemTray::MiddleButton);
    EXPECT_EQ(displays, 2);
    EXPECT_FALSE(window.menu_systray.isVisible());
    EXPECT_EQ(p.sound.defaultBeeps, 0);
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    // Test discovery runs the binary without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
