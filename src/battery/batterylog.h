// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/powersource.h"

namespace dorvane {

// One minute of the battery log.
struct BatterySample {
    double when = 0;    // local days since 1970-01-01 (civil days); 0 in a gap entry
    qint16 charge = 0;  // percent; kGapCharge for a minute with no reading
    bool onMains = false;
};

enum class BatteryState { Usable = 0, NoBattery = 1, NoEstimate = 2 };

// The battery monitor's memory: a rolling log of the last 240 minutes, one
// entry per minute, newest first, kept in a fixed array so that sampling
// never allocates.
class BatteryLog {
public:
    static constexpr int kLogEntries = 240;
    static constexpr qint16 kGapCharge = -1;

    BatteryLog(const PowerSource& power, const Clock& clock, Dialogs& dialogs);

    // Empties the log; the start-up step.
    void startBatteryLog();
    // Takes one reading; the minutes missed since the last one become gap
    // entries. Returns whether a reading was logged.
    bool sampleBattery();
    // Whether the graph may open; otherwise the user has been told why.
    bool canShowBattery() const;
    // Fills the entries older than any reading taken so far from the
    // system's record of the past, so the graph need not start empty. A
    // recorded charge holds until the next record, for at most
    // kHistoryHoldMinutes (the record only notes changes); minutes with no
    // record stay gaps. Only the first call with a usable record counts.
    void fillFromHistory(const std::vector<PastPowerReading>& readings);

    static constexpr qint64 kHistoryHoldMinutes = 10;

    // Entry 1 is the newest, entry 240 the oldest.
    const BatterySample& entry(int i) const { return log_.at(static_cast<size_t>(i - 1)); }
    int sampleCount() const { return sampleCount_; }
    BatteryState batteryState() const { return batteryState_; }

private:
    void logReading(const LocalTime& now, const PowerStatus& status);

    const PowerSource& power_;
    const Clock& clock_;
    Dialogs& dialogs_;
    std::array<BatterySample, kLogEntries> log_{};
    int sampleCount_ = 0;
    BatteryState batteryState_ = BatteryState::Usable;
    // The minute (counted in real time, not by the wall clock's fields) at
    // which the next reading is expected; empty until the first reading.
    std::optional<qint64> nextMinute_;
    // Entries, from entry 1, already written by readings (gaps included)
    // or by the record of the past: the record never overwrites them.
    int filledEntries_ = 0;
};

// The info line for the pointer at (x, y) twips over the graph: which
// entry lies under it and what it recorded; empty outside the graph or
// past the logged entries.
QString showBatteryReading(const BatteryLog& batteryLog, double x, double y);

// The widest info line there is, in the user's language: two hours ago, at
// full charge, on battery power.
QString longestBatteryReading();

}  // namespace dorvane
