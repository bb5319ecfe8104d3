// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

class QObject;

namespace dorvane {

// Whether the machine runs off mains power, as far as the system can tell.
enum class LineStatus { Offline, Online, Unknown };

// What the battery monitor needs of one power-status query.
struct PowerStatus {
    LineStatus line = LineStatus::Unknown;
    // No system battery at all (a wireless mouse's battery does not count).
    bool noBattery = true;
    // Charge in percent, 0 to 100; -1 when the battery gives no estimate
    // (or its reading failed).
    int percent = -1;
};

// One charge reading from the system's own record of the past.
struct PastPowerReading {
    qint64 secondsSinceEpoch = 0;
    double percent = 0;
    bool onMains = false;
};

// Called with the recorded readings, oldest first.
using PowerHistoryHandler = std::function<void(const std::vector<PastPowerReading>&)>;

class PowerSource {
public:
    virtual ~PowerSource() = default;
    // Never blocks: what the source knows now.
    virtual PowerStatus query() const = 0;
    // Asks for the readings of the last `seconds`. The handler runs later
    // from the event loop, at most once, and never after `context` is gone;
    // a source that keeps no record never calls it.
    virtual void requestHistory(qint64 seconds, QObject* context,
                                const PowerHistoryHandler& handler) const {
        Q_UNUSED(seconds)
        Q_UNUSED(context)
        Q_UNUSED(handler)
    }
};

}  // namespace dorvane
