#pragma once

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

class PowerSource {
public:
    virtual ~PowerSource() = default;
    virtual PowerStatus query() const = 0;
};

}  // namespace dorvane
