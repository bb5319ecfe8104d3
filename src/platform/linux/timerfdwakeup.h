// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>
#include <memory>

#include "platform/wallclockwakeup.h"

namespace dorvane {

// A timerfd on CLOCK_REALTIME with an absolute expiry: the kernel fires it
// at the moment, at once on resume when the moment passed during a suspend,
// and cancels it when the clock is set (TFD_TIMER_CANCEL_ON_SET).
class TimerFdWakeUp final : public WallClockWakeUp {
    Q_OBJECT
public:
    explicit TimerFdWakeUp(QObject* parent = nullptr);
    ~TimerFdWakeUp() override;

    void wakeAt(qint64 msecsSinceEpoch) override;
    void cancel() override;

private:
    void onReadable();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace dorvane
