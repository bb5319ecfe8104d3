// The unit conversions' share of start-up and of each keystroke: reading the
// 36-record file, and evaluating and formatting every default formula.

#include <benchmark/benchmark.h>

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

}  // namespace
