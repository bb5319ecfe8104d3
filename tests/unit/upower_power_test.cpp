// SPDX-License-Identifier: GPL-3.0-or-later
// The power status from UPower: what its answers mean, and the source over
// a private bus with python-dbusmock's upower template standing in for the
// daemon (never the machine's own system bus). Whatever UPower cannot
// answer, the fallback does.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/linux/upoweranswers.h"
#include "platform/linux/upowerpowersource.h"
#include "platform/linux/upowerreadings.h"
#include "support/fakes.h"
#include "support/privatebus.h"

using namespace Qt::Literals::StringLiterals;
using namespace dorvane;
using dorvane::testsupport::BusProgram;
using dorvane::testsupport::PrivateBus;

namespace {

// Names and paths of the UPower daemon on the bus, of its display device, of the device interface
// whose GetHistory the tests add, and of the control interface python-dbusmock puts on each mocked
// object.
const QString kService = u"org.freedesktop.UPower"_s;
const QString kDaemonPath = u"/org/freedesktop/UPower"_s;
const QString kDisplayPath = u"/org/freedesktop/UPower/devices/DisplayDevice"_s;
const QString kDeviceInterface = u"org.freedesktop.UPower.Device"_s;
const QString kMockInterface = u"org.freedesktop.DBus.Mock"_s;
// UPower's numeric values for a device's State (1 charging, 2 discharging) and Type (2 battery, 5
// mouse), as both the properties and the history points carry them.
constexpr quint32 kCharging = 1;
constexpr quint32 kDischarging = 2;
constexpr quint32 kKindBattery = 2;
constexpr quint32 kKindMouse = 5;

// Compares the three fields these tests set, so one expectation can check a whole status at once.
bool sameStatus(const PowerStatus& a, const PowerStatus& b) {
    return a.line == b.line && a.noBattery == b.noBattery && a.percent == b.percent;
}

// ---- what UPower's answers mean ---------------------------------------------

struct DisplayCase {
    const char* name;
    QVariantMap device;
    // The daemon's OnBattery answer, or nullopt when there is none; when present it decides the
    // line, otherwise the device's State does.
    std::optional<bool> onBattery;
    PowerStatus expected;
};

class DisplayDeviceTable : public ::testing::TestWithParam<DisplayCase> {};

// Each row goes straight to the reader with no bus involved; on a mismatch the streamed fields
// show what was actually read.
TEST_P(DisplayDeviceTable, ReadsTheStatus) {
    const DisplayCase& c = GetParam();
    const PowerStatus status = statusFromDisplayDevice(c.device, c.onBattery);
    EXPECT_TRUE(sameStatus(status, c.expected))
        << "line " << static_cast<int>(status.line) << " noBattery " << status.noBattery
        << " percent " << status.percent;
}

// Rows as traced: 86.6 percent rounds to 87; OnBattery false gives Online though State says
// discharging; without OnBattery, State charging gives Online; a battery not present gives
// noBattery and -1 while OnBattery still sets the line; an empty map gives Unknown, noBattery and
// -1; a percentage of 180, NaN or text keeps the battery but gives -1, no estimate.
INSTANTIATE_TEST_SUITE_P(
    Answers, DisplayDeviceTable,
    ::testing::Values(
        DisplayCase{"LaptopDischarging",
                    {{u"IsPresent"_s, true}, {u"Percentage"_s, 86.6}, {u"State"_s, kDischarging}},
                    true,
                    {.line = LineStatus::Offline, .noBattery = false, .percent = 87}},
        DisplayCase{"OnBatteryOutranksTheState",
                    {{u"IsPresent"_s, true}, {u"Percentage"_s, 40.0}, {u"State"_s, kDischarging}},
                    false,
                    {.line = LineStatus::Online, .noBattery = false, .percent = 40}},
        DisplayCase{"NoOnBatteryFallsBackOnTheState",
                    {{u"IsPresent"_s, true}, {u"Percentage"_s, 40.0}, {u"State"_s, kCharging}},
                    std::nullopt,
                    {.line = LineStatus::Online, .noBattery = false, .percent = 40}},
        DisplayCase{"NotPresentIsNoBattery",
                    {{u"IsPresent"_s, false}, {u"Percentage"_s, 0.0}},
                    false,
                    {.line = LineStatus::Online, .noBattery = true, .percent = -1}},
        DisplayCase{"EmptyAnswerIsNoBattery",
                    {},
                    std::nullopt,
                    {.line = LineStatus::Unknown, .noBattery = true, .percent = -1}},
        DisplayCase{"PercentOutOfRangeIsNoEstimate",
                    {{u"IsPresent"_s, true}, {u"Percentage"_s, 180.0}},
                    true,
                    {.line = LineStatus::Offline, .noBattery = false, .percent = -1}},
        DisplayCase{
            "PercentNotANumberIsNoEstimate",
            {{u"IsPresent"_s, true}, {u"Percentage"_s, std::numeric_limits<double>::quiet_NaN()}},
            true,
            {.line = LineStatus::Offline, .noBattery = false, .percent = -1}},
        DisplayCase{"PercentAsTextIsNoEstimate",
                    {{u"IsPresent"_s, true}, {u"Percentage"_s, u"full"_s}},
                    true,
                    {.line = LineStatus::Offline, .noBattery = false, .percent = -1}}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

// The laptop map has all three of PowerSupply, IsPresent and the battery Type; every other map
// lacks one or more, and each is refused, an empty map included.
TEST(UPowerDevices, OnlyPresentPowerSupplyBatteriesPowerTheMachine) {
    const QVariantMap laptop{
        {u"PowerSupply"_s, true}, {u"IsPresent"_s, true}, {u"Type"_s, kKindBattery}};
    QVariantMap mouse = laptop;
    mouse[u"PowerSupply"_s] = false;
    mouse[u"Type"_s] = kKindMouse;
    QVariantMap pulled = laptop;
    pulled[u"IsPresent"_s] = false;
    EXPECT_TRUE(isSystemBattery(laptop));
    EXPECT_FALSE(isSystemBattery(mouse));
    EXPECT_FALSE(isSystemBattery(pulled));
    EXPECT_FALSE(isSystemBattery({}));
}

// Of five points two are dropped: time 0 has no moment and 120 percent is out of range; the three
// kept come back sorted by time, 1000, 2500, 3000, whatever order they arrived in.
TEST(UPowerHistory, PointsBecomeReadingsInTimeOrder) {
    const std::vector<PastPowerReading> readings =
        readingsFromHistory({{.time = 3000, .value = 80, .state = kCharging},
                             {.time = 1000, .value = 90, .state = kDischarging},
                             {.time = 0, .value = 50, .state = kDischarging},  // no moment
                             {.time = 2000, .value = 120, .state = kDischarging},
                             {.time = 2500, .value = 85, .state = 0}});
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[0].secondsSinceEpoch, 1000);
    EXPECT_FALSE(readings[0].onMains);
    EXPECT_EQ(readings[1].secondsSinceEpoch, 2500);
    // State 1 (charging) and the unknown state 0 both give onMains true; only state 2 gives false.
    EXPECT_TRUE(readings[1].onMains) << "an unknown state counts as mains";
    EXPECT_EQ(readings[2].percent, 80);
    EXPECT_TRUE(readings[2].onMains);
}

TEST(UPowerHistory, BatteriesCombineByTheirEnergy) {
    const BatteryHistory small{.energyFull = 20,
                               .readings = {{.secondsSinceEpoch = 100, .percent = 100},
                                            {.secondsSinceEpoch = 300, .percent = 50}}};
    const BatteryHistory large{
        .energyFull = 60, .readings = {{.secondsSinceEpoch = 200, .percent = 20, .onMains = true}}};
    const std::vector<PastPowerReading> combined = combineBatteryHistories({small, large});
    // Nothing before both have a reading; then (100*20 + 20*60) / 80, and
    // (50*20 + 20*60) / 80. Discharging anywhere means on battery.
    ASSERT_EQ(combined.size(), 2u);
    // The first combined moment is 200, the large battery's first reading; the small battery's 100
    // percent from time 100 is carried forward to it.
    EXPECT_EQ(combined[0].secondsSinceEpoch, 200);
    EXPECT_DOUBLE_EQ(combined[0].percent, 40);
    EXPECT_FALSE(combined[0].onMains);
    EXPECT_DOUBLE_EQ(combined[1].percent, 27.5);

    // Of unknown size they count alike.
    BatteryHistory unknown = large;
    // Zero energy means unknown size; counted alike, the first point is (100 + 20) / 2 = 60.
    unknown.energyFull = 0;
    EXPECT_DOUBLE_EQ(combineBatteryHistories({small, unknown}).front().percent, 60);
}

// ---- the source over a private bus -------------------------------------------

// The arguments of the last call in a mock's call log, a(tav).
QVariantList lastCallArguments(const QDBusMessage& log) {
    // Stays empty when the reply is not a call list, such as any error reply, so callers read an
    // empty result as no call logged.
    QVariantList last;
    if (log.signature() != u"a(tav)"_s) {
        return last;
    }
    // Each entry is a timestamp and the call's arguments; the loop overwrites `last` on each one,
    // so only the final entry survives, and a log with no entries returns empty.
    const auto calls = log.arguments().constFirst().value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        quint64 stamp = 0;
        calls.beginStructure();
        calls >> stamp >> last;
        calls.endStructure();
    }
    calls.endArray();
    return last;
}

class UPowerSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus_.address().isEmpty()) << "dbus-daemon gave no address";
        control_ = bus_.connect(u"control"_s);
        ASSERT_TRUE(control_.isConnected());
        // The fallback answers 55 percent on mains, a figure no mock below reports, so a 55 in a
        // test shows the fallback spoke.
        fallback_.status = {.line = LineStatus::Online, .noBattery = false, .percent = 55};
    }
    // Drops the named connections so the names are free for the next test's connections to its own
    // bus.
    void TearDown() override {
        QDBusConnection::disconnectFromBus(u"control"_s);
        QDBusConnection::disconnectFromBus(u"source"_s);
    }

    void startMock() {
        // emplace replaces any earlier mock, so a test may call this again after stopping one; the
        // name wait keeps later calls from reaching a bus where nobody owns UPower yet.
        mock_.emplace(bus_, QStringList{u"-m"_s, u"dbusmock"_s, u"--template"_s, u"upower"_s});
        ASSERT_TRUE(BusProgram::waitForName(control_, kService))
            << "the mock never took UPower's name";
    }

    // Each call builds a new source on its own connection named "source" and hands it the shared
    // fallback, so fallback_.queries counts that source's reads of it.
    std::unique_ptr<UPowerPowerSource> source() {
        return std::make_unique<UPowerPowerSource>(fallback_, bus_.connect(u"source"_s));
    }

    // Queries until the source answers from UPower.
    static bool waitAnswering(const UPowerPowerSource& source) {
        // query is repeated inside the wait since a query's refresh is what lets the source start
        // answering; the wait gives up after 5 seconds.
        return QTest::qWaitFor(
            [&] {
                source.query();
                return source.answering();
            },
            5000);
    }

    QDBusMessage mockCall(const QString& path, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, path, kMockInterface, method);
        call.setArguments(args);
        QDBusMessage reply = control_.call(call);
        // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a value; the
        // failed reply is still handed back.
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply;
    }

    QString addBattery(const QString& name, double percent, bool charging) {
        const QString method = charging ? u"AddChargingBattery"_s : u"AddDischargingBattery"_s;
        // The template call takes a name, a model text, the percentage and a time in seconds, and
        // answers the new device's object path, which tests pass to setProperties and giveHistory;
        // an error reply gives an empty path.
        const QDBusMessage reply =
            mockCall(kDaemonPath, method, {name, u"Battery "_s + name, percent, qint64{3600}});
        return reply.arguments().value(0).toString();
    }

    // The combined device the desktop's indicator shows.
    void setDisplay(quint32 state, double percent, bool present) {
        // Arguments in the order the template's SetupDisplayDevice takes them; the type is battery
        // when present and 0 otherwise, and percent serves as both the percentage and the energy
        // against a full 100.
        mockCall(kDaemonPath, u"SetupDisplayDevice"_s,
                 {present ? kKindBattery : 0u, state, percent, percent, 100.0, 10.0, qint64{3600},
                  qint64{0}, present, u"battery"_s, 1u});
    }

    void setOnBattery(bool onBattery) {
        // OnBattery is set through the standard Properties interface on the daemon object.
        QDBusMessage set = QDBusMessage::createMethodCall(
            kService, kDaemonPath, u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
        set.setArguments({u"org.freedesktop.UPower"_s, u"OnBattery"_s,
                          QVariant::fromValue(QDBusVariant(onBattery))});
        EXPECT_EQ(control_.call(set).type(), QDBusMessage::ReplyMessage);
    }

    void setProperties(const QString& path, const QVariantMap& properties) {
        // SetDeviceProperties on the daemon changes the given device; the source sees it at a
        // later query, as the 87-to-86 test shows.
        mockCall(kDaemonPath, u"SetDeviceProperties"_s,
                 {QVariant::fromValue(QDBusObjectPath(path)), properties});
    }

    // GetHistory on a device, answering `points` (a python list of
    // (time, value, state)).
    void giveHistory(const QString& path, const QString& points) {
        // Adds GetHistory to the device with in-signature suu (type, span, resolution) and out
        // a(udu) points; its python body returns `points`.
        mockCall(path, u"AddMethod"_s,
                 {kDeviceInterface, u"GetHistory"_s, u"suu"_s, u"a(udu)"_s, u"ret = "_s + points});
    }

    std::vector<PastPowerReading> history(const UPowerPowerSource& source) {
        std::optional<std::vector<PastPowerReading>> got;
        QObject context;
        // Asks for four hours; the QObject is the callback's context and lives only for this call.
        source.requestHistory(4 * 3600, &context,
                              [&](const std::vector<PastPowerReading>& r) { got = r; });
        // Gives up after 5 seconds and then returns an empty list, which the tests' size checks
        // catch.
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 5000)) << "no history came";
        return got.value_or(std::vector<PastPowerReading>{});
    }

    PrivateBus bus_;
    // A placeholder under the name "unset" until SetUp assigns the control connection.
    QDBusConnection control_{u"unset"_s};
    testsupport::FakePowerSource fallback_;
    // Optional so a test can run without UPower, or stop it and start a new one.
    std::optional<BusProgram> mock_;
};

