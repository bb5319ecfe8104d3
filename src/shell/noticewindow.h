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

    // Shows themsg and (re)starts its two seconds.
    void mymsg_msg(const QString& themsg);
    // Takes the notice off the screen at once and stops its clock.
    void withdraw();

private:
    void ticktockTick();

    QLabel* lblmsg_;
    QTimer* ticktock_;

    const AlarmWorld& world_;
};

}  // namespace dorvane
