// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon: which picture and tooltip it shows, how it comes back after
// the tray host restarts, and what a click on it does.

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

#include "alarm/traypicture.h"
#include "platform/linux/paths.h"
#include "platform/linux/qtsystemtray.h"
#include "platform/x11/modalclicks.h"
#include "platform/x11/trayannouncements.h"
#include "shell/heartbeat.h"
#include "shell/trayicon.h"
#include "shell/traywindow.h"
#include "support/fakes.h"
#include "support/recordingviews.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;
using testsupport::RecordingViews;

// The clock's state the picture depends on, built through the clock itself.
struct PictureCase {
    const char* what;
    int alarms;
    bool held;      // the editor is open
    int waiting;    // of those alarms, how many are overdue and wait for a reminder
    bool onScreen;  // a reminder is on screen
    const char* picture;
};

class TrayPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TrayPictureTest, ShowsThePictureOfTheFirstRuleThatHoldsAndTheCount) {
    const PictureCase& c = GetParam();
    FakePlatform p;
    RecordingViews views;
    views.watch(p.alarms);
    TrayIcon icon(p.alarms, p.tray, u"/icons"_s);
    for (int i = 0; i < c.alarms; ++i) {
        // The clock reads 2024-03-05 08:00: the first ones are overdue.
        if (i < c.waiting) {
            p.addAlarm(2024, 3, 5, 7, i);
        } else {
            p.addAlarm(2030, 1, 1 + i, 9, 0);
        }
    }
    ASSERT_EQ(p.alarms.markOverdue(), c.waiting);
    std::optional<AlarmClock::Hold> hold;
    QStringList seen;
    QString seenFile;
    const auto look = [&] {
        if (c.held) {
            hold = p.alarms.holdReminders();
        }
        p.tray.changes.clear();
        icon.refresh();
        seen = p.tray.changes;
        seenFile = p.tray.iconFile;
    };
    if (!c.onScreen) {
        look();
    } else {
        // The reminder of an overdue alarm; with no alarms left, its own
        // alarm went while it showed.
        if (c.alarms == 0) {
            p.addAlarm(2024, 3, 5, 7, 0);
            ASSERT_EQ(p.alarms.markOverdue(), 1);
        }
        views.onReminder = [&](const ReminderRequest&) {
            if (c.alarms == 0) {
                ASSERT_TRUE(p.alarms.remove(1).isDone());
            }
            look();
        };
        p.alarms.showReminder();
        ASSERT_EQ(views.reminders.size(), 1u);
    }

