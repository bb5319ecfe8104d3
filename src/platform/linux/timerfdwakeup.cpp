// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/timerfdwakeup.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace dorvane {

namespace {

// Splits milliseconds into seconds and nanoseconds, so 5123 ms gives 5 s and 123,000,000 ns;
// it_interval stays zero, so the timer fires once.
itimerspec absoluteExpiry(qint64 msecsSinceEpoch) {
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(msecsSinceEpoch / 1000);
    expiry.it_value.tv_nsec = static_cast<long>(msecsSinceEpoch % 1000) * 1'000'000;
    return expiry;
}

}  // namespace

TimerFdWakeUp::TimerFdWakeUp(QObject* parent) : WallClockWakeUp(parent) {
    // A failed create leaves fd_ negative; every later use checks it, and wakeAt then falls back
    // to an ordinary timer.
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &TimerFdWakeUp::onReadable);
    }
}

TimerFdWakeUp::~TimerFdWakeUp() {
    // The notifier is torn down first, so it never watches a descriptor after it is closed.
    notifier_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void TimerFdWakeUp::wakeAt(qint64 msecsSinceEpoch) {
    const itimerspec expiry = absoluteExpiry(msecsSinceEpoch);
    // TFD_TIMER_ABSTIME makes the expiry a wall-clock moment, and with TFD_TIMER_CANCEL_ON_SET a
    // clock change cancels it, which onReadable sees as ECANCELED.
    if (fd_ >= 0 &&
        timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0) {
        return;
    }
    // No timerfd (or it refused the request): an ordinary timer still wakes
    // the program, if late after a suspend.
    const qint64 wait = msecsSinceEpoch - QDateTime::currentMSecsSinceEpoch();
    // Clamping to a minute keeps the int cast in range; a farther moment gets a wokeUp after 60 s,
    // and a past one fires at once.
    QTimer::singleShot(static_cast<int>(std::clamp<qint64>(wait, 0, 60'000)), Qt::PreciseTimer,
                       this, &WallClockWakeUp::wokeUp);
}

void TimerFdWakeUp::cancel() {
    if (fd_ >= 0) {
        // A zero it_value disarms the timer.
        const itimerspec disarm{};
        timerfd_settime(fd_, 0, &disarm, nullptr);
    }
}

void TimerFdWakeUp::onReadable() {
    std::uint64_t expirations = 0;
    // A full read yields the 8-byte expiration count; other failures, such as EAGAIN on the
    // nonblocking descriptor, emit nothing.
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got == static_cast<ssize_t>(sizeof expirations)) {
        emit wokeUp();
    } else if (got < 0 && errno == ECANCELED) {
        emit clockSet();
    }
}

}  // namespace dorvane
