// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "platform/powersource.h"

namespace dorvane {

// What UPower's answers mean to the battery monitor. Kept apart from the
// bus so that tests and the fuzz target feed it any answer at all.

// One point of a device's GetHistory answer.
struct UPowerHistoryPoint {
    quint32 time = 0;  // seconds since 1970
    double value = 0;
    quint32 state = 0;  // the device's state then
};

// One battery's record, weighted by how much energy it holds when full.
struct BatteryHistory {
    double energyFull = 0;
    std::vector<PastPowerReading> readings;
};

// The power status from the display device's properties (the combination
// of the system's batteries the desktop's own indicator shows) and the
// daemon's OnBattery, when it gave one.
PowerStatus statusFromDisplayDevice(const QVariantMap& device, std::optional<bool> onBattery);

// Whether a device's properties describe a battery that powers the machine
// (not a mouse's or a phone's).
bool isSystemBattery(const QVariantMap& device);

// A history answer as readings, oldest first.
std::vector<PastPowerReading> readingsFromHistory(const std::vector<UPowerHistoryPoint>& points);

// Several batteries' records as one: at each recorded moment the charge of
// all of them together, once every battery has a reading; on mains while
// none discharges.
std::vector<PastPowerReading> combineBatteryHistories(const std::vector<BatteryHistory>& batteries);

}  // namespace dorvane
