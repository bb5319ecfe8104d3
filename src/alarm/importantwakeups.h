// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <optional>

#include "alarm/alarmrecord.h"
#include "platform/clock.h"
#include "platform/machinewakeup.h"
#include "storage/settingsstore.h"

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
std::optional<qint64> importantWakeUpMoment(const AlarmTable& alarms, const LocalTime& now,
                                            const QTimeZone& zone);

class AlarmClock;

// Keeps the machine's one wake-up on the earliest important alarm: it
// rearms at every change of the alarms, and rearm() runs at start-up, every
// minute and before a suspend.
class ImportantWakeUps final : public QObject {
    Q_OBJECT
public:
    ImportantWakeUps(const AlarmClock& alarms, SettingsStore& settings, MachineWakeUp& machine,
                     const QTimeZone& zone = QTimeZone::systemTimeZone());

    // Arms only when the moment changed, unless force (before a suspend).
    void rearm(bool force = false);
    bool enabled() const { return enabled_; }
    // Stores the setting and rearms; false (with the store's error in error)
    // when the setting could not be saved.
    bool setEnabled(bool enabled, QString* error = nullptr);
    // The moment armed last, if any.
    std::optional<qint64> armedMoment() const { return armed_; }

signals:
    // At most once per run, when an important alarm is pending and the
    // machine cannot be woken: the notice for the user.
    void cannotWake(const QString& notice);

private:
    void warnOnce();

    const AlarmClock& alarms_;
    SettingsStore& settings_;
    MachineWakeUp& machine_;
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
