// The alarm list window at 999 alarms: the whole rebuild a user waits for
// when the list opens, from the sorted nodes to the filled tree widget.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "alarmwindows/alarmlistwindow.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

void bmAlarmListBuildAlarmTree(benchmark::State& state) {
    testing::FakePlatform p;
    p.clock.set(2027, 6, 15, 12, 0);
    for (int i = 1; i <= 999; ++i) {
        p.addAlarm(2027 + i % 5, 1 + i % 12, 1 + i * 3 % 28, i * 5 % 24, i * 11 % 60,
                   u"Alarm number "_s + QString::number(i) + u": water the plants"_s);
    }
    AlarmListWindow list(p.world, [] { return false; });
    for (auto _ : state) {
        list.buildAlarmTree();
    }
    if (!p.dialogs.shown.empty()) {
        state.SkipWithError("a message box was shown");
    }
}
BENCHMARK(bmAlarmListBuildAlarmTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    // No display needed: the window is built and laid out offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
