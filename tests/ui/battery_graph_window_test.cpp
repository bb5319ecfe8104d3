// SPDX-License-Identifier: GPL-3.0-or-later
// The battery graph window, offscreen: opening it from the menu or the
// hidden entry, the dots it draws, and the info line under the pointer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "battery/batterygraphwindow.h"
#include "battery/batteryutility.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakeClock;
using testsupport::FakeDialogs;
using testsupport::FakePowerSource;

// A reading with no battery at all; percent -1 marks that there is no charge value.
constexpr PowerStatus kNoBattery{.line = LineStatus::Unknown, .noBattery = true, .percent = -1};

// The fixture builds the monitor over fake power, clock and dialogs. Its destructor flushes
// deferred deletes so that a window closed with deleteLater is destroyed while the fakes it uses
// still exist.
struct BatteryWindow : ::testing::Test {
    FakeClock clock;
    FakePowerSource power;
    FakeDialogs dialogs;
    BatteryUtility monitor{power, clock, dialogs};

    BatteryWindow() {
        monitor.startUp();
        clock.set(2024, 3, 5, 8, 0);
    }
    ~BatteryWindow() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Records one reading through the minute handler, then moves the clock on 60 s so the next
    // sample lands one minute later.
    void sample(int percent, LineStatus line = LineStatus::Offline) {
        power.status = {.line = line, .noBattery = false, .percent = percent};
        monitor.everyMinute();
        clock.advanceSeconds(60);
    }
    // 250 minutes at 80% on battery, but for the newest: 12 minutes ago no
    // reading, then 55% on battery, then 97% on mains now.
    void fillLog() {
        // Traced from the newest reading back: 97 on mains now, 55 one minute ago, ten 80s at 2 to
        // 11 minutes, the skipped minute at 12, then 247 more 80s.
        for (int minute = 0; minute < 247; ++minute) {
            sample(80);
        }
        clock.advanceSeconds(60);
        for (int minute = 0; minute < 10; ++minute) {
            sample(80);
        }
        sample(55);
        sample(97, LineStatus::Online);
    }
    QLabel* infoLabel() const {
        return monitor.batteryGraphWindow()->findChild<QLabel*>(u"lblinfo"_s);
    }
    // Positions are given in twips and turned into pixels by dividing by 15, so 8085 twips becomes
    // pixel 539.
    QString infoAt(int xTwips, int yTwips) const {
        QTest::mouseMove(monitor.batteryGraphWindow(), QPoint(xTwips / 15, yTwips / 15));
        return infoLabel()->text();
    }
    // Processes the deferred delete of a closed window, so that batteryGraphWindow() then returns
    // null.
    void unloaded() const { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(BatteryWindow, ControlsCarryTheirNamesAndCaptions) {
    sample(80);
    monitor.showWindow();
    BatteryGraphWindow* window = monitor.batteryGraphWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), u"battstat"_s);
    EXPECT_EQ(window->windowTitle(), u"Battery monitor"_s);
    const auto* refresh = window->findChild<QPushButton*>(u"btnrefresh"_s);
    const auto* okay = window->findChild<QPushButton*>(u"btnokay"_s);
    ASSERT_TRUE(refresh && okay);
    EXPECT_EQ(refresh->text(), u"&Refresh"_s);
    EXPECT_EQ(okay->text(), u"&Okay"_s);
    // These geometries are in pixels after the window has laid out its controls.
    EXPECT_EQ(refresh->geometry(), QRect(400, 312, 65, 25));
    EXPECT_EQ(okay->geometry(), QRect(480, 312, 57, 25));
    EXPECT_EQ(infoLabel()->geometry(), QRect(8, 320, 385, 17));
    // Set up with an empty info line, in place of its design-time text.
    EXPECT_TRUE(infoLabel()->text().isEmpty());
}

struct InfoCase {
    const char* name;
    int x, y;  // twips
    const char* text;
};

class InfoLine : public BatteryWindow, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoLine, DescribesTheReadingUnderThePointer) {
    fillLog();
    monitor.showWindow();
    // Moving somewhere else first makes sure the checked text comes from the second move and is
    // not left over from an earlier one.
    infoAt(4000, 2000);  // something else first: every move sets the line
    EXPECT_EQ(infoAt(GetParam().x, GetParam().y), QString::fromUtf8(GetParam().text));
}

