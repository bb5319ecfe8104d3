#pragma once

#include <QWidget>

#include "alarm/alarmworld.h"

class QLabel;
class QTimer;

namespace dorvane {

// The transient notice window: kept hidden between notices; each notice
// stays two seconds, and longer while one of our boxes is open over it.
class NoticeWindow final : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWindow(const AlarmWorld& world, QWidget* parent = nullptr);

    // Shows message and (re)starts its two seconds.
    void showNotice(const QString& message);
    // Takes the notice off the screen at once and stops its clock.
    void withdraw();

private:
    void ticktockTick();

    QLabel* messageLabel_;
    QTimer* closeTimer_;

    const AlarmWorld& world_;
};

}  // namespace dorvane
