// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include "alarm/reminderpresenter.h"
#include "platform/alarmsound.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

namespace dorvane {

class AlarmListWindow;
class ReminderWindow;

// Puts reminders on screen for the alarm clock: the reminder window with its
// beep or the alarm's own sound, or the plain box the "OldStyleReport"
// setting asks for, with the alarm list hidden or brought up beside it.
// The sound lasts as long as the reminder shows, and no longer.
class ReminderPresenting final : public QObject, public ReminderPresenter {
    Q_OBJECT
public:
    // alarmSound: what plays an alarm's chosen sound; none: every alarm beeps.
    ReminderPresenting(Dialogs& dialogs, Sound& sound, AlarmListWindow& alarmList,
                       AlarmSound* alarmSound = nullptr);

    ReminderAnswer present(const ReminderRequest& request) override;
    void withdraw() override;
    void silence() override;

    // The line under a reminder's message when its sound could not be played.
    static QString soundProblemLine(const QString& reason);

signals:
    // True when a reminder window opens and false when it goes.
    void showing(bool open);

private:
    // Plays the request's sound, or beeps as always; false: beeped.
    bool startSound(const ReminderRequest& request);

    Dialogs& dialogs_;
    Sound& sound_;
    AlarmListWindow& alarmList_;
    AlarmSound* alarmSound_;
    QPointer<ReminderWindow> window_;
    QString soundProblem_;  // the first fallback of the sound now playing
};

}  // namespace dorvane
