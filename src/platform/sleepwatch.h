// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace dorvane {

// The program's part in the machine's suspends: told before one (with time
// to arm what must be armed) and after; and a hold that keeps the machine
// from going idle to sleep while the user is asked something.
class SleepWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // The program is ready for the suspend it was told of.
    virtual void readyToSleep() = 0;
    virtual void holdIdle() = 0;
    virtual void releaseIdle() = 0;

signals:
    // Arm what must be armed, then call readyToSleep().
    void aboutToSleep();
    void resumed();
};

}  // namespace dorvane