TEST_F(UPowerSourceTest, LaptopAt87PercentDischarging) {
    startMock();
    addBattery(u"BAT0"_s, 87, false);
    setDisplay(kDischarging, 87, true);
    setOnBattery(true);
    const auto power = source();
    ASSERT_TRUE(waitAnswering(*power));
    // waitAnswering's own queries may have gone to the fallback before UPower answered, so the
    // count restarts here.
    fallback_.queries = 0;
    EXPECT_TRUE(sameStatus(power->query(),
                           {.line = LineStatus::Offline, .noBattery = false, .percent = 87}));
    EXPECT_EQ(fallback_.queries, 0) << "the fallback was read while UPower answered";

    // A change reaches the next query.
    setProperties(kDisplayPath, {{u"Percentage"_s, 86.0}});
    // The new percentage is waited for over repeated queries rather than expected at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return power->query().percent == 86; }, 5000));
}

TEST_F(UPowerSourceTest, TwoBatteriesReadAsTheDisplayDeviceCombinesThem) {
    startMock();
    addBattery(u"BAT0"_s, 40, true);
    addBattery(u"BAT1"_s, 80, true);
    // The display device says 65 while the batteries say 40 and 80; the status must read the
    // display device's 65.
    setDisplay(kCharging, 65, true);
    setOnBattery(false);
    const auto power = source();
    ASSERT_TRUE(waitAnswering(*power));
    EXPECT_TRUE(sameStatus(power->query(),
                           {.line = LineStatus::Online, .noBattery = false, .percent = 65}));
}

