// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/traypicture.h"

#include <QCoreApplication>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

TrayPicture chooseTrayPicture(const TrayState& state) {
    // The order of the tests is the priority. A reminder on screen beats everything, and with no
    // alarms the picture is Normal even while reminders are held. Held beats pending, and Waiting
    // is left.
    if (state.reminderOnScreen) {
        return TrayPicture::Active;
    }
    if (state.alarmCount == 0) {
        return TrayPicture::Normal;
    }
    if (state.remindersHeld) {
        return TrayPicture::Suspend;
    }
    if (state.waitingReminders != 0) {
        return TrayPicture::Pending;
    }
    return TrayPicture::Waiting;
}

QString trayPictureFile(TrayPicture picture) {
    // The entries follow the enum's declaration order, Normal to Waiting. A new enumerator needs
    // its file here, because `at()` throws for an index past the end.
    static const std::array<QString, 5> kFiles = {u"alarm.ico"_s, u"alarm_active.ico"_s,
                                                  u"alarm_suspend.ico"_s, u"alarm_pending.ico"_s,
                                                  u"alarm_waiting.ico"_s};
    return kFiles.at(static_cast<size_t>(picture));
}

QString countTooltip(int alarmCount) {
    // English says "alarms" for any number; other languages choose their form.
    return QCoreApplication::translate(
        "TrayIcon", "%n alarms. LEFT button for alarm list, or RIGHT for menu...", nullptr,
        alarmCount);
}

}  // namespace dorvane
