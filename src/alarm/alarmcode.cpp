/*
 * Helpers shared by the alarm code through one AlarmWorld: zero-padded number formatting and the
 * trigger-time notice, Gregorian day checks, overdue marking, deletion, the tray picture and
 * tooltip, and reading alarm numbers from list-node keys. DeleteAlarm and ChooseTrayPicture share
 * world.suspend: deletion raises it and refreshes the tray before asking, so the tray shows the
 * suspend picture for as long as the confirmation box is open. It then lowers the flag and
 * refreshes again on every path past the empty-table check.
 */
#include "alarm/alarmcode.h"

#include <array>
#include <tuple>

#include "alarm/alarmstore.h"

namespace dorvane {

QString TwoDigits(int value) {
    // Pads to at least two digits without cutting wider values: 7 gives "07", 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString FourDigits(int value) {
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

// The year is not padded, but month, day, hour and minute are: 2024, 3, 5, 9, 5 gives
// "2024/03/05,\r\nat 09:05". The suffix needs both the world's tweak switched on and the alarm's
// own flag.
QString TriggerTimeNotice(const AlarmWorld& world, const AlarmRecord& alarm, const QString& lead) {
    QString text = lead + QString::number(alarm.year) + u'/' + TwoDigits(alarm.month) + u'/' +
                   TwoDigits(alarm.day) + u',' + kCrLf + u"at "_qs + TwoDigits(alarm.hour) + u':' +
                   TwoDigits(alarm.minute);
    if (world.tweak.tweakenabled && alarm.tweak) {
        text += u" (local time)..."_qs;
    }
    return text;
}

int DaysInMonth(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            // Gregorian leap rule: 2000 gives 29, 1900 gives 28, 2024 gives 29.
            return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
        default:
            // A month outside 1 to 12 yields 0, so ValidDay refuses every day of it.
            return 0;
    }
}

bool ValidDay(int year, int month, int day) {
    return day >= 1 && day <= DaysInMonth(month, year);
}

bool TimeReached(const AlarmWorld& world, int year, int month, int day, int hour, int minute) {
    // Reads the clock on each call; MarkOverdue reads it once for the whole table instead.
    return MinuteReached(world.now(), year, month, day, hour, minute);
}

int MarkOverdue(AlarmWorld& world) {
    // One clock read for the whole table: the catch-up runs this every second
    // for a while, and a local-time read costs a system call.
    const LocalTime now = world.now();
    int count = 0;
    for (AlarmRecord& alarm : world.table) {
        // Alarms already marked triggered are counted again, so the result is every qualifying
        // alarm, not only newly marked ones.
        if (!alarm.expired &&
            MinuteReached(now, alarm.year, alarm.month, alarm.day, alarm.hour, alarm.minute)) {
            alarm.triggered = true;
            ++count;
        }
    }
    return count;
}

bool DeleteAlarm(AlarmWorld& world, int index, bool noconfirm) {
    // On an empty table only the box is shown; suspend and the tray are left untouched.
    if (world.alarmcount() == 0) {
        world.messageBox(
            {.text =
                 QStringList{
                     u"Internal error: We were called to delete an alarm, but no alarms "
                     u"have been set as yet!"_qs,
                     QString(),
                     u"This error is NOT critical."_qs,
                     u"However, I'd appreciate it (a lot) if you could let me know how you "
                     u"got this message to appear; please email me at:"_qs,
                     u"\t"_qs + world.contactaddress,
                 }
                     .join(kCrLf)});
        return false;
    }
    // Set before the refresh so that ChooseTrayPicture shows the suspend picture while the
    // question is open.
    world.suspend = true;
    RefreshTrayIcon(world, false);
    if (!noconfirm) {
        const MessageAnswer answer =
            world.messageBox({.text = u"Are you sure you wish to delete this alarm?"_qs,
                              .icon = MessageIcon::Question,
                              .buttons = MessageButtons::YesNo,
                              .defaultButton = MessageAnswer::No});
        // Any answer other than Yes, such as No or closing the box, cancels and lifts the
        // suspension.
        if (answer != MessageAnswer::Yes) {
            world.suspend = false;
            RefreshTrayIcon(world, false);
            return false;
        }
    }
    world.table.remove(index);
    const bool saved = SaveAlarms(world);
    // The suspension is lifted whatever the save returned.
    world.suspend = false;
    RefreshTrayIcon(world, false);
    return saved;
}

// Precedence: active beats everything, and an empty table shows the normal picture even while
// suspended; after that come suspend, pending, then waiting.
TrayPicture ChooseTrayPicture(const AlarmWorld& world, bool active) {
    if (active) {
        return TrayPicture::Active;
    }
    if (world.alarmcount() == 0) {
        return TrayPicture::Normal;
    }
    if (world.suspend) {
        return TrayPicture::Suspend;
    }
    if (world.pendingcount != 0) {
        return TrayPicture::Pending;
    }
    return TrayPicture::Waiting;
}

QString TrayPictureFile(TrayPicture picture) {
    // Ordered like the enum's values; at() throws for a value outside them.
    static const std::array<QString, 5> files = {u"alarm.ico"_qs, u"alarm_active.ico"_qs,
                                                 u"alarm_suspend.ico"_qs, u"alarm_pending.ico"_qs,
                                                 u"alarm_waiting.ico"_qs};
    return files.at(static_cast<size_t>(picture));
}

QString CountTooltip(int alarmcount) {
    return QString::number(alarmcount) +
           u" alarms. LEFT button for alarm list, or RIGHT for menu..."_qs;
}

void RefreshTrayIcon(AlarmWorld& world, bool active) {
    SystemTray& tray = world.platform.tray;
    tray.setIconFile(world.iconFolder + u'/' + TrayPictureFile(ChooseTrayPicture(world, active)));
    tray.setSystrayText(CountTooltip(world.alarmcount()));
    // The action is set last, after both the icon file and the text.
    tray.setTrayAction(SystemTray::Modify);
}

int AlarmIndexFromNodeId(const QString& nodeId) {
    if (!nodeId.startsWith(u"alarm_"_qs)) {
        return 0;
    }
    // "alarm_12" gives 12; a non-numeric tail such as "alarm_x" also gives 0, like a foreign key.
    return nodeId.mid(6).toInt();
}

}  // namespace dorvane
