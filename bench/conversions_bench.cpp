// The unit conversions' share of start-up and of each keystroke: reading the
// 36-record file, and evaluating and formatting every default formula.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "conversions/conversionsfile.h"
#include "conversions/formula.h"
#include "platform/dialogs.h"

namespace {

using namespace dorvane;

void BM_ReadDefaultFile(benchmark::State& state) {
    const QByteArray bytes = WriteConversionsBytes(DefaultConversions());
    for (auto _ : state) {
        ConversionsReading reading = ReadConversionsBytes(bytes);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadDefaultFile);

// Start-up's step with the file in place: open, read, decode, parse.
void BM_LoadFromDataFolder(benchmark::State& state) {
    struct NoBoxes final : Dialogs {
        MessageAnswer show(const MessageBox&) override { return MessageAnswer::Ok; }
    } dialogs;
    QTemporaryDir folder;
    LoadConversions(folder.path(), dialogs);  // writes the defaults once
    for (auto _ : state) {
        ConversionTable table = LoadConversions(folder.path(), dialogs);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadFromDataFolder);

void BM_EvaluateAndFormatEveryDefault(benchmark::State& state) {
    const ConversionTable& table = DefaultConversions();
    double conversionMemory = 0;
    for (auto _ : state) {
        for (const ConversionRecord& record : table) {
            QString text =
                ResultText(EvaluateFormula(record.formula, 1234.5, conversionMemory), record.unit);
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(BM_EvaluateAndFormatEveryDefault);

}  // namespace