TEST_F(UPowerSourceTest, WirelessMouseIsNoSystemBattery) {
    startMock();
    const QString mouse = addBattery(u"mouse"_s, 30, false);
    // The mock adds it as a battery; these properties turn it into a mouse that powers nothing.
    setProperties(mouse, {{u"PowerSupply"_s, false}, {u"Type"_s, kKindMouse}});
    // A desktop: UPower's display device has no battery in it.
    setDisplay(0, 0, false);
    const auto power = source();
    ASSERT_TRUE(waitAnswering(*power));
    const PowerStatus status = power->query();
    EXPECT_TRUE(status.noBattery);
    EXPECT_EQ(status.line, LineStatus::Online);
}

TEST_F(UPowerSourceTest, NoBatteryAtAll) {
    startMock();
    const auto power = source();
    // The template alone, with no battery added: UPower answers, and what it answers is no
    // battery.
    ASSERT_TRUE(waitAnswering(*power));
    EXPECT_TRUE(power->query().noBattery);
}

TEST_F(UPowerSourceTest, UPowerGoneMidRunHandsOverToTheFallback) {
    startMock();
    addBattery(u"BAT0"_s, 87, false);
    setDisplay(kDischarging, 87, true);
    const auto power = source();
    ASSERT_TRUE(waitAnswering(*power));
    // Stopping the mock releases the name; the source must notice and stop answering within 5
    // seconds.
    mock_->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !power->answering(); }, 5000));
    // 55 is the fallback's figure, and the count shows the fallback was really read.
    EXPECT_EQ(power->query().percent, 55);
    EXPECT_GT(fallback_.queries, 0);

    // And back when it returns, at the latest through a query's refresh.
    startMock();
    setDisplay(kDischarging, 70, true);
    // Only 70 proves the restarted mock is read, not a stale 87.
    EXPECT_TRUE(QTest::qWaitFor([&] { return power->query().percent == 70; }, 5000));
}

