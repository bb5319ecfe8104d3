// SPDX-License-Identifier: GPL-3.0-or-later
#include "battery/batterylog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/civildays.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Gap entries that one reading may write: with the reading they fill the
// whole log.
constexpr qint64 kMostGaps = BatteryLog::kLogEntries - 1;
constexpr double kSecondsPerDay = 86'400.0;

double dateOf(const LocalTime& t) {
    const qint64 days = daysFromCivil({t.year, t.month, t.day});
    return static_cast<double>(days) + (t.hour * 3600 + t.minute * 60 + t.second) / kSecondsPerDay;
}

// Minutes on a scale that runs with real time: the wall clock's fields
// jump back and forth (summer time, a clock set by hand), real time does
// not, so a suspend shows as the minutes it lasted and a clock set back as
// no time at all.
qint64 realMinute(const LocalTime& t) {
    const QDateTime local(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    const qint64 seconds = local.toSecsSinceEpoch();
    return seconds / 60 - (seconds % 60 < 0 ? 1 : 0);
}

qint64 minuteOf(const PastPowerReading& reading) {
    const qint64 seconds = reading.secondsSinceEpoch;
    return seconds / 60 - (seconds % 60 < 0 ? 1 : 0);
}

// The log's date of the start of a real-time minute, in local time.
double dateAtMinute(qint64 minute) {
    return dateOf(LocalTime::fromDateTime(QDateTime::fromSecsSinceEpoch(minute * 60)));
}

// The readings a charge can be drawn from, oldest first: a percent out of
// range or not a number says nothing.
std::vector<PastPowerReading> usableReadings(const std::vector<PastPowerReading>& readings) {
    std::vector<PastPowerReading> usable;
    std::copy_if(readings.cbegin(), readings.cend(), std::back_inserter(usable),
                 [](const PastPowerReading& r) { return r.percent >= 0 && r.percent <= 100; });
    std::stable_sort(usable.begin(), usable.end(), [](const auto& a, const auto& b) {
        return a.secondsSinceEpoch < b.secondsSinceEpoch;
    });
    return usable;
}

QString readingText(int i, const BatterySample& sample) {
    QString text;
    if (i == 1) {
        text = QCoreApplication::translate("BatteryReading", "This is the current reading. ");
    } else if (i == 2) {
        text = QCoreApplication::translate("BatteryReading", "This was 1 minute ago. ");
    } else {
        const int minutes = i - 1;  // a plain name: lupdate reads no expression here
        text = QCoreApplication::translate("BatteryReading", "This was %n minutes ago. ", nullptr,
                                           minutes);
    }
    if (sample.charge == BatteryLog::kGapCharge) {
        return text + QCoreApplication::translate("BatteryReading",
                                                  "Battery status not recorded at this time.");
    }
    return text + (sample.onMains ? QCoreApplication::translate("BatteryReading",
                                                                "Battery charge is at %1%, running "
                                                                "off mains power.")
                                  : QCoreApplication::translate("BatteryReading",
                                                                "Battery charge is at %1%, running "
                                                                "off battery power."))
                      .arg(sample.charge);
}

}  // namespace

BatteryLog::BatteryLog(const PowerSource& power, const Clock& clock, Dialogs& dialogs)
    : power_(power), clock_(clock), dialogs_(dialogs) {}

void BatteryLog::startBatteryLog() {
    batteryState_ = BatteryState::Usable;
    log_.fill(BatterySample{});
    sampleCount_ = 0;
    nextMinute_.reset();
    filledEntries_ = 0;
}

bool BatteryLog::sampleBattery() {
    const PowerStatus status = power_.query();
    if (status.noBattery) {
        batteryState_ = BatteryState::NoBattery;
        return false;
    }
    if (status.percent < 0) {
        batteryState_ = BatteryState::NoEstimate;
        return false;
    }
    batteryState_ = BatteryState::Usable;
    logReading(clock_.now(), status);
    return true;
}