    const QString tooltip =
        QString::number(c.alarms) + u" alarms. LEFT button for alarm list, or RIGHT for menu..."_s;
    EXPECT_EQ(seen, QStringList({u"icon "_s + QString::fromLatin1(c.picture), u"tip "_s + tooltip}))
        << "a refresh neither shows nor hides the icon";
    EXPECT_EQ(seenFile, u"/icons/"_s + QString::fromLatin1(c.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TrayPictureTest,
    ::testing::Values(
        PictureCase{"NoAlarms", 0, false, 0, false, "alarm.ico"},
        PictureCase{"NoAlarmsWinsOverSuspend", 0, true, 0, false, "alarm.ico"},
        PictureCase{"OneAlarmWaiting", 1, false, 0, false, "alarm_waiting.ico"},
        PictureCase{"Pending", 3, false, 1, false, "alarm_pending.ico"},
        PictureCase{"EditorOpenWinsOverPending", 2, true, 2, false, "alarm_suspend.ico"},
        PictureCase{"ReminderWinsOverAll", 2, true, 2, true, "alarm_active.ico"},
        PictureCase{"ReminderWithNoAlarmsLeft", 0, false, 0, true, "alarm_active.ico"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AddTrayIcon, ShowsTheNoAlarmsPictureWithTheAddTooltip) {
    FakePlatform p;
    p.addAlarm(2030, 1, 1, 9, 0);
    TrayIcon icon(p.alarms, p.tray, u"/icons"_s);
    icon.add();
    EXPECT_EQ(p.tray.changes,
              QStringList({u"icon alarm.ico"_s, u"tip "_s + kAddTooltip, u"show"_s}));
    EXPECT_EQ(p.tray.iconFile, u"/icons/alarm.ico"_s);
}

// The icon follows every change the clock announces: after each request the
// picture and tooltip are those of the new state, however many refreshes it
// took to get there, and the icon stays in the tray throughout.
TEST(TrayIconFollowsTheClock, EachChangeLeavesThePictureAndCountOfTheNewState) {
    FakePlatform p;
    RecordingViews views;
    views.watch(p.alarms);
    TrayIcon icon(p.alarms, p.tray, u"/icons"_s);
    icon.add();
    const auto shows = [&p](const char* picture, int count) {
        EXPECT_EQ(p.tray.iconName(), QString::fromLatin1(picture));
        EXPECT_EQ(p.tray.toolTip, countTooltip(count));
        EXPECT_TRUE(p.tray.shown);
        EXPECT_EQ(p.tray.changes.count(u"show"_s), 1);
        EXPECT_EQ(p.tray.changes.count(u"hide"_s), 0);
    };
    AlarmRecord alarm;
    alarm.trigger = {2024, 3, 5, 8, 1};
    alarm.display = alarm.trigger;
    alarm.message = u"Tea"_s;
    ASSERT_TRUE(p.alarms.add(alarm).isDone());
    shows("alarm_waiting.ico", 1);
    alarm.trigger = alarm.display = {2024, 3, 9, 8, 0};
    ASSERT_TRUE(p.alarms.add(alarm).isDone());
    shows("alarm_waiting.ico", 2);

    {
        const AlarmClock::Hold editorOpen = p.alarms.holdReminders();
        shows("alarm_suspend.ico", 2);
    }
    shows("alarm_waiting.ico", 2);

    ASSERT_TRUE(p.alarms.defer(2, 0, 1).isDone());
    shows("alarm_waiting.ico", 2);

    // Alarm 1 comes due at 08:01:00; its reminder opens just after the tick.
    p.clock.set(2024, 3, 5, 8, 1, 0);
    p.alarms.tick();
    shows("alarm_pending.ico", 2);
    views.onReminder = [&](const ReminderRequest&) { shows("alarm_active.ico", 2); };
    p.alarms.showReminder();
    ASSERT_EQ(views.reminders.size(), 1u);
    shows("alarm_waiting.ico", 1);  // accepted: the one-off alarm is gone

    ASSERT_TRUE(p.alarms.remove(1).isDone());
    shows("alarm.ico", 0);
}

// Each change of the icon's visibility, as seen on every pass of the event
// loop: the icon stays out for a whole step of the put-back, many passes.
class VisibilityLog {
public:
    explicit VisibilityLog(const QtSystemTray& tray)
        : icon_(*tray.findChild<QSystemTrayIcon*>()), last_(icon_.isVisible()) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (icon_.isVisible() != last_) {
                last_ = icon_.isVisible();
                changes.push_back(last_);
            }
        });
        poll_.start(0);
    }
    std::vector<bool> changes;

private:
    const QSystemTrayIcon& icon_;
    bool last_;
    QTimer poll_;
};

constexpr std::chrono::milliseconds kStep{20};

// Qt caches the pictures it scales from an icon under the icon's identity, so
// the tray keeps one icon per picture file: a state that comes back shows the
// icon it showed before rather than a new one.
TEST(QtSystemTray, AStateThatComesBackShowsTheIconItShowedBefore) {
    const QString folder = installedDataFolder() + u'/';
    QtSystemTray tray;
    const QSystemTrayIcon& icon = *tray.findChild<QSystemTrayIcon*>();
    const auto show = [&](TrayPicture state) {
        tray.setIcon(folder + trayPictureFile(state));
        return icon.icon().cacheKey();
    };
    const qint64 waiting = show(TrayPicture::Waiting);
    const qint64 suspend = show(TrayPicture::Suspend);
    EXPECT_NE(suspend, waiting);
    EXPECT_FALSE(icon.icon().pixmap(16, 16).isNull());
    EXPECT_EQ(show(TrayPicture::Waiting), waiting);
    EXPECT_EQ(show(TrayPicture::Suspend), suspend);
}

// Qt takes the StatusNotifierItem path or XEmbed once, when the icon is made;
// the tray follows that choice even when the watcher came or went before the
// first show(), and on the StatusNotifierItem path every watcher that
// appears after it is a host to give the icon to again.
TEST(QtSystemTray, FollowsThePathTakenAtCreationAndPutsTheIconBackForEveryNewWatcher) {
    for (const bool atCreation : {true, false}) {
        SCOPED_TRACE(atCreation ? "watcher at creation, gone by the show"
                                : "no watcher at creation, one by the show");
        bool watcher = atCreation;
        QtSystemTray tray(
            nullptr, [&watcher] { return watcher; }, kStep);
        const QSystemTrayIcon& icon = *tray.findChild<QSystemTrayIcon*>();
        watcher = !atCreation;
        QMenu menu;
        tray.setMenu(&menu);
        tray.statusNotifierWatcherAppeared();  // before the show: the show registers
        tray.setIcon(installedDataFolder() + u'/' + trayPictureFile(TrayPicture::Waiting));
        tray.show();
        QTest::qWait(4 * kStep.count());  // the first show's own put-back
        EXPECT_TRUE(icon.isVisible());
        EXPECT_EQ(tray.onStatusNotifierPath(), atCreation);
        EXPECT_EQ(icon.contextMenu(), atCreation ? &menu : nullptr);

        VisibilityLog log(tray);
        tray.statusNotifierWatcherAppeared();
        QTest::qWait(6 * kStep.count());
        const std::vector<bool> expected =
            atCreation ? std::vector<bool>{false, true} : std::vector<bool>{};
        EXPECT_EQ(log.changes, expected);
        tray.hide();
    }
}

// A host that comes back finds the icon as the program last set it, even
// when the program changed it while the icon was out; an icon the program
// hid stays hidden.
TEST(QtSystemTray, PutsTheIconBackAsLastSetOnlyWhileItIsShown) {
    QtSystemTray tray(
        nullptr, [] { return true; }, kStep);
    const QSystemTrayIcon& icon = *tray.findChild<QSystemTrayIcon*>();
    const QString folder = installedDataFolder() + u'/';
    tray.setIcon(folder + trayPictureFile(TrayPicture::Normal));
    tray.setToolTip(kAddTooltip);
    tray.show();

    VisibilityLog log(tray);
    tray.statusNotifierWatcherAppeared();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !icon.isVisible(); }, 2000));
    tray.setIcon(folder + trayPictureFile(TrayPicture::Pending));
    const qint64 pending = icon.icon().cacheKey();
    tray.setToolTip(countTooltip(2));
    EXPECT_FALSE(icon.isVisible()) << "a change while the icon is out does not show it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.isVisible(); }, 2000));
    QTest::qWait(4 * kStep.count());
    EXPECT_EQ(log.changes, std::vector<bool>({false, true})) << "one return, one put-back";
    EXPECT_EQ(icon.icon().cacheKey(), pending);
    EXPECT_EQ(icon.toolTip(), countTooltip(2));

    tray.statusNotifierWatcherAppeared();
    QTest::qWait(kStep.count() / 2);
    tray.hide();
    tray.statusNotifierWatcherAppeared();
    QTest::qWait(6 * kStep.count());
    EXPECT_FALSE(icon.isVisible());
    EXPECT_EQ(log.changes, std::vector<bool>({false, true, false}));
}

