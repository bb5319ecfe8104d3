// SPDX-License-Identifier: GPL-3.0-or-later
// The unit conversions' share of start-up and of each keystroke: reading the
// 36-record file, and evaluating and formatting every default formula. The
// worst a file may cost: loading the largest conv.dat that is still read
// (8 MB, one formula filling it), and evaluating that formula, as each
// keystroke does.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "conversions/conversionsfile.h"
#include "conversions/formula.h"
#include "platform/dialogs.h"

namespace {

using namespace dorvane;

void bmReadDefaultFile(benchmark::State& state) {
    const QByteArray bytes = writeConversionsBytes(defaultConversions());
    for (auto _ : state) {
        ConversionsReading reading = readConversionsBytes(bytes);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(bmReadDefaultFile);

// Start-up's step with the file in place: open, read, decode, parse.
void bmLoadFromDataFolder(benchmark::State& state) {
    struct NoBoxes final : Dialogs {
        MessageAnswer show(const MessageBox&) override { return MessageAnswer::Ok; }
    } dialogs;
    QTemporaryDir folder;
    loadConversions(folder.path(), dialogs);  // writes the defaults once
    for (auto _ : state) {
        ConversionTable table = loadConversions(folder.path(), dialogs);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(bmLoadFromDataFolder);

void bmEvaluateAndFormatEveryDefault(benchmark::State& state) {
    const ConversionTable& table = defaultConversions();
    double conversionMemory = 0;
    for (auto _ : state) {
        for (const ConversionRecord& record : table) {
            QString text =
                resultText(evaluateFormula(record.formula, 1234.5, conversionMemory), record.unit);
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(bmEvaluateAndFormatEveryDefault);

// One record whose formula fills the file up to the largest size read.
QByteArray largestFile() {
    const QByteArray head = "\"conv-1a\",1,254\r\n1,\"Big\",\" x\",\"#";
    QByteArray formula;
    while (head.size() + formula.size() + 8 < kMaxConversionsFileBytes) {
        formula += "*1.0001+";
    }
    return head + formula + "1\"\r\n";
}

void bmLoadLargestFileRead(benchmark::State& state) {
    struct NoBoxes final : Dialogs {
        MessageAnswer show(const MessageBox&) override { return MessageAnswer::Ok; }
    } dialogs;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("conv.dat")));
    file.open(QIODevice::WriteOnly);
    file.write(largestFile());
    file.close();
    for (auto _ : state) {
        ConversionTable table = loadConversions(folder.path(), dialogs);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(bmLoadLargestFileRead)->Unit(benchmark::kMillisecond);

void bmKeystrokeOnTheLargestFormula(benchmark::State& state) {
    const ConversionTable table = readConversionsBytes(largestFile()).table;
    double conversionMemory = 0;
    for (auto _ : state) {
        QString text =
            resultText(evaluateFormula(table[0].formula, 1234.5, conversionMemory), table[0].unit);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(bmKeystrokeOnTheLargestFormula)->Unit(benchmark::kMillisecond);

}  // namespace
