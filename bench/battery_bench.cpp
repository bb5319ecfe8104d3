// SPDX-License-Identifier: GPL-3.0-or-later
// The battery monitor's two costs: the reading taken every minute (one pass
// over a laptop's power-supply folder, the log shifted by one entry; or
// UPower's display device asked over D-Bus and its answers read) and the
// painting of a full graph, 240 dots over the grid, which must stay well
// under a frame. Beside them, what a history answer of a million points
// (far past the 240 asked) costs this process: its processor time, the
// longest the event loop was held, and the peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QDBusMessage>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <vector>

#include "battery/batterygraph.h"
#include "battery/batterylog.h"
#include "platform/linux/sysfspowersource.h"
#include "platform/linux/upoweranswers.h"
#include "platform/linux/upowerpowersource.h"
#include "platform/linux/upowerreadings.h"
#include "support/fakes.h"
#include "support/privatebus.h"

namespace dorvane {
namespace {

const QString kLaptop = QStringLiteral(DORVANE_POWER_FIXTURES "/laptop");

void bmSampleBattery(benchmark::State& state) {
    const SysfsPowerSource power(kLaptop);
    testsupport::FakeClock clock;
    testsupport::FakeDialogs dialogs;
    BatteryLog mon(power, clock, dialogs);
    mon.startBatteryLog();
    for (auto _ : state) {
        mon.sampleBattery();
        clock.advanceSeconds(60);
    }
    if (mon.batteryState() != BatteryState::Usable || mon.entry(1).charge != 87) {
        state.SkipWithError("the laptop fixture did not read as 87% on battery");
    }
}
BENCHMARK(bmSampleBattery)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// One reading through UPower (python-dbusmock's upower template on a
// private bus): the query, then the refresh it starts, until both answers
// are read. This process's processor time, not the daemon's.
void bmSampleBatteryUPower(benchmark::State& state) {
    // The framework runs this more than once; a connection's name stays
    // bound to its first bus, so each run names its own.
    static int run = 0;
    const QString suffix = QString::number(++run);
    const testsupport::PrivateBus bus;
    const QDBusConnection control = bus.connect(QStringLiteral("bench-control-") + suffix);
    const testsupport::BusProgram mock(
        bus, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
              QStringLiteral("upower")});
    if (bus.address().isEmpty() ||
        !testsupport::BusProgram::waitForName(control, QStringLiteral("org.freedesktop.UPower"))) {
        state.SkipWithError("no private bus with python-dbusmock's upower template");
        return;
    }
    QDBusMessage setup = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
        QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("SetupDisplayDevice"));
    setup.setArguments({2u, 2u, 87.0, 87.0, 100.0, 10.0, qint64{3600}, qint64{0}, true,
                        QStringLiteral("battery"), 1u});
    control.call(setup);