TEST_F(UPowerSourceTest, AbsentUPowerMeansTheFallback) {
    const auto power = source();
    // No mock owns the name; the first query already answers from the fallback, and so does one
    // 200 ms later.
    EXPECT_EQ(power->query().percent, 55);
    QTest::qWait(200);
    EXPECT_EQ(power->query().percent, 55);
    EXPECT_FALSE(power->answering());
}

TEST_F(UPowerSourceTest, SilentUPowerNeverHoldsAQueryUp) {
    // Owns the name, answers nothing.
    mock_.emplace(bus_, QStringList{u"-c"_s,
                                    uR"(
import dbus, os, time
bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
bus.request_name("org.freedesktop.UPower")
time.sleep(60)
)"_s});
    ASSERT_TRUE(BusProgram::waitForName(control_, kService));
    const auto power = source();
    QElapsedTimer timer;
    timer.start();
    // Each query is followed by a 100 ms wait, 300 ms in all; the 1500 ms bound shows no query
    // waited on the silent daemon.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(power->query().percent, 55);
        QTest::qWait(100);
    }
    // Three queries, each at once: the fallback's answers, while the
    // call to the bus still waits.
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_TRUE(power->refreshing());
    // The call gives up after a bounded time; still the fallback.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !power->refreshing(); }, 5000));
    EXPECT_FALSE(power->answering());
    EXPECT_EQ(power->query().percent, 55);
}