// The minutes between the expected one and now had no reading: each gets a
// gap entry, older entries move down past them and the reading, and the
// next reading is expected a minute from now. A call at or before the
// expected minute (a second call in one minute, the clock set back) has
// nothing to fill.
void BatteryLog::logReading(const LocalTime& now, const PowerStatus& status) {
    const qint64 minute = realMinute(now);
    const qint64 missed = nextMinute_ ? std::clamp(minute - *nextMinute_, qint64{0}, kMostGaps) : 0;
    const auto moved = static_cast<std::ptrdiff_t>(missed + 1);
    std::copy_backward(log_.begin(), log_.end() - moved, log_.end());
    std::fill(log_.begin() + 1, log_.begin() + moved,
              BatterySample{.when = 0, .charge = kGapCharge, .onMains = false});
    log_.front() = {.when = dateOf(now),
                    .charge = static_cast<qint16>(status.percent),
                    .onMains = status.line != LineStatus::Offline};
    sampleCount_ = std::min(sampleCount_ + 1, kLogEntries);
    filledEntries_ = static_cast<int>(std::min<qint64>(filledEntries_ + moved, kLogEntries));
    nextMinute_ = minute + 1;
}

void BatteryLog::fillFromHistory(const std::vector<PastPowerReading>& readings) {
    const std::vector<PastPowerReading> usable = usableReadings(readings);
    if (usable.empty() || filledEntries_ >= kLogEntries) {
        return;
    }
    const qint64 nowMinute = realMinute(clock_.now());
    if (!nextMinute_) {
        // The record ends with the current minute; the first reading is
        // expected in the next one, as after a reading now.
        nextMinute_ = nowMinute + 1;
    }
    const qint64 newestMinute = *nextMinute_ - 1;
    // Walk from the oldest entry to entry 1, the readings alongside.
    auto next = usable.cbegin();
    std::optional<PastPowerReading> held;
    int oldestReading = 0;
    for (int i = kLogEntries; i > filledEntries_; --i) {
        const qint64 minute = newestMinute - (i - 1);
        while (next != usable.cend() && minuteOf(*next) <= minute) {
            held = *next++;
        }
        BatterySample& entry = log_.at(static_cast<size_t>(i - 1));
        if (held && minute - minuteOf(*held) < kHistoryHoldMinutes) {
            entry = {.when = dateAtMinute(minute),
                     .charge = static_cast<qint16>(std::lround(held->percent)),
                     .onMains = held->onMains};
            oldestReading = std::max(oldestReading, i);
        } else {
            entry = {.when = 0, .charge = kGapCharge, .onMains = false};
        }
    }
    sampleCount_ = std::max(sampleCount_, oldestReading);
    filledEntries_ = kLogEntries;
}

bool BatteryLog::canShowBattery() const {
    QString refusal;
    if (batteryState_ == BatteryState::NoBattery) {
        refusal = QCoreApplication::translate(
            "BatteryLog", "This machine does not appear to have a battery pack installed...");
    } else if (batteryState_ == BatteryState::NoEstimate) {
        refusal = QCoreApplication::translate(
            "BatteryLog",
            "Your battery pack does not appear to provide power/charge estimates, so this "
            "facility cannot be used...");
    } else if (sampleCount_ == 0) {
        refusal =
            QCoreApplication::translate("BatteryLog", "No statistics have been logged as yet...");
    }
    if (refusal.isEmpty()) {
        return true;
    }
    dialogs_.show({.text = refusal, .icon = MessageIcon::Exclamation});
    return false;
}

QString showBatteryReading(const BatteryLog& batteryLog, double x, double y) {
    if (x < 405 || x > 8135 || y < 40 || y > 4460) {
        return {};
    }
    // The divisor is not the dot spacing of 32: the entry named drifts up to
    // about one place from the dot under the pointer, as it always has.
    // Halves round to the even neighbour.
    const double place = std::nearbyint(239.3 - (x - 405) / 32.2);
    const int i = static_cast<int>(std::clamp(place, 1.0, double{BatteryLog::kLogEntries}));
    if (i > batteryLog.sampleCount()) {
        return {};
    }
    return readingText(i, batteryLog.entry(i));
}

QString longestBatteryReading() {
    return readingText(BatteryLog::kLogEntries / 2 + 1,
                       {.when = 1, .charge = 100, .onMains = false});
}

}  // namespace dorvane
