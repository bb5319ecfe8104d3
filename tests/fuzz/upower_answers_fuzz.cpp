// SPDX-License-Identifier: GPL-3.0-or-later
// UPower's answers built from arbitrary bytes: the display device's
// properties, the daemon's OnBattery, and the charge histories of a few
// batteries, read as the battery monitor reads them and filled into its log.

#include <fuzzer/FuzzedDataProvider.h>

#include <QDateTime>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <vector>

#include "battery/batterylog.h"
#include "platform/linux/upowerreadings.h"

using namespace Qt::Literals::StringLiterals;
using namespace dorvane;

namespace {

// Each call answers the same instant, 1709625600 seconds since the epoch, so the history points
// placed just before it land in the log's window.
class StillClock final : public Clock {
public:
    LocalTime now() const override {
        return LocalTime::fromDateTime(QDateTime::fromSecsSinceEpoch(1709625600));
    }
};

// Every box is answered with a default-constructed answer.
class SilentDialogs final : public Dialogs {
public:
    MessageAnswer show(const MessageBox&) override { return {}; }
};

// Reports a default-constructed status; this test only exercises the history filled into the log.
class NoPower final : public PowerSource {
public:
    PowerStatus query() const override { return {}; }
};

// A property as a D-Bus answer may carry it: any of the types seen there.
QVariant anyValue(FuzzedDataProvider& data) {
    // Five cases pick the value's type; the default case makes a string of up to 16 characters.
    switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return data.ConsumeBool();
        case 1:
            return data.ConsumeFloatingPoint<double>();
        case 2:
            return data.ConsumeIntegral<quint32>();
        case 3:
            return data.ConsumeIntegral<qint64>();
        default:
            return QString::fromStdString(data.ConsumeRandomLengthString(16));
    }
}

QVariantMap device(FuzzedDataProvider& data) {
    // The six names match the index range 0 to 5 drawn below.
    static const QString kNames[] = {u"IsPresent"_s,   u"Percentage"_s, u"State"_s,
                                     u"PowerSupply"_s, u"Type"_s,       u"EnergyFull"_s};
    QVariantMap properties;
    // Up to eight insertions, but a repeated name replaces the earlier value, so a map holds at
    // most six properties.
    for (int n = data.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        properties.insert(kNames[data.ConsumeIntegralInRange(0, 5)], anyValue(data));
    }
    return properties;
}

std::vector<UPowerHistoryPoint> points(FuzzedDataProvider& data) {
    std::vector<UPowerHistoryPoint> history;
    // Stops early once the input runs out, so a short input yields a short or empty history.
    for (int n = data.ConsumeIntegralInRange(0, 300); n > 0 && data.remaining_bytes() > 0; --n) {
        // Mostly near the clock, so that the log is reached.
        const quint32 time = data.ConsumeBool() ? data.ConsumeIntegral<quint32>()
                                                : 1709625600 - data.ConsumeIntegral<quint16>();
        // Either any double the provider makes or a whole percentage from 0 to 100.
        const double value = data.ConsumeBool() ? data.ConsumeFloatingPoint<double>()
                                                : data.ConsumeIntegralInRange(0, 100);
        history.push_back({.time = time, .value = value, .state = data.ConsumeIntegral<quint32>()});
    }
    return history;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QVariantMap display = device(data);
    std::optional<bool> onBattery;
    // OnBattery stays nullopt when the first flag is false, the same as the daemon giving no
    // answer.
    if (data.ConsumeBool()) {
        onBattery = data.ConsumeBool();
    }
    const PowerStatus status = statusFromDisplayDevice(display, onBattery);
    // The sampler's rule: a percentage from -1 to 100, and exactly -1 when there is no battery.
    if (status.percent < -1 || status.percent > 100 || (status.noBattery && status.percent != -1)) {
        __builtin_trap();
    }

    std::vector<BatteryHistory> batteries;
    // Points are drawn only for batteries that isSystemBattery accepts, so which bytes become
    // histories depends on that check.
    for (int n = data.ConsumeIntegralInRange(0, 3); n > 0; --n) {
        const QVariantMap battery = device(data);
        if (isSystemBattery(battery)) {
            // A missing or non-numeric EnergyFull converts to 0.
            batteries.push_back({.energyFull = battery.value(u"EnergyFull"_s).toDouble(),
                                 .readings = readingsFromHistory(points(data))});
        }
    }
    // With no accepted battery, one history is read directly instead of combining several.
    const std::vector<PastPowerReading> readings =
        batteries.empty() ? readingsFromHistory(points(data)) : combineBatteryHistories(batteries);

    const NoPower power;
    const StillClock clock;
    SilentDialogs dialogs;
    BatteryLog log(power, clock, dialogs);
    log.startBatteryLog();
    log.fillFromHistory(readings);
    // Entries are numbered from 1; each holds the gap marker or a charge from 0 to 100.
    for (int i = 1; i <= BatteryLog::kLogEntries; ++i) {
        const qint16 charge = log.entry(i).charge;
        if (charge != BatteryLog::kGapCharge && (charge < 0 || charge > 100)) {
            __builtin_trap();
        }
    }
    // The sample count can never exceed the number of log entries.
    if (log.sampleCount() < 0 || log.sampleCount() > BatteryLog::kLogEntries) {
        __builtin_trap();
    }
    return 0;
}
