// SPDX-License-Identifier: GPL-3.0-or-later
// The battery monitor's two costs: the reading taken every minute (one pass
// over a laptop's power-supply folder, the log shifted by one entry; or
// UPower's display device asked over D-Bus and its answers read) and the
// painting of a full graph, 240 dots over the grid, which must stay well
// under a frame.

#include <benchmark/benchmark.h>

#include <QDBusMessage>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "battery/batterygraph.h"
#include "battery/batterylog.h"
#include "platform/linux/sysfspowersource.h"
#include "platform/linux/upowerpowersource.h"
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
