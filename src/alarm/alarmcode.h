#pragma once

#include <tuple>

#include "alarm/alarmworld.h"

namespace dorvane {

inline const QString kCrLf = QStringLiteral("\r\n");

// Zero-padded fields as every stored key, notice and tree node shows them.
QString TwoDigits(int value);
QString FourDigits(int value);

// lead, then the alarm's trigger date and time as "2024/03/05,\r\nat 09:05",
// then " (local time)..." when the alarm's time-zone tweak applies.
QString TriggerTimeNotice(const AlarmWorld& world, const AlarmRecord& alarm, const QString& lead);

int DaysInMonth(int month, int year);
bool ValidDay(int year, int month, int day);
// True when the given minute is now or earlier (seconds are not looked at).
bool TimeReached(const AlarmWorld& world, int year, int month, int day, int hour, int minute);
// The same against a clock reading taken once; inline, as the catch-up check
// runs it for every alarm every second for a while.
inline bool MinuteReached(const LocalTime& now, int year, int month, int day, int hour,
                          int minute) {
    return std::tie(year, month, day, hour, minute) <=
           std::tie(now.year, now.month, now.day, now.hour, now.minute);
}
// Marks every past, unexpired alarm triggered; returns how many qualify.
int MarkOverdue(AlarmWorld& world);
// Removes alarm index; true when the table was saved afterwards.
bool DeleteAlarm(AlarmWorld& world, int index, bool noconfirm);

// Sets the tray picture and the count tooltip for the present state.
void RefreshTrayIcon(AlarmWorld& world, bool active);

enum class TrayPicture { Normal, Active, Suspend, Pending, Waiting };
TrayPicture ChooseTrayPicture(const AlarmWorld& world, bool active);
QString TrayPictureFile(TrayPicture picture);
QString CountTooltip(int alarmcount);
inline const QString kAddTooltip =
    QStringLiteral("LEFT mouse button to view pending alarms, or RIGHT for a menu...");

// The alarm whose key is "alarm_<index>" in the list window; 0 for other keys.
int AlarmIndexFromNodeId(const QString& nodeId);

}  // namespace dorvane
