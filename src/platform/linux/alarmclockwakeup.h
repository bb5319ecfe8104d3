// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <memory>

#include "platform/machinewakeup.h"

namespace dorvane {

// Wakes the machine through a timerfd on CLOCK_REALTIME_ALARM. The program
// holds one itself where its session has CAP_WAKE_ALARM; else the helper
// dorvane-wake, installed with that file capability, holds it and is told
// the moment over a pipe. Nothing is tried until the first moment is armed,
// so a table without important alarms costs nothing.
class AlarmClockWakeUp final : public MachineWakeUp {
public:
    // helperPath: the installed helper, found beside the program.
    explicit AlarmClockWakeUp(QString helperPath);
    ~AlarmClockWakeUp() override;
    AlarmClockWakeUp(const AlarmClockWakeUp&) = delete;
    AlarmClockWakeUp& operator=(const AlarmClockWakeUp&) = delete;

    void arm(qint64 secondsSinceEpoch) override;
    void disarm() override;
    QString unavailableReason() override;

    // Where the installed program keeps the helper, relative to itself.
    static QString installedHelperPath();

private:
    enum class Way { Untried, OwnTimer, Helper, None };

    void chooseWay();
    bool startHelper(const QString& ownTimerError);
    void send(const QByteArray& line);

    QString helperPath_;
    Way way_ = Way::Untried;
    int timer_ = -1;
    std::unique_ptr<QProcess> helper_;
    QString reason_;
};

}  // namespace dorvane
