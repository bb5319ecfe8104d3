// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

namespace dorvane {

// Reads the wall clock every second, so it keeps the local offset from UTC
// for the rest of the minute instead of asking the time-zone database (a
// file check) on every read. Offsets only ever change on a minute boundary.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;

private:
    mutable qint64 offsetMinute_ = -1;  // the UTC minute the offset was read in
    mutable int offsetSeconds_ = 0;
};

}  // namespace dorvane