TEST_F(UPowerSourceTest, HistoryOfTheDisplayDeviceKeepsItsGaps) {
    startMock();
    setDisplay(kDischarging, 87, true);
    // Times 1000, 1600 and 5200 come back as given, with their gap; state 2 gives onMains false,
    // state 1 true.
    giveHistory(kDisplayPath, u"[(1000, 90.0, 2), (1600, 88.5, 2), (5200, 87.0, 1)]"_s);
    const auto power = source();
    const std::vector<PastPowerReading> readings = history(*power);
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[1].secondsSinceEpoch, 1600);
    EXPECT_DOUBLE_EQ(readings[1].percent, 88.5);
    EXPECT_FALSE(readings[1].onMains);
    EXPECT_TRUE(readings[2].onMains);

    // Asked for the charge over the last four hours, a point a minute.
    const QVariantList asked =
        lastCallArguments(mockCall(kDisplayPath, u"GetMethodCalls"_s, {u"GetHistory"_s}));
    // 240 points over 14400 seconds is one a minute.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].toString(), u"charge"_s);
    EXPECT_EQ(asked[1].toUInt(), 4u * 3600);
    EXPECT_EQ(asked[2].toUInt(), 240u);
}

TEST_F(UPowerSourceTest, HistoryFromTheSystemBatteriesWhenTheDisplayDeviceHasNone) {
    startMock();
    const QString small = addBattery(u"BAT0"_s, 50, false);
    const QString large = addBattery(u"BAT1"_s, 20, false);
    // The mouse also has a history (a point at 150); it must not appear, so the result is only the
    // combining test's two readings, 40 at 200 and 27.5 at 300.
    const QString mouse = addBattery(u"mouse"_s, 5, false);
    // Energies 20 and 60 weight the mean as in the pure combining test.
    setProperties(small, {{u"EnergyFull"_s, 20.0}});
    setProperties(large, {{u"EnergyFull"_s, 60.0}});
    setProperties(mouse, {{u"PowerSupply"_s, false}, {u"Type"_s, kKindMouse}});
    giveHistory(small, u"[(100, 100.0, 2), (300, 50.0, 2)]"_s);
    giveHistory(large, u"[(200, 20.0, 2)]"_s);
    giveHistory(mouse, u"[(150, 1.0, 2)]"_s);
    const auto power = source();
    const std::vector<PastPowerReading> readings = history(*power);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].secondsSinceEpoch, 200);
    EXPECT_DOUBLE_EQ(readings[0].percent, 40);
    EXPECT_DOUBLE_EQ(readings[1].percent, 27.5);
}

