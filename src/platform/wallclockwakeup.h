// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace dorvane {

// Wakes the program at a moment of the wall clock. Unlike a timer on the
// monotonic clock it keeps to the wall clock across a suspend: a moment that
// passed while the machine slept wakes the program at once on resume.
class WallClockWakeUp : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Replaces any earlier request; msecsSinceEpoch is UTC.
    virtual void wakeAt(qint64 msecsSinceEpoch) = 0;
    virtual void cancel() = 0;

signals:
    // The moment came, or passed while the machine slept.
    void wokeUp();
    // The wall clock was set while a moment was awaited: it must be asked
    // for again from the new time.
    void clockSet();
};

}  // namespace dorvane
