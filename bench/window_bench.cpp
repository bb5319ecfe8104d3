// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list window at 999 alarms: the whole rebuild a user waits for
// when the list opens, from the sorted nodes to the filled tree widget. The
// gamma window over a folder of 10,000 profiles: the scan and the filled list
// a user waits for when it opens.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "alarmwindows/alarmlistwindow.h"
#include "gamma/gammautility.h"
#include "gamma/gammawindow.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

void bmAlarmListBuildAlarmTree(benchmark::State& state) {
    testsupport::FakePlatform p;
    p.clock.set(2027, 6, 15, 12, 0);
    for (int i = 1; i <= 999; ++i) {
        p.addAlarm(2027 + i % 5, 1 + i % 12, 1 + i * 3 % 28, i * 5 % 24, i * 11 % 60,
                   u"Alarm number "_s + QString::number(i) + u": water the plants"_s);
    }
    AlarmListWindow list(p.alarms, [] { return false; });
    for (auto _ : state) {
        list.buildAlarmTree();
    }
    if (!p.dialogs.shown.empty()) {
        state.SkipWithError("a message box was shown");
    }
}
BENCHMARK(bmAlarmListBuildAlarmTree)->Unit(benchmark::kMillisecond);

void bmGammaWindowOpenWith10000Profiles(benchmark::State& state) {
    QTemporaryDir folder;
    RampImage image;
    for (int i = 0; i < RampImage::kRecords; ++i) {
        image.setRecord(i, 0x01000100 + i, 0x00010001, 0);
    }
    for (int i = 0; i < 10000; ++i) {
        QFile profile(folder.filePath(u"gamma%1.dat"_s.arg(i)));
        profile.open(QIODevice::WriteOnly);
        // Names in another order than the files', so the list has to sort.
        profile.write(profileFileBytes({.name = u"Profile %1"_s.arg(i * 7919 % 10000)}, image));
    }
    testsupport::FakeDisplayRamp display;
    testsupport::FakeSettings settings;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeClock clock;
    GammaUtility gamma(display, settings, dialogs, clock, folder.path());
    int listed = 0;
    for (auto _ : state) {
        gamma.showWindow();
        listed = gamma.window()->findChild<QComboBox*>(u"selGamma"_s)->count();
        gamma.window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The list starts with the placeholder that empties the numbers.
    if (listed != 1 + 10000) {
        state.SkipWithError("the scan did not find every profile");
    }
}
BENCHMARK(bmGammaWindowOpenWith10000Profiles)->Unit(benchmark::kMillisecond);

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
