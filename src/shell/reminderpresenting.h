// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include "alarm/reminderpresenter.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

namespace dorvane {

class AlarmListWindow;
class ReminderWindow;

// Puts reminders on screen for the alarm clock: the reminder window with its
// beep, or the plain box the "OldStyleReport" setting asks for, with the
// alarm list hidden or brought up beside it.
class ReminderPresenting final : public QObject, public ReminderPresenter {
    Q_OBJECT
public:
    ReminderPresenting(Dialogs& dialogs, Sound& sound, AlarmListWindow& alarmList);

    ReminderAnswer present(const ReminderRequest& request) override;
    void withdraw() override;

signals:
    // True when a reminder window opens and false when it goes.
    void showing(bool open);

private:
    Dialogs& dialogs_;
    Sound& sound_;
    AlarmListWindow& alarmList_;
    QPointer<ReminderWindow> window_;
};

}  // namespace dorvane
