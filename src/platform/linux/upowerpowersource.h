// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <memory>

#include "platform/powersource.h"

namespace dorvane {

class UPowerLink;

// The power status as the desktop's own battery indicator sees it: UPower's
// display device on the system bus (the system's batteries combined,
// peripherals' batteries left out), kept up to date by its change signals
// and a refresh at every query. Every call is asynchronous, so a query never
// waits for the bus; while UPower is absent, or has not answered within a
// short time, the fallback (the kernel's power-supply folder) is read
// instead.
class UPowerPowerSource final : public PowerSource {
public:
    UPowerPowerSource(const PowerSource& fallback, const QDBusConnection& bus);
    ~UPowerPowerSource() override;
    UPowerPowerSource(const UPowerPowerSource&) = delete;
    UPowerPowerSource& operator=(const UPowerPowerSource&) = delete;

    PowerStatus query() const override;
    // The display device's charge history; where UPower keeps none for it,
    // the system batteries' histories combined.
    void requestHistory(qint64 seconds, QObject* context,
                        const PowerHistoryHandler& handler) const override;
    // Whether a query now would be answered from UPower.
    bool answering() const;
    // Whether the refresh a query started still waits for its answers.
    bool refreshing() const;

private:
    const PowerSource& fallback_;
    std::unique_ptr<UPowerLink> link_;
};

}  // namespace dorvane