// Where no host announces itself, the tray asks once a second whether one is there.
TEST(TrayHostWatch, ReportsEachReturnOfTheHostOnce) {
    bool hostUp = true;
    TrayHostWatch watch{[&] { return hostUp; }};
    EXPECT_FALSE(watch.cameBack()) << "a host that was always there";
    hostUp = false;
    EXPECT_FALSE(watch.cameBack());
    EXPECT_FALSE(watch.cameBack()) << "a host that went away is only waited for";
    hostUp = true;
    EXPECT_TRUE(watch.cameBack());
    EXPECT_FALSE(watch.cameBack());
}

// The real one-second heartbeat: a reminder opened from a tick waits in a
// nested event loop, and Qt never re-enters the slot of a running timer.
TEST(Heartbeat, GoesOnTickingUnderAReminderOpenedFromATick) {
    FakePlatform p;
    Heartbeat heartbeat{p.wakeUp};
    int ticks = 0;
    int underneath = 0;
    bool waiting = false;
    QObject::connect(&heartbeat, &Heartbeat::ticked, [&] {
        ++ticks;
        if (waiting) {
            ++underneath;
            return;
        }
        if (ticks == 1) {
            heartbeat.keepTickingUnderneath();
            waiting = true;
            QEventLoop reminderWait;
            QTimer::singleShot(3500, &reminderWait, &QEventLoop::quit);
            reminderWait.exec();
            waiting = false;
        }
    });
    heartbeat.enableTicker();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 6; }, 9000)) << ticks << " ticks";
    EXPECT_GE(underneath, 2);
    heartbeat.stopTicker();
}