    const SysfsPowerSource fallback(kLaptop);
    const UPowerPowerSource power(fallback, bus.connect(QStringLiteral("bench-source-") + suffix));
    testsupport::FakeClock clock;
    testsupport::FakeDialogs dialogs;
    BatteryLog mon(power, clock, dialogs);
    mon.startBatteryLog();
    const auto settle = [&power] {
        while (power.refreshing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    settle();
    for (auto _ : state) {
        mon.sampleBattery();
        settle();
        clock.advanceSeconds(60);
    }
    if (!power.answering() || mon.entry(1).charge != 87) {
        state.SkipWithError("UPower's display device did not read as 87%");
    }
}
BENCHMARK(bmSampleBatteryUPower)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// UPower's name on the private bus, answering every GetHistory with a
// million points, ten a second back from now. The answer is laid out once
// in GVariant's form (fixed-size elements of 24 bytes) and sent as it is,
// so it leaves the fake within milliseconds and only this process's share
// of it is measured.
const char* const kMillionPointDaemon = R"py(
import os, struct, time
from gi.repository import Gio, GLib
connection = Gio.DBusConnection.new_for_address_sync(
    os.environ["DBUS_SYSTEM_BUS_ADDRESS"],
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
now = int(time.time())
element = struct.Struct("<I4xdI4x")
body = b"".join(element.pack(now - i // 10, 50.0, 2) for i in range(1000000))
points = GLib.Variant.new_from_bytes(GLib.VariantType("(a(udu))"), GLib.Bytes(body), True)
node = Gio.DBusNodeInfo.new_for_xml("""<node><interface name="org.freedesktop.UPower.Device">
<method name="GetHistory"><arg type="s" direction="in"/><arg type="u" direction="in"/>
<arg type="u" direction="in"/><arg type="a(udu)" direction="out"/></method></interface></node>""")
def answer(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(points)
connection.register_object("/org/freedesktop/UPower/devices/DisplayDevice", node.interfaces[0],
                           answer, None, None)
connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "RequestName", GLib.Variant("(su)", ("org.freedesktop.UPower", 0)), None,
                     Gio.DBusCallFlags.NONE, -1, None)
GLib.MainLoop().run()
)py";

double processorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One answer of a million points is received once (its reading off the
// socket and libdbus's checks run on Qt's bus thread: receive_cpu_ms);
// each iteration then reads it as the battery monitor does, on the event
// loop: the points, the readings, the log filled. Its time is how long
// such an answer holds the event loop; peak_growth_mb what it adds to the
// process's peak memory, the message included.
void bmHistoryOfAMillionPoints(benchmark::State& state) {
    static int run = 0;
    const QString suffix = QString::number(++run);
    const testsupport::PrivateBus bus;
    const QDBusConnection control = bus.connect(QStringLiteral("million-control-") + suffix);
    const testsupport::BusProgram daemon(
        bus, {QStringLiteral("-c"), QString::fromUtf8(kMillionPointDaemon)});
    if (bus.address().isEmpty() || !testsupport::BusProgram::waitForName(
                                       control, QStringLiteral("org.freedesktop.UPower"), 60000)) {
        state.SkipWithError("no private bus with the fake UPower");
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.UPower"),
        QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
        QStringLiteral("org.freedesktop.UPower.Device"), QStringLiteral("GetHistory"));
    call.setArguments({QStringLiteral("charge"), 14400u, kHistoryResolution});
    const double peakBefore = peakMegabytes();
    const double processorBefore = processorMs();
    const QDBusMessage answer = control.call(call, QDBus::Block, 120000);
    const double receiveMs = processorMs() - processorBefore;
    if (answer.signature() != QStringLiteral("a(udu)")) {
        state.SkipWithError("the fake UPower gave no history");
        return;
    }

    testsupport::FakePowerSource power;
    testsupport::FakeClock clock;
    clock.current = QDateTime::currentDateTime();
    testsupport::FakeDialogs dialogs;
    std::size_t decoded = 0;
    for (auto _ : state) {
        const auto points = historyIn(answer);
        BatteryLog log(power, clock, dialogs);
        log.startBatteryLog();
        log.fillFromHistory(
            readingsFromHistory(points.value_or(std::vector<UPowerHistoryPoint>{})));
        decoded = points ? points->size() : 0;
        benchmark::DoNotOptimize(log.sampleCount());
    }
    state.counters["points_read"] = static_cast<double>(decoded);
    state.counters["receive_cpu_ms"] = receiveMs;
    state.counters["peak_growth_mb"] = peakMegabytes() - peakBefore;
}
BENCHMARK(bmHistoryOfAMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(5);

// A full log with every colour: readings at every charge, on battery and on
// mains, and a few gaps.
void fillLog(BatteryLog& mon, testsupport::FakePowerSource& power, testsupport::FakeClock& clock) {
    mon.startBatteryLog();
    for (int minute = 0; minute < 300; ++minute) {
        power.status = {.line = minute % 7 == 0 ? LineStatus::Online : LineStatus::Offline,
                        .noBattery = false,
                        .percent = minute % 101};
        mon.sampleBattery();
        clock.advanceSeconds(minute % 50 == 0 ? 120 : 60);
    }
}

void bmDrawBatteryGraph(benchmark::State& state) {
    testsupport::FakePowerSource power;
    testsupport::FakeClock clock;
    testsupport::FakeDialogs dialogs;
    BatteryLog mon(power, clock, dialogs);
    fillLog(mon, power, clock);
    // The window's client area: 8100 x 5115 twips.
    QImage surface(540, 341, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::lightGray);
        QPainter painter(&surface);
        drawBatteryGraph(painter, mon);
    }
    if (mon.sampleCount() != BatteryLog::kLogEntries) {
        state.SkipWithError("the log is not full");
    }
}
BENCHMARK(bmDrawBatteryGraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
