// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/importantwakeups.h"

#include <QCoreApplication>
#include <QDateTime>
#include <utility>

#include "alarm/alarmclock.h"
#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Reads the fields as a wall-clock moment in zone; -1 when QDateTime rejects them.
qint64 secondsSinceEpoch(const AlarmTime& t, int second, const QTimeZone& zone) {
    const QDateTime moment(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, second), zone);
    return moment.isValid() ? moment.toSecsSinceEpoch() : -1;
}

}  // namespace

bool wakeForImportantEnabled(const SettingsStore& settings) {
    // A missing key reads as "True", so the wake-up is on by default.
    return settingToBool(settings.get(kSettingsSection, kWakeForImportantKey, u"True"_s));
}

std::optional<qint64> importantWakeUpMoment(const AlarmTable& alarms, const LocalTime& now,
                                            const QTimeZone& zone) {
    const AlarmTime thisMinute = AlarmTime::fromClock(now);
    // Compared field by field first: only the winner needs the time zone.
    const AlarmRecord* earliest = nullptr;
    for (const AlarmRecord& alarm : alarms) {
        // Strictly later than this minute, so an alarm whose time has come is left out; with equal
        // triggers the first in the table wins, since the comparison is strict.
        if (alarm.important && !alarm.expired && !alarm.triggered && alarm.trigger > thisMinute &&
            (earliest == nullptr || alarm.trigger < earliest->trigger)) {
            earliest = &alarm;
        }
    }
    if (earliest == nullptr) {
        return std::nullopt;
    }
    const qint64 trigger = secondsSinceEpoch(earliest->trigger, earliest->trigger.second, zone);
    // A trigger the zone cannot place gives no wake-up rather than a wrong moment.
    if (trigger < 0) {
        return std::nullopt;
    }
    // Within the last minute before the alarm a wake-up a minute early has
    // passed already: wake for the minute itself instead.
    const qint64 nowSeconds = secondsSinceEpoch(thisMinute, now.second, zone);
    const qint64 early = trigger - kWakeLeadSeconds;
    // Trace: trigger 07:00:00 and now 06:58:30 gives 06:59:00, still ahead, so it is armed; at
    // 06:59:20 that moment has passed and 07:00:00 itself is armed.
    return early > nowSeconds ? early : trigger;
}

ImportantWakeUps::ImportantWakeUps(const AlarmClock& alarms, SettingsStore& settings,
                                   MachineWakeUp& machine, const QTimeZone& zone)
    : alarms_(alarms),
      settings_(settings),
      machine_(machine),
      zone_(zone),
      enabled_(wakeForImportantEnabled(settings)) {
    // Every change of the alarms rearms without force, so an unchanged moment never reaches the
    // machine again.
    connect(&alarms, &AlarmClock::alarmsChanged, this, [this] { rearm(); });
}

void ImportantWakeUps::rearm(bool force) {
    // Disabled gives no moment, which disarms the machine below when something was armed.
    const std::optional<qint64> moment =
        enabled() ? importantWakeUpMoment(alarms_.alarms(), alarms_.now(), zone_) : std::nullopt;
    // Tested before the equality check, so the warning comes with the first pending important
    // alarm even when nothing new is armed; warnOnce keeps it to one per run.
    if (moment && !machine_.unavailableReason().isEmpty()) {
        warnOnce();
    }
    // force sends the same moment again, as before a suspend.
    if (moment == armed_ && !force) {
        return;
    }
    armed_ = moment;
    if (moment) {
        machine_.arm(*moment);
    } else {
        machine_.disarm();
    }
}

bool ImportantWakeUps::setEnabled(bool enabled, QString* error) {
    // The store returns an error text, empty on success.
    const QString failure =
        settings_.save(kSettingsSection, kWakeForImportantKey, enabled ? u"True"_s : u"False"_s);
    if (error != nullptr) {
        *error = failure;
    }
    // On failure the old value stays in effect, but rearm still runs.
    if (failure.isEmpty()) {
        enabled_ = enabled;
    }
    rearm();
    return failure.isEmpty();
}

void ImportantWakeUps::warnOnce() {
    if (warned_) {
        return;
    }
    // Never reset, so later failures stay silent for the rest of the run.
    warned_ = true;
    emit cannotWake(cannotWakeNotice(machine_.unavailableReason()));
}

QString cannotWakeNotice(const QString& reason) {
    // The lines are joined with kCrLf; the menu caption loses its '&' so the notice names the item
    // as the menu shows it.
    return QStringList{
        QCoreApplication::translate(
            "ImportantWakeUps",
            "Dorvane cannot wake this computer from suspend for important alarms:"),
        u"\t"_s + reason,
        QString(),
        QCoreApplication::translate("ImportantWakeUps",
                                    "Important alarms still ring while the computer is awake, "
                                    "and at once when it resumes."),
        QString(),
        QCoreApplication::translate(
            "ImportantWakeUps",
            "To let Dorvane wake the computer, install it from its package (which gives its "
            "helper dorvane-wake the wake-alarm capability) or run it in a session that has "
            "CAP_WAKE_ALARM (systemd 254 or later gives local sessions that capability). "
            "To stop this notice, untick \"%1\" in the tray menu.")
            .arg(
                QCoreApplication::translate("TrayMenu", "&Wake for important alarms").remove(u'&'))}
        .join(kCrLf);
}

}  // namespace dorvane
