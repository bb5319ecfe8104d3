#pragma once

#include <QTimer>
#include <QWidget>

#include "alarm/alarmworld.h"

class QLabel;

namespace dorvane {

// The transient notice window: kept hidden between notices; each notice
// stays two seconds, and longer while one of our boxes is open over it.
class MyMsg final : public QWidget {
    Q_OBJECT
public:
    explicit MyMsg(const AlarmWorld& world, QWidget* parent = nullptr);

    // Shows themsg and (re)starts its two seconds.
    void mymsg_msg(const QString& themsg);

    QLabel* lblmsg;
    QTimer ticktock;

private:
    void ticktockTick();

    const AlarmWorld& world_;
};

}  // namespace dorvane
