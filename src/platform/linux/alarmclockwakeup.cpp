// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/alarmclockwakeup.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The helper answers within milliseconds; this only bounds a broken one.
constexpr int kHelperReadyMs = 3000;

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

AlarmClockWakeUp::AlarmClockWakeUp(QString helperPath) : helperPath_(std::move(helperPath)) {}

AlarmClockWakeUp::~AlarmClockWakeUp() {
    if (timer_ >= 0) {
        ::close(timer_);  // closing disarms it
    }
    if (helper_) {
        helper_->closeWriteChannel();  // the helper ends when its pipe closes
        if (!helper_->waitForFinished(1000)) {
            helper_->kill();
            helper_->waitForFinished(1000);
        }
    }
}

QString AlarmClockWakeUp::installedHelperPath() {
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(u"../libexec/dorvane/dorvane-wake"_s));
}

void AlarmClockWakeUp::arm(qint64 secondsSinceEpoch) {
    chooseWay();
    if (way_ == Way::OwnTimer) {
        itimerspec expiry{};
        expiry.it_value.tv_sec = static_cast<time_t>(secondsSinceEpoch);
        if (timerfd_settime(timer_, TFD_TIMER_ABSTIME, &expiry, nullptr) != 0) {
            reason_ = QCoreApplication::translate("AlarmClockWakeUp",
                                                  "the wake-up timer refused the moment (%1)")
                          .arg(errorText(errno));
        }
    } else if (way_ == Way::Helper) {
        send(QByteArray::number(secondsSinceEpoch) + '\n');
    }
}

// A fresh timer in place of the armed one: a disarmed alarm-clock timerfd
// still reports its old expiry, a fresh one none.
void AlarmClockWakeUp::disarm() {
    if (way_ == Way::OwnTimer) {
        const int fresh = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
        if (fresh >= 0) {
            ::close(timer_);
            timer_ = fresh;
        } else {
            const itimerspec off{};
            timerfd_settime(timer_, 0, &off, nullptr);
        }
    } else if (way_ == Way::Helper) {
        send("off\n");
    }
}

QString AlarmClockWakeUp::unavailableReason() {
    chooseWay();  // first asked: find out
    return reason_;
}

// The program's own timer where the session may wake the machine; else the
// helper; else nothing, with the reason kept for the user.
void AlarmClockWakeUp::chooseWay() {
    if (way_ != Way::Untried) {
        return;
    }
    timer_ = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer_ >= 0) {
        way_ = Way::OwnTimer;
        return;
    }
    const int error = errno;
    if (error != EPERM) {
        // No clock that wakes the machine (no RTC alarm): no helper helps.
        way_ = Way::None;
        reason_ = QCoreApplication::translate("AlarmClockWakeUp",
                                              "this computer has no clock that can wake it (%1)")
                      .arg(errorText(error));
        return;
    }
    way_ = startHelper(errorText(error)) ? Way::Helper : Way::None;
}

bool AlarmClockWakeUp::startHelper(const QString& ownTimerError) {
    const QString lacking =
        QCoreApplication::translate("AlarmClockWakeUp",
                                    "this session may not set wake-up timers (CAP_WAKE_ALARM: %1)")
            .arg(ownTimerError);
    if (!QFileInfo(helperPath_).isExecutable()) {
        reason_ =
            QCoreApplication::translate("AlarmClockWakeUp", "%1, and the helper %2 is missing")
                .arg(lacking, helperPath_);
        return false;
    }
    helper_ = std::make_unique<QProcess>();
    helper_->setProgram(helperPath_);
    helper_->setProcessChannelMode(QProcess::SeparateChannels);
    helper_->start(QIODevice::ReadWrite);
    if (helper_->waitForStarted(kHelperReadyMs)) {
        while (!helper_->canReadLine() && helper_->waitForReadyRead(kHelperReadyMs)) {
        }
    }
    if (helper_->canReadLine() && helper_->readLine().trimmed() == "ready") {
        // Should it end later, the next request finds it gone.
        return true;
    }
    helper_->waitForFinished(kHelperReadyMs);
    const QString said = QString::fromLocal8Bit(helper_->readAllStandardError()).trimmed();
    reason_ = QCoreApplication::translate(
                  "AlarmClockWakeUp",
                  "%1, and the helper %2 could not set one either%3; it needs the file "
                  "capability cap_wake_alarm+ep")
                  .arg(lacking, helperPath_, said.isEmpty() ? QString() : u" ("_s + said + u')');
    helper_.reset();
    return false;
}

void AlarmClockWakeUp::send(const QByteArray& line) {
    if (helper_->state() != QProcess::Running) {
        way_ = Way::None;
        reason_ = QCoreApplication::translate("AlarmClockWakeUp", "the helper %1 has ended")
                      .arg(helperPath_);
        helper_.reset();
        return;
    }
    helper_->write(line);
    // Before a suspend the moment must be with the helper, not in our buffer.
    helper_->waitForBytesWritten(kHelperReadyMs);
}

}  // namespace dorvane
