// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <chrono>

#include "alarm/alarmclock.h"

class QLabel;
class QTimer;

namespace dorvane {

// The transient notice window: kept hidden between notices; each notice
// stays two seconds, and longer while one of our boxes is open over it.
class NoticeWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kNoticeTime{2000};

    // noticeTime: how long a notice stays; tests shorten it.
    explicit NoticeWindow(const AlarmClock& clock, QWidget* parent = nullptr,
                          std::chrono::milliseconds noticeTime = kNoticeTime);

    // Shows message and (re)starts its two seconds.
    void showNotice(const QString& message);
    // Takes the notice off the screen at once and stops its clock.
    void withdraw();

private:
    void noticeTimeUp();

    QLabel* messageLabel_;
    QTimer* closeTimer_;
    std::chrono::milliseconds noticeTime_;

    const AlarmClock& clock_;
};

}  // namespace dorvane
