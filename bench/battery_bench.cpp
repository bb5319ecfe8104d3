// The battery monitor's two costs: the reading taken every minute (one pass
// over a laptop's power-supply folder, the log shifted by one entry) and
// the painting of a full graph, 240 dots over the grid, which must stay
// well under a frame.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "battery/batterygraph.h"
#include "battery/batterylog.h"
#include "platform/linux/sysfspowersource.h"
#include "support/fakes.h"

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
BENCHMARK(bmSampleBattery)->Unit(benchmark::kMicrosecond);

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