// A daemon answering far past what was asked: its first points are read,
// the rest left unread. A real answer never comes near the bound.
TEST_F(UPowerSourceTest, HistoryFarPastWhatWasAskedIsCut) {
    startMock();
    setDisplay(kDischarging, 87, true);
    // The comprehension answers 100000 points, newest first, from 2000000000 downwards.
    giveHistory(kDisplayPath, u"[(2000000000 - i, 50.0, 2) for i in range(100000)]"_s);
    const auto power = source();
    const std::vector<PastPowerReading> readings = history(*power);
    // Only the first kMostHistoryPoints are read, the newest ones, from 2000000000 down to
    // 2000000000 - kMostHistoryPoints + 1, then sorted oldest first.
    ASSERT_EQ(readings.size(), kMostHistoryPoints);
    EXPECT_EQ(readings.front().secondsSinceEpoch, 2000000000 - qint64{kMostHistoryPoints} + 1);
    EXPECT_EQ(readings.back().secondsSinceEpoch, 2000000000);
}

// The first 64 devices listed are asked for their histories, no more.
TEST_F(UPowerSourceTest, AtMost64DevicesAreAsked) {
    startMock();
    std::vector<QString> batteries;
    // 70 system batteries, each with a one-point history, so there are more devices than are
    // asked.
    for (int i = 0; i < 70; ++i) {
        batteries.push_back(addBattery(u"BAT"_s + QString::number(i), 50, false));
        giveHistory(batteries.back(), u"[(1000, 50.0, 2)]"_s);
    }
    const auto power = source();
    ASSERT_FALSE(history(*power).empty());
    int asked = 0;
    for (const QString& battery : batteries) {
        const QDBusMessage calls = mockCall(battery, u"GetMethodCalls"_s, {u"GetHistory"_s});
        // A device counts as asked when its GetHistory call log has an entry.
        asked += lastCallArguments(calls).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(asked, static_cast<int>(kMostDevices));
}

}  // namespace

int main(int argc, char** argv) {
    // The application object provides the Qt event loop that D-Bus replies and the qWait calls run
    // in.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
