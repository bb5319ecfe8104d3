// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/powersource.h"

namespace dorvane {

// The power-supply folder as one pass sees it: supplies by name, each with
// attributes that are short texts. The kernel's folder in the program; the
// fuzz target keeps one in memory.
class PowerSupplyFolder {
public:
    virtual ~PowerSupplyFolder() = default;
    virtual std::vector<std::string> supplies() const = 0;
    // Whether the supply has the attribute at all, readable or not.
    virtual bool has(const char* supply, const char* name) const = 0;
    // Up to limit bytes of the attribute; nullopt when it is missing,
    // unreadable or not a plain file.
    virtual std::optional<std::string> read(const char* supply, const char* name,
                                            size_t limit) const = 0;
};

// One pass over a power-supply folder.
PowerStatus surveyPowerSupplies(const PowerSupplyFolder& folder);

// The power status from the kernel's power-supply class folder: one small
// file per attribute under one folder per supply. The folder is injected so
// that tests read fixture trees shaped like real machines.
class SysfsPowerSource final : public PowerSource {
public:
    static QString defaultRoot() { return QStringLiteral("/sys/class/power_supply"); }

    explicit SysfsPowerSource(const QString& root = defaultRoot());

    // One pass over the folder. A supply whose files vanish or hold junk
    // while it is read (a battery being pulled out) makes a failed reading,
    // never an error.
    PowerStatus query() const override;

private:
    QByteArray root_;
};

}  // namespace dorvane
