// SPDX-License-Identifier: GPL-3.0-or-later
// A large settings file at start-up: 1 MB, 10 MB and 50 MB files of three
// alarms and filler, in the two shapes met in the field: many small
// sections ("sections", as a script that stores its own data there leaves
// it) and one long value ("value"). Each case shows what one look at the
// file costs (parse), what start-up's load costs (the alarm clock's load: the check of
// the whole file, then the alarms), and what a save costs (read, change,
// write, flush), with the heap the parsed file holds.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>

#include "alarm/alarmclock.h"
#include "storage/inifile.h"
#include "support/alarmtables.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::bench {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
enum Shape { Sections = 0, Value = 1 };

QByteArray threeAlarms() {
    QByteArray text = "[Settings]\nAlarm%20count=3\n\n[Alarms]\n";
    for (int i = 1; i <= 3; ++i) {
        const QByteArray prefix = "Alarm%20" + QByteArray::number(i).rightJustified(3, '0') + "%20";
        text += prefix + "Time=2030/01/01-10:00\n" + prefix + "Disp=2030/01/01-10:00\n" + prefix +
                "Options=FFFXX!0!" + QByteArray::number(i) + "\n" + prefix + "Message=Alarm " +
                QByteArray::number(i) + "\n";
    }
    return text;
}

QByteArray settingsFile(qsizetype megabytes, Shape shape) {
    QByteArray text = threeAlarms();
    const qsizetype size = megabytes * kMegabyte;
    text.reserve(size + 64);
    if (shape == Value) {
        text += "\n[Script]\nblob=";
        text += QByteArray(size - text.size(), 'x');
        text += '\n';
        return text;
    }
    for (int i = 1; text.size() < size; ++i) {
        text += "\n[S" + QByteArray::number(i).rightJustified(7, '0') + "]\nk=v\n";
    }
    return text;
}

void label(benchmark::State& state) {
    state.SetLabel(QByteArray::number(state.range(0)) + " MB " +
                   (state.range(1) == Sections ? "sections" : "value"));
}

qint64 heapInUse() {
    return static_cast<qint64>(mallinfo2().uordblks);
}

void bmParse(benchmark::State& state) {
    const QByteArray bytes = settingsFile(state.range(0), static_cast<Shape>(state.range(1)));
    for (auto _ : state) {
        const IniFile file = IniFile::parse(bytes);
        benchmark::DoNotOptimize(file.damage().size());
    }
    // Measured outside the timed loop: counting the heap walks all of it.
    const qint64 before = heapInUse();
    const IniFile held = IniFile::parse(bytes);
    state.counters["heap_MB"] = static_cast<double>(heapInUse() - before) / kMegabyte;
    label(state);
}

// An alarm clock over the file, on the disk as the program has it.
class FileWorld {
public:
    explicit FileWorld(benchmark::State& state)
        : bytes_(settingsFile(state.range(0), static_cast<Shape>(state.range(1)))) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes_) != bytes_.size()) {
            state.SkipWithError("cannot write the settings file");
        }
        dialogs.boxOpen = [this] { return alarms.boxOpen(); };
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(u"Dorvane.ini"_s);
    QByteArray bytes_;

public:
    testsupport::FakeClock clock;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeShutdown shutdown;
    IniSettingsStore store{path_};
    AlarmClock alarms{AlarmServices{clock, store, dialogs, shutdown}};
};

void bmLoadAlarms(benchmark::State& state) {
    FileWorld w(state);
    for (auto _ : state) {
        w.alarms.load();
        benchmark::DoNotOptimize(w.alarms.count());
    }
    if (w.alarms.count() != 3 || !w.dialogs.shown.empty()) {
        state.SkipWithError("the three alarms did not load cleanly");
    }
    label(state);
}

void bmSaveAlarms(benchmark::State& state) {
    FileWorld w(state);
    w.alarms.load();
    AlarmFile file(w.store);
    for (auto _ : state) {
        if (!file.save(w.alarms.alarms()).isEmpty()) {
            state.SkipWithError("the save failed");
        }
    }
    label(state);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int megabytes : {1, 10, 50}) {
        for (const int shape : {Sections, Value}) {
            b->Args({megabytes, shape});
        }
    }
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(bmParse)->Apply(sizes);
BENCHMARK(bmLoadAlarms)->Apply(sizes);
BENCHMARK(bmSaveAlarms)->Apply(sizes);

}  // namespace
}  // namespace dorvane::bench
