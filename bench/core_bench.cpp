// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm core at a full table of 999 alarms. Each case that touches the
// store runs over the real INI file ("ini") and over the in-memory store
// ("memory"); the difference is what QSettings and the disk cost.

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>
#include <optional>

#include "alarm/alarmclock.h"
#include "alarm/alarmtree.h"
#include "alarm/deferral.h"
#include "alarm/importantwakeups.h"
#include "remote/alarmrequests.h"
#include "support/alarmtables.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::bench {
namespace {

using testsupport::IniWorld;
using testsupport::kFullTable;
using testsupport::makeTable;

// Forwards to the real store and counts the commits, so a case can show how
// many saves one operation costs.
class CountingStore final : public SettingsStore {
public:
    explicit CountingStore(SettingsStore& inner) : inner_(inner) {}
    QString get(const QString& section, const QString& key,
                const QString& defaultValue) const override {
        return inner_.get(section, key, defaultValue);
    }
    bool contains(const QString& section, const QString& key) const override {
        return inner_.contains(section, key);
    }
    QStringList keys(const QString& section) const override { return inner_.keys(section); }
    QString commit(const SettingsBatch& batch) override {
        ++commits;
        return inner_.commit(batch);
    }
    long long commits = 0;

private:
    SettingsStore& inner_;
};

enum Store { Memory = 0, Ini = 1 };

std::unique_ptr<SettingsStore> makeStore(const benchmark::State& state, const QTemporaryDir& dir) {
    if (state.range(0) == Ini) {
        return std::make_unique<IniSettingsStore>(dir.filePath(u"Dorvane/Dorvane.ini"_s));
    }
    return std::make_unique<testsupport::FakeSettings>();
}

// An alarm clock over a full table A, its INI file in a folder of its own.
class BenchWorld {
public:
    explicit BenchWorld(benchmark::State& state) : state_(state) {
        dialogs.boxOpen = [this] { return alarms.boxOpen(); };
        alarms.adopt(makeTable('A'));
        static_cast<void>(AlarmFile(counting_).save(alarms.alarms()));
        counting_.commits = 0;
        state.SetLabel(state.range(0) == Ini ? "ini" : "memory");
    }
    ~BenchWorld() {
        if (!dialogs.shown.empty()) {
            state_.SkipWithError("a message box was shown");
        }
    }
    // Saves per iteration of the benchmark loop.
    void reportSaves() {
        state_.counters["saves"] = benchmark::Counter(static_cast<double>(counting_.commits),
                                                      benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> store_ = makeStore(state_, dir_);
    CountingStore counting_{*store_};

public:
    testsupport::FakeClock clock;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeShutdown shutdown;
    AlarmClock alarms{AlarmServices{clock, counting_, dialogs, shutdown}};

    // A fixture's change of one alarm in memory, unsaved.
    template <typename Change>
    void change(int index, Change how) {
        AlarmTable table = alarms.alarms();
        how(table.at(index));
        alarms.adopt(std::move(table));
    }
    AlarmFile file() { return AlarmFile(counting_); }
};

void bmSaveAlarms(benchmark::State& state) {
    BenchWorld bench(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.file().save(bench.alarms.alarms()));
    }
}
BENCHMARK(bmSaveAlarms)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

void bmLoadAlarms(benchmark::State& state) {
    BenchWorld bench(state);
    for (auto _ : state) {
        bench.alarms.load();
        benchmark::DoNotOptimize(bench.alarms.count());
    }
    if (bench.alarms.count() != kFullTable) {
        state.SkipWithError("the table did not load in full");
    }
}
BENCHMARK(bmLoadAlarms)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

// The alarm list's whole tree, in both forms; no store involved.
void bmBuildTreeNodes(benchmark::State& state) {
    BenchWorld bench(state);
    const auto form = state.range(1) == 0 ? TreeForm::OnScreen : TreeForm::Actual;
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildTreeNodes(bench.alarms.alarms(), bench.alarms.tweak(),
                                                bench.alarms.now(), form, locale));
    }
    state.SetLabel(form == TreeForm::OnScreen ? "on-screen" : "actual time");
}
BENCHMARK(bmBuildTreeNodes)->Args({Memory, 0})->Args({Memory, 1})->Unit(benchmark::kMillisecond);

// What the running program answers to "dorvane --list --json": the whole
// table as the JSON text scripts read.
void bmListAlarmsJson(benchmark::State& state) {
    BenchWorld bench(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AlarmRequests(bench.alarms).listJson());
    }
}
BENCHMARK(bmListAlarmsJson)->Arg(Memory)->Unit(benchmark::kMillisecond);

// The heartbeat's catch-up check, which runs every second for the rest of a
// minute whose due check was missed (the first minute after start-up).
void bmMarkOverdue(benchmark::State& state) {
    BenchWorld bench(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.alarms.markOverdue());
    }
}
BENCHMARK(bmMarkOverdue)->Arg(Memory)->Unit(benchmark::kMicrosecond);

// "Five minutes" from the alarm menu on the middle alarm: the move, the
// settling and the save of the whole table it costs.
void bmDeferAlarm(benchmark::State& state) {
    BenchWorld bench(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.alarms.defer(kFullTable / 2, 5, 0).isDone());
    }
    bench.reportSaves();
}
BENCHMARK(bmDeferAlarm)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

// An hourly alarm missed for a whole year: AutoDefer walks it forward 8761
// hours to the first one still to come.
void bmAutoDeferHourlyMissedYear(benchmark::State& state) {
    BenchWorld bench(state);
    bench.clock.set(2025, 3, 5, 10, 30);
    const int index = kFullTable / 2;
    for (auto _ : state) {
        state.PauseTiming();
        bench.change(index, [](AlarmRecord& missed) {
            missed.trigger = {2024, 3, 5, 10, 0};
            missed.display = missed.trigger;
            missed.tweak = false;
            missed.repeat = Repeat::Hourly;
        });
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.alarms.advanceRepeat(index).isDone());
    }
    const AlarmRecord& advanced = bench.alarms.alarm(index);
    if (advanced.trigger != AlarmTime{2025, 3, 5, 11, 0}) {
        state.SkipWithError("the alarm did not land on the next hour to come");
    }
    bench.reportSaves();
}
BENCHMARK(bmAutoDeferHourlyMissedYear)->Arg(Memory)->Arg(Ini)->Unit(benchmark::kMillisecond);

// A machine wake-up that costs nothing, so the case shows the choice alone.
class NoMachine final : public MachineWakeUp {
public:
    void arm(qint64 secondsSinceEpoch) override { benchmark::DoNotOptimize(secondsSinceEpoch); }
    void disarm() override {}
    QString unavailableReason() override { return {}; }
};

// The wake-up for important alarms, recomputed after every change: one alarm
// moved (so the earliest changes each time) and the machine armed again.
void bmRearmImportantWakeUp(benchmark::State& state) {
    BenchWorld bench(state);
    NoMachine machine;
    AlarmTable table = bench.alarms.alarms();
    AlarmRecord& moved = table.at(kFullTable / 2);
    moved.important = true;
    moved.triggered = false;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    int step = 0;
    std::optional<qint64> moment;
    for (auto _ : state) {
        moved.trigger = {2026, 1, 1 + step % 28, 0, 0};
        step = (step + 1) % 28;
        moment = importantWakeUpMoment(table, bench.alarms.now(), zone);
        if (moment) {
            machine.arm(*moment);
        }
    }
    if (!moment) {
        state.SkipWithError("no wake-up was armed");
    }
}
BENCHMARK(bmRearmImportantWakeUp)->Arg(Memory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorvane::bench
