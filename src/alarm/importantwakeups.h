// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

#include "alarm/alarmworld.h"
#include "platform/machinewakeup.h"

namespace dorvane {

inline const QString kWakeForImportantKey = QStringLiteral("WakeForImportant");

// The machine is woken this long before an important alarm's minute, so it
// is up and ticking when the minute begins.
inline constexpr qint64 kWakeLeadSeconds = 60;

// "WakeForImportant" in [Settings]; on unless it says otherwise.
bool wakeForImportantEnabled(const SettingsStore& settings);

// When to wake the machine for the earliest important alarm still to come
// (trigger times are local clock times in zone), in seconds since the epoch;
// nothing when no important alarm is pending. Ordinary, expired and
// already-triggered alarms never count.
std::optional<qint64> importantWakeUpMoment(const AlarmWorld& world, const QTimeZone& zone);

// Keeps the machine's one wake-up on the earliest important alarm: rearm()
// runs at start-up and after every change of the table.
class ImportantWakeUps {
public:
    // tellUser shows a notice; it is called at most once per run, when an
    // important alarm is pending and the machine cannot be woken.
    ImportantWakeUps(AlarmWorld& world, MachineWakeUp& machine,
                     std::function<void(const QString&)> tellUser,
                     const QTimeZone& zone = QTimeZone::systemTimeZone());

    // Arms only when the moment changed, unless force (before a suspend).
    void rearm(bool force = false);
    bool enabled() const { return enabled_; }
    // Stores the setting and rearms; false (with the store's error in error)
    // when the setting could not be saved.
    bool setEnabled(bool enabled, QString* error = nullptr);
    // The moment armed last, if any.
    std::optional<qint64> armedMoment() const { return armed_; }

private:
    void warnOnce();

    AlarmWorld& world_;
    MachineWakeUp& machine_;
    std::function<void(const QString&)> tellUser_;
    QTimeZone zone_;
    // Read once: rearm() runs every minute, and asking the store would read
    // the settings file again each time.
    bool enabled_;
    std::optional<qint64> armed_;
    bool warned_ = false;
};

// What the notice says when the machine cannot be woken.
QString cannotWakeNotice(const QString& reason);

}  // namespace dorvane
