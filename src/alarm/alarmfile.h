// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "alarm/alarmrecord.h"
#include "storage/settingsstore.h"

namespace dorvane {

inline const QString kAlarmsSection = QStringLiteral("Alarms");
// An alarm's sound keys, after its prefix; stored only when not the default.
inline const QString kSoundKey = QStringLiteral("Sound");
inline const QString kRingKey = QStringLiteral("Ring");
inline const QString kVolumeKey = QStringLiteral("Volume");
inline const QString kFadeKey = QStringLiteral("Fade");
// The days of the week a daily alarm keeps to ("mon,tue,wed,thu,fri"); stored
// only for an alarm that leaves days out.
inline const QString kDaysKey = QStringLiteral("Days");
// A timer's second (1 to 59), after its prefix; stored for timers only.
inline const QString kSecondKey = QStringLiteral("Second");
// How long an alarm that rings until answered rings, in [Settings].
inline const QString kRingLimitKey = QStringLiteral("RingLimitMinutes");

// What was read from the file: the alarms as stored, unchecked, and what
// the user must be told about the file itself.
struct LoadedAlarms {
    AlarmTable table;
    QStringList notices;
};

// The alarm table's keys in the settings file.
class AlarmFile {
public:
    explicit AlarmFile(SettingsStore& settings);

    // Writes the whole table in one commit; the store's reason on failure.
    QString save(const AlarmTable& table);
    LoadedAlarms load() const;

private:
    SettingsStore& settings_;
};

// "Alarm 001 " ... "Alarm 999 "; wider indexes keep all their digits so no
// two alarms ever share a key.
QString alarmKeyPrefix(int index);
// YYYY/MM/DD-HH:MM
QString formatStoredTime(const AlarmTime& time);
QString formatOptions(const AlarmRecord& alarm);

// Whether a stored sound may be used: a theme sound's name or an absolute path.
bool storedSoundUsable(const QString& sound);
// "RingLimitMinutes", or its default when missing or out of bounds.
int ringLimitMinutes(const SettingsStore& settings);

// The first field of a stored alarm that no calendar has, as the user is
// told it; empty when both times are whole.
QString storedTimeFault(int index, const AlarmTime& trigger, const AlarmTime& display);
// A repaired alarm's box: the fault, the advice and the alarm's message.
QString repairNotice(const QString& firstLine, const AlarmRecord& alarm);

}  // namespace dorvane
