// The alarm core at a full table of 999 alarms, with the real INI file and
// with the in-memory store (the difference is what QSettings and the disk
// cost).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "alarmstore.h"
#include "alarmtables.h"

namespace dorvane::bench {
namespace {

// A world over either store; the INI file lives in a folder of its own.
class BenchWorld {
public:
    explicit BenchWorld(bool onDisk) {
        if (onDisk) {
            ini_ = std::make_unique<IniWorld>(dir_.filePath(u"Dorvane/Dorvane.ini"_qs));
        } else {
            memory_ = std::make_unique<testing::FakePlatform>();
        }
    }
    AlarmWorld& world() { return ini_ ? ini_->world : memory_->world; }
    testing::FakeDialogs& dialogs() { return ini_ ? ini_->dialogs : memory_->dialogs; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<IniWorld> ini_;
    std::unique_ptr<testing::FakePlatform> memory_;
};

void setStoreLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "ini" : "memory");
}

void failOnBox(benchmark::State& state, const testing::FakeDialogs& dialogs) {
    if (!dialogs.shown.empty()) {
        state.SkipWithError("a message box was shown");
    }
}

void BM_SaveAlarms(benchmark::State& state) {
    BenchWorld bench(state.range(0) != 0);
    bench.world().table = makeTable('A');
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveAlarms(bench.world()));
    }
    failOnBox(state, bench.dialogs());
    setStoreLabel(state);
}
BENCHMARK(BM_SaveAlarms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadAlarms(benchmark::State& state) {
    BenchWorld bench(state.range(0) != 0);
    bench.world().table = makeTable('A');
    SaveAlarms(bench.world());
    for (auto _ : state) {
        LoadAlarms(bench.world());
        benchmark::DoNotOptimize(bench.world().table.count());
    }
    if (bench.world().table.count() != kFullTable) {
        state.SkipWithError("the table did not load in full");
    }
    failOnBox(state, bench.dialogs());
    setStoreLabel(state);
}
BENCHMARK(BM_LoadAlarms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane::bench
