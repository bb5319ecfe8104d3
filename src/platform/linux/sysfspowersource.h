#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/powersource.h"

namespace dorvane {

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