// Each case is named by its first field. The last three lie outside the plotted area and expect an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    BatteryWindow, InfoLine,
    ::testing::Values(
        InfoCase{"RightmostIsTheCurrentReading", 8085, 2000,
                 "This is the current reading. Battery charge is at 97%, running off mains "
                 "power."},
        InfoCase{"OneMinuteAgo", 8040, 2000,
                 "This was 1 minute ago. Battery charge is at 55%, running off battery power."},
        InfoCase{"AGap", 7695, 4455,
                 "This was 12 minutes ago. Battery status not recorded at "
                 "this time."},
        InfoCase{"LeftEdgeIsEntry239", 405, 2000,
                 "This was 238 minutes ago. Battery charge is at 80%, running off battery "
                 "power."},
        InfoCase{"LeftOfTheGraph", 390, 2000, ""}, InfoCase{"BelowTheGraph", 4000, 4470, ""},
        InfoCase{"AboveTheGraph", 4000, 30, ""}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return info.param.name; });

// With only two samples, 71 is the current reading and 70 is one minute old; 8010 twips falls on a
// position older than anything logged.
TEST_F(BatteryWindow, PositionsOlderThanTheLogAreEmpty) {
    sample(70);
    sample(71);
    monitor.showWindow();
    EXPECT_EQ(infoAt(8040, 2000),
              u"This was 1 minute ago. Battery charge is at 70%, running off battery power."_s);
    EXPECT_EQ(infoAt(8010, 2000), QString());  // entry 3
}

// The hidden entry opens the graph even with an empty log and shows no refusal dialog; both ends
// of the graph report nothing.
TEST_F(BatteryWindow, HiddenEntryOpensAnEmptyGraph) {
    monitor.showRequestedWindow();
    ASSERT_NE(monitor.batteryGraphWindow(), nullptr);
    EXPECT_TRUE(monitor.batteryGraphWindow()->isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(infoAt(8085, 2000), QString());
    EXPECT_EQ(infoAt(405, 2000), QString());
}

// The colour of the dot for entry i, centred at (8096 - 32i, y) twips.
QColor dotAt(const QImage& image, int i, int yTwips) {
    // Twips are turned into pixels by dividing by 15 and truncating, so entry 1 at 8064 twips
    // reads pixel column 537.
    return image.pixelColor(static_cast<int>((8096 - 32 * i) / 15.0),
                            static_cast<int>(yTwips / 15.0));
}

TEST_F(BatteryWindow, DotsTakeTheirColourFromChargeAndMains) {
    // The clock is advanced after each sample, so entry 1 is the last reading (50), entry 2 is the
    // gap, and entry 9 is the 20. A dot's height is 4440 - 44 × percent twips, so 50% sits at 2240
    // twips.
    sample(20);                       // not drawn: the gap below leaves it past sampleCount
    sample(34);                       // yellow
    sample(66);                       // yellow
    sample(67);                       // green: 67 or more
    sample(100);                      // green
    sample(33);                       // red: 33 or less
    sample(10, LineStatus::Online);   // blue, whatever the charge
    clock.advanceSeconds(60);         // a gap: magenta, just below the 0 line
    sample(50, LineStatus::Unknown);  // blue
    monitor.showWindow();
    const QImage image = monitor.batteryGraphWindow()->grab().toImage();
    const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0), blue(0, 0, 255),
        magenta(255, 0, 255);
    EXPECT_EQ(dotAt(image, 1, 4440 - 44 * 50), blue);
    EXPECT_EQ(dotAt(image, 2, 4452), magenta);
    EXPECT_EQ(dotAt(image, 3, 4440 - 44 * 10), blue);
    EXPECT_EQ(dotAt(image, 4, 4440 - 44 * 33), red);
    EXPECT_EQ(dotAt(image, 5, 4440 - 44 * 100), green);
    EXPECT_EQ(dotAt(image, 6, 4440 - 44 * 67), green);
    EXPECT_EQ(dotAt(image, 7, 4440 - 44 * 66), yellow);
    EXPECT_EQ(dotAt(image, 8, 4440 - 44 * 34), yellow);
    // No dot is drawn at entry 9, so the pixel shows the dark grey 20% grid line beneath it.
    EXPECT_EQ(dotAt(image, 9, 4440 - 44 * 20), QColor(64, 64, 64));  // the 20% line alone
    // Grid lines in dark grey: the 50% line away from the dots.
    EXPECT_EQ(image.pixelColor(100, (4440 - 44 * 50) / 15), QColor(64, 64, 64));
}