// Idle, the heartbeat sleeps on the wall clock until just past the next
// minute, and ticks every second again from the tick it wakes for.
TEST(Heartbeat, IdleSleepsUntilTheNextMinuteOnTheWallClockAndWakesToTick) {
    FakePlatform p;
    Heartbeat heartbeat{p.wakeUp};
    int ticks = 0;
    QObject::connect(&heartbeat, &Heartbeat::ticked, [&] { ++ticks; });
    heartbeat.enableTicker();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    heartbeat.setTickEverySecond(false);
    EXPECT_FALSE(heartbeat.ticksEverySecond());
    EXPECT_EQ(p.wakeUp.armedAt % 60'000, 5) << "just past a minute boundary";
    EXPECT_GT(p.wakeUp.armedAt, before);
    EXPECT_LE(p.wakeUp.armedAt, before + 60'005);
    QTest::qWait(1500);
    EXPECT_EQ(ticks, 0) << "no second ticks while asleep";

    p.wakeUp.armedAt = 0;
    emit p.wakeUp.clockSet();
    EXPECT_EQ(p.wakeUp.armedAt % 60'000, 5) << "asked again after the clock was set";
    EXPECT_GT(p.wakeUp.armedAt, 0);

    emit p.wakeUp.wokeUp();
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(heartbeat.ticksEverySecond()) << "seconds go on until told otherwise";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2500));
    heartbeat.stopTicker();
    EXPECT_EQ(p.wakeUp.armedAt, -1);
}

struct MouseFixture : ::testing::Test {
    FakePlatform p;
    TrayWindow window{p.alarms, p.sound};
    int displays = 0;

    QMenu& menuSystray = *window.findChild<QMenu*>(u"menu_systray"_s);

    MouseFixture() {
        QObject::connect(&window, &TrayWindow::alarmListRequested, [this] { ++displays; });
    }
    ~MouseFixture() override { menuSystray.close(); }
};

TEST_F(MouseFixture, WhileABoxIsOpenAnyButtonOnlyBeeps) {
    const AlarmClock::Hold box = p.alarms.holdForBox();
    for (const auto button :
         {SystemTray::Button::Left, SystemTray::Button::Right, SystemTray::Button::Middle}) {
        window.trayActivated(button);
    }
    EXPECT_EQ(p.sound.defaultBeeps, 3);
    EXPECT_EQ(displays, 0);
    EXPECT_FALSE(menuSystray.isVisible());
}

TEST_F(MouseFixture, RightButtonPopsUpTheTrayMenuOtherButtonsDisplayTheList) {
    window.trayActivated(SystemTray::Button::Right);
    EXPECT_TRUE(menuSystray.isVisible());
    EXPECT_EQ(displays, 0);
    menuSystray.close();

    window.trayActivated(SystemTray::Button::Left);
    window.trayActivated(SystemTray::Button::Middle);
    EXPECT_EQ(displays, 2);
    EXPECT_FALSE(menuSystray.isVisible());
    EXPECT_EQ(p.sound.defaultBeeps, 0);
}

// A MANAGER client message on the root window names the selection its
// sender now owns; only a tray selection means a tray host (re)started.
TEST(TrayAnnouncements, OnlyATrayManagerAnnouncementCountsAndOnlyOnce) {
    constexpr quint32 kManager = 301, kTray0 = 302, kTray1 = 303, kSettings = 304;
    TrayAnnouncements announcements{kManager, {kTray0, kTray1}};
    int announced = 0;
    QObject::connect(&announcements, &TrayAnnouncements::announced, [&] { ++announced; });
    const auto send = [&](uint8_t kind, quint32 type, quint32 selection, uint8_t format = 32) {
        xcb_client_message_event_t e{};
        e.response_type = kind;
        e.format = format;
        e.type = type;
        e.data.data32[1] = selection;
        EXPECT_FALSE(announcements.nativeEventFilter("xcb_generic_event_t", &e, nullptr))
            << "Qt must see it too";
    };
    send(XCB_CLIENT_MESSAGE, kManager, kSettings);  // a settings manager
    send(XCB_CLIENT_MESSAGE, kTray0, kTray0);       // not a MANAGER message
    send(XCB_PROPERTY_NOTIFY, kManager, kTray0);    // not a client message
    send(XCB_CLIENT_MESSAGE, kManager, kTray0, 8);  // not the 32-bit form
    EXPECT_EQ(announced, 0);

    send(XCB_CLIENT_MESSAGE | 0x80, kManager, kTray1);  // sent by another client
    EXPECT_EQ(announced, 1);
}

// Clicks on the X11 tray icon while one of our boxes is open: Qt drops them
// (the box is application-modal), so the filter must hand them on as the icon's.
struct ModalClicksFixture : ::testing::Test {
    static constexpr quint32 kTrayWindow = 0x600018;
    bool blocked = true;
    std::vector<SystemTray::Button> released;
    ModalTrayClicks filter{[](quint32 w) { return w == kTrayWindow; }, [this] { return blocked; }};

    ModalClicksFixture() {
        QObject::connect(&filter, &ModalTrayClicks::released,
                         [this](SystemTray::Button button) { released.push_back(button); });
    }

    bool feed(void* event) {
        return filter.nativeEventFilter("xcb_generic_event_t", event, nullptr);
    }
    bool core(uint8_t kind, quint32 window, uint8_t button, quint32 time) {
        xcb_button_press_event_t e{};
        e.response_type = kind;
        e.event = window;
        e.detail = button;
        e.time = time;
        return feed(&e);
    }
    // An XInput2 device event as the server sends it (32 bytes and more).
    bool xi2(uint16_t type, quint32 window, quint32 button, quint32 time) {
        std::array<uint8_t, 80> e{};
        e[0] = XCB_GE_GENERIC;
        std::memcpy(&e[8], &type, 2);
        std::memcpy(&e[12], &time, 4);
        std::memcpy(&e[16], &button, 4);
        std::memcpy(&e[24], &window, 4);
        return feed(e.data());
    }
};

TEST_F(ModalClicksFixture, ClicksOnTheIconReachTheProgramWhileABoxIsOpen) {
    EXPECT_TRUE(xi2(5, kTrayWindow, 1, 50)) << "the release of the click that opened the box";
    EXPECT_TRUE(core(XCB_BUTTON_PRESS, kTrayWindow, 3, 100));
    EXPECT_TRUE(core(XCB_BUTTON_RELEASE, kTrayWindow, 3, 110));
    EXPECT_TRUE(xi2(4, kTrayWindow, 1, 200));  // XI_ButtonPress, master pointer
    EXPECT_TRUE(xi2(4, kTrayWindow, 1, 200));  // and from the slave device
    EXPECT_TRUE(xi2(5, kTrayWindow, 1, 210));  // XI_ButtonRelease, master pointer
    EXPECT_TRUE(xi2(5, kTrayWindow, 1, 210));  // the same click from the slave device
    EXPECT_EQ(released, std::vector<SystemTray::Button>(
                            {SystemTray::Button::Right, SystemTray::Button::Left}));
}

TEST_F(ModalClicksFixture, LeavesEverythingElseToQt) {
    EXPECT_FALSE(core(XCB_BUTTON_RELEASE, kTrayWindow + 1, 1, 100)) << "another window";
    EXPECT_FALSE(xi2(6, kTrayWindow, 0, 100)) << "XI_Motion";
    EXPECT_FALSE(core(XCB_KEY_RELEASE, kTrayWindow, 9, 100));
    blocked = false;
    EXPECT_FALSE(core(XCB_BUTTON_RELEASE, kTrayWindow, 1, 300)) << "no box open: Qt's own path";
    EXPECT_FALSE(filter.nativeEventFilter("windows_generic_MSG", nullptr, nullptr));
    EXPECT_TRUE(released.empty());
}

}  // namespace
}  // namespace dorvane
