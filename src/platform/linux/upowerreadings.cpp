// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/upowerreadings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// UPower's device states and kinds.
constexpr quint32 kStateCharging = 1;
constexpr quint32 kStateDischarging = 2;
constexpr quint32 kStateEmpty = 3;
constexpr quint32 kStateFullyCharged = 4;
constexpr quint32 kStatePendingCharge = 5;
constexpr quint32 kStatePendingDischarge = 6;
constexpr quint32 kKindBattery = 2;

// A missing or non-numeric value, or one above 32 bits, gives nothing; without the bound,
// 0x100000002 would be truncated to 2 and read as Discharging.
std::optional<quint32> unsignedProperty(const QVariantMap& device, const QString& name) {
    const QVariant value = device.value(name);
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    if (!ok || number > 0xffffffffULL) {
        return std::nullopt;
    }
    return static_cast<quint32>(number);
}

// States that drain the battery mean offline, and charging or full mean mains; no state, or any
// other value such as 0, is Unknown.
LineStatus lineFromState(std::optional<quint32> state) {
    if (!state) {
        return LineStatus::Unknown;
    }
    switch (*state) {
        case kStateDischarging:
        case kStateEmpty:
        case kStatePendingDischarge:
            return LineStatus::Offline;
        case kStateCharging:
        case kStateFullyCharged:
        case kStatePendingCharge:
            return LineStatus::Online;
        default:
            return LineStatus::Unknown;
    }
}

bool onMainsIn(quint32 state) {
    // An unknown state counts as mains, as an unknown line status does.
    return lineFromState(state) != LineStatus::Offline;
}

}  // namespace

PowerStatus statusFromDisplayDevice(const QVariantMap& device, std::optional<bool> onBattery) {
    PowerStatus status;
    // The daemon's OnBattery, when known, decides the line; the display device's State is used
    // only without it.
    if (onBattery) {
        status.line = *onBattery ? LineStatus::Offline : LineStatus::Online;
    } else {
        status.line = lineFromState(unsignedProperty(device, u"State"_s));
    }
    // A missing IsPresent reads as false, so such a device counts as having no battery and
    // Percentage is never read.
    status.noBattery = !device.value(u"IsPresent"_s).toBool();
    if (status.noBattery) {
        return status;
    }
    bool ok = false;
    const double percent = device.value(u"Percentage"_s).toDouble(&ok);
    // A non-numeric value or one outside 0..100 leaves percent untouched; 57.5 rounds to 58, since
    // lround rounds halves away from zero.
    if (ok && percent >= 0 && percent <= 100) {
        status.percent = static_cast<int>(std::lround(percent));
    }
    return status;
}

bool isSystemBattery(const QVariantMap& device) {
    // All three must hold; a missing or out-of-range Type is nullopt and never equals the battery
    // kind.
    return device.value(u"PowerSupply"_s).toBool() && device.value(u"IsPresent"_s).toBool() &&
           unsignedProperty(device, u"Type"_s) == kKindBattery;
}

std::vector<PastPowerReading> readingsFromHistory(const std::vector<UPowerHistoryPoint>& points) {
    std::vector<PastPowerReading> readings;
    readings.reserve(points.size());
    for (const UPowerHistoryPoint& point : points) {
        // Time 0 is no moment UPower recorded.
        if (point.time != 0 && point.value >= 0 && point.value <= 100) {
            readings.push_back({.secondsSinceEpoch = point.time,
                                .percent = point.value,
                                .onMains = onMainsIn(point.state)});
        }
    }
    // Stable, so points with the same time keep the order UPower sent them in.
    std::stable_sort(readings.begin(), readings.end(), [](const auto& a, const auto& b) {
        return a.secondsSinceEpoch < b.secondsSinceEpoch;
    });
    return readings;
}

std::vector<PastPowerReading> combineBatteryHistories(
    const std::vector<BatteryHistory>& batteries) {
    if (batteries.empty()) {
        return {};
    }
    // A single battery's readings pass through unchanged, so its weight never matters.
    if (batteries.size() == 1) {
        return batteries.front().readings;
    }
    // Batteries of unknown size count alike.
    const bool weighed = std::all_of(batteries.cbegin(), batteries.cend(), [](const auto& b) {
        // One battery with EnergyFull 0, NaN or infinite switches every battery to weight 1.
        return std::isfinite(b.energyFull) && b.energyFull > 0;
    });
    // Every distinct moment from any battery becomes a sample time of the combination.
    std::vector<qint64> moments;
    for (const BatteryHistory& battery : batteries) {
        std::transform(battery.readings.cbegin(), battery.readings.cend(),
                       std::back_inserter(moments),
                       [](const PastPowerReading& r) { return r.secondsSinceEpoch; });
    }
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

    std::vector<PastPowerReading> combined;
    // next[b] is a cursor into battery b's sorted readings; since moments ascend, cursors only
    // move forward, so each reading is passed once.
    std::vector<size_t> next(batteries.size(), 0);
    for (const qint64 moment : moments) {
        double energy = 0;
        double full = 0;
        bool onMains = true;
        bool complete = true;
        for (size_t b = 0; b < batteries.size(); ++b) {
            const auto& readings = batteries[b].readings;
            while (next[b] < readings.size() && readings[next[b]].secondsSinceEpoch <= moment) {
                ++next[b];
            }
            // A battery with no reading yet makes the moment incomplete, so moments before every
            // battery has reported are skipped.
            if (next[b] == 0) {
                complete = false;
                continue;
            }
            // Each battery contributes its latest reading at or before the moment.
            const PastPowerReading& latest = readings[next[b] - 1];
            const double weight = weighed ? batteries[b].energyFull : 1.0;
            energy += latest.percent * weight;
            full += weight;
            onMains = onMains && latest.onMains;
        }
        // Example: batteries of 40 and 60 Wh at 50% and 100% give (50×40 + 100×60) / 100 = 80%, or
        // 75% unweighed; onMains holds only when every battery is on mains.
        if (complete) {
            combined.push_back(
                {.secondsSinceEpoch = moment, .percent = energy / full, .onMains = onMains});
        }
    }
    return combined;
}

}  // namespace dorvane
