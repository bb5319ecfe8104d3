// SPDX-License-Identifier: GPL-3.0-or-later
// What gamma correction's crash guard costs with a full alarm table in the
// settings file: "GammaFailed" written and synced before a group of display
// calls and deleted (and synced) after it means two rewrites of the whole
// INI file per group. "memory" runs the same over the in-memory store.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "alarm/alarmfile.h"
#include "gamma/gammaprofiles.h"
#include "support/alarmtables.h"
#include "support/fakedisplayramp.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::bench {
namespace {

using testsupport::IniWorld;
using testsupport::makeTable;

enum Store { Memory = 0, Ini = 1 };

// The profile folder and settings that hold 999 alarms.
struct GammaBench {
    explicit GammaBench(const benchmark::State& state)
        : ini(folder.filePath(u"config/Dorvane.ini"_s)) {
        SettingsStore& store = settings(state);
        const AlarmTable table = makeTable('A');
        static_cast<void>(AlarmFile(ini.settings).save(table));
        static_cast<void>(AlarmFile(memory).save(table));
        QFile profile(folder.filePath(u"gamma_bench.dat"_s));
        profile.open(QIODevice::WriteOnly);
        RampImage image;
        for (int i = 0; i < RampImage::kRecords; ++i) {
            image.setRecord(i, 0x01000100 + i, 0x00010001, 0);
        }
        profile.write(profileFileBytes({.name = u"Bench"_s}, image));
        profile.close();
        gamma = std::make_unique<GammaProfiles>(
            GammaServices{display, store, ini.dialogs, ini.clock, folder.path()});
    }
    SettingsStore& settings(const benchmark::State& state) {
        if (state.range(0) == Ini) {
            return ini.settings;
        }
        return memory;
    }

    QTemporaryDir folder;
    IniWorld ini;
    testsupport::FakeSettings memory;
    testsupport::FakeDisplayRamp display;
    std::unique_ptr<GammaProfiles> gamma;
};

// One bracket: at 16 bits per pixel an apply reads the depth inside its
// bracket and stops there.
void bmGammaCrashGuardBracket(benchmark::State& state) {
    GammaBench bench(state);
    bench.display.depth = 16;
    for (auto _ : state) {
        bench.gamma->applyGammaProfile(u"gamma_bench.dat"_s);
        bench.ini.dialogs.shown.clear();
    }
    if (bench.display.depthReads == 0 || bench.display.sets != 0) {
        state.SkipWithError("the apply did not stop after its first bracket");
    }
    state.SetLabel(state.range(0) == Ini ? "ini" : "memory");
}
BENCHMARK(bmGammaCrashGuardBracket)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

// A whole apply as the forced profile runs it: two brackets, the file, the set.
void bmGammaApplyProfile(benchmark::State& state) {
    GammaBench bench(state);
    for (auto _ : state) {
        bench.gamma->applyGammaProfile(u"gamma_bench.dat"_s);
    }
    if (!bench.ini.dialogs.shown.empty() || bench.display.sets == 0) {
        state.SkipWithError("the profile was not applied");
    }
    state.SetLabel(state.range(0) == Ini ? "ini" : "memory");
}
BENCHMARK(bmGammaApplyProfile)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane::bench