// A new sample while the graph is open must repaint it: the new reading takes entry 1 and the
// older 80 moves to entry 2.
TEST_F(BatteryWindow, EachMinuteRedrawsAnOpenGraph) {
    sample(80);
    monitor.showWindow();
    QImage before = monitor.batteryGraphWindow()->grab().toImage();
    EXPECT_EQ(dotAt(before, 1, 4440 - 44 * 80), QColor(0, 255, 0));
    sample(20);
    // Lets any events posted by the minute handler run before the window is grabbed.
    QApplication::processEvents();
    const QImage after = monitor.batteryGraphWindow()->grab().toImage();
    EXPECT_EQ(dotAt(after, 1, 4440 - 44 * 20), QColor(255, 0, 0));
    EXPECT_EQ(dotAt(after, 2, 4440 - 44 * 80), QColor(0, 255, 0));
}

// A charge `minutesAgo` minutes before the clock, as the system recorded it.
PastPowerReading recorded(const FakeClock& clock, int minutesAgo, double percent) {
    // The subtraction is done in 64 bits against the fake clock's current time.
    return {.secondsSinceEpoch = clock.current.toSecsSinceEpoch() - qint64{minutesAgo} * 60,
            .percent = percent,
            .onMains = false};
}

TEST_F(BatteryWindow, RecordedHistoryOpensTheGraphAtOnce) {
    // Start-up asked for the log's four hours.
    ASSERT_TRUE(power.historyHandler);
    // 240 minutes is 14400 seconds, the span start-up asked the power source for.
    EXPECT_EQ(power.historySeconds, 240 * 60);
    // Feeds two recorded readings, from 30 and 2 minutes ago, through the handler that start-up
    // registered.
    power.historyHandler({recorded(clock, 30, 20), recorded(clock, 2, 80)});
    monitor.showWindow();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    ASSERT_TRUE(monitor.batteryGraphWindow()->isVisible());
    const QImage image = monitor.batteryGraphWindow()->grab().toImage();
    EXPECT_EQ(dotAt(image, 1, 4440 - 44 * 80), QColor(0, 255, 0));
    EXPECT_EQ(dotAt(image, 31, 4440 - 44 * 20), QColor(255, 0, 0));
    // Ten minutes after a record with none after it: not recorded.
    EXPECT_NE(dotAt(image, 20, 4440 - 44 * 20), QColor(255, 0, 0));
}

TEST_F(BatteryWindow, HistoryArrivingLaterRedrawsAnOpenGraph) {
    sample(80);
    monitor.showWindow();
    power.historyHandler({recorded(clock, 30, 20)});
    const QImage image = monitor.batteryGraphWindow()->grab().toImage();
    EXPECT_EQ(dotAt(image, 1, 4440 - 44 * 80), QColor(0, 255, 0));
    EXPECT_EQ(dotAt(image, 30, 4440 - 44 * 20), QColor(255, 0, 0));
}

// Showing the window with nothing logged gives the refusal message instead, and any window made
// for it is deleted later.
TEST_F(BatteryWindow, MenuRefusesUntilSomethingIsLogged) {
    monitor.showWindow();
    ASSERT_EQ(dialogs.texts(), QStringList{u"No statistics have been logged as yet..."_s});
    unloaded();
    EXPECT_EQ(monitor.batteryGraphWindow(), nullptr);
}

// Choosing the window again reuses the same window and clears its info line, which the first hover
// had set.
TEST_F(BatteryWindow, ChosenAgainWhileOpenSetsUpAgain) {
    sample(80);
    monitor.showWindow();
    EXPECT_FALSE(infoAt(8085, 2000).isEmpty());
    BatteryGraphWindow* first = monitor.batteryGraphWindow();
    monitor.showWindow();
    EXPECT_EQ(monitor.batteryGraphWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(infoLabel()->text().isEmpty());
}

// After a minute with no battery reported, choosing the window again shows the no-battery message
// and unloads the graph.
TEST_F(BatteryWindow, ChosenAgainAfterTheBatteryWentClosesTheGraph) {
    sample(80);
    monitor.showWindow();
    power.status = kNoBattery;
    monitor.everyMinute();
    monitor.showWindow();
    EXPECT_EQ(dialogs.texts(),
              QStringList{u"This machine does not appear to have a battery pack installed..."_s});
    unloaded();
    EXPECT_EQ(monitor.batteryGraphWindow(), nullptr);
}

// Okay deletes the window later, so it is gone only after the deferred deletes are flushed.
TEST_F(BatteryWindow, OkayUnloadsTheWindow) {
    sample(80);
    monitor.showWindow();
    QTest::mouseClick(monitor.batteryGraphWindow()->findChild<QPushButton*>(u"btnokay"_s),
                      Qt::LeftButton);
    unloaded();
    EXPECT_EQ(monitor.batteryGraphWindow(), nullptr);
}

}  // namespace
}  // namespace dorvane
