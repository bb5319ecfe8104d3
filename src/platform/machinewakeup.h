// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace dorvane {

// Brings the machine out of suspend at a moment of the wall clock. One
// moment at a time: arming again replaces it.
class MachineWakeUp {
public:
    virtual ~MachineWakeUp() = default;

    // secondsSinceEpoch is UTC.
    virtual void arm(qint64 secondsSinceEpoch) = 0;
    virtual void disarm() = 0;
    // Empty when the machine can be woken; else why not, in words for the
    // user.
    virtual QString unavailableReason() = 0;
};

}  // namespace dorvane
