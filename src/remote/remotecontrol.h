// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "alarm/alarmclock.h"
#include "remote/alarmrequests.h"

namespace dorvane {

class Utility;

// What the running program lends to requests from outside: the windows the
// tray menu opens, and its end.
struct RemoteHooks {
    std::function<void()> showAlarmList;
    std::function<void()> editNewAlarm;
    std::function<void()> quit;
};

// The running program's answers to scripts and other programs, carried out
// as the tray menu and the windows carry them out. While the user must first
// answer one of the program's boxes or a reminder, what would change
// anything is refused rather than opening a second box.
class RemoteControl {
public:
    RemoteControl(AlarmClock& clock, const std::vector<std::unique_ptr<Utility>>& utilities,
                  RemoteHooks hooks);

    RequestReply add(const NewAlarmRequest& request);
    QVariantList list() const;
    QByteArray listJson() const;
    RequestReply describe(int number) const;
    RequestReply remove(int number);
    RequestReply defer(int number, const QString& deferral);
    RequestReply skip(int number);
    RequestReply addTimer(const TimerRequest& request);
    // "accept", "snooze" or "delete", as the reminder window's buttons.
    RequestReply answerReminder(const QString& answer);
    // "alarm-list", "new-alarm", or a utility by its menu caption
    // ("number-conversions").
    RequestReply open(const QString& window);
    RequestReply quit();

    // The alarm clock whose changes the service announces.
    const AlarmClock& clock() const { return clock_; }

    // Windows open() knows, in the tray menu's order.
    QStringList windowNames() const;

private:
    bool waitingForUser() const;
    RequestReply busyReply() const;

    AlarmClock& clock_;
    AlarmRequests requests_;
    const std::vector<std::unique_ptr<Utility>>& utilities_;
    RemoteHooks hooks_;
};

}  // namespace dorvane
