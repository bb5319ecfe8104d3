#include "mysystray.h"

#include <QDateTime>

namespace dorvane {

namespace {

// Aim a little past the boundary so the tick never lands in the last
// milliseconds of the previous second.
constexpr int kPastBoundaryMs = 5;

}  // namespace

MySysTray::MySysTray(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quorbyn !Dorvane"));
    alarmticker_.setSingleShot(true);
    alarmticker_.setTimerType(Qt::PreciseTimer);
    connect(&alarmticker_, &QTimer::timeout, this, &MySysTray::tick);
}

void MySysTray::enableTicker() {
    tickerEnabled_ = true;
    armTicker();
}

void MySysTray::stopTicker() {
    tickerEnabled_ = false;
    alarmticker_.stop();
}

// A free-running 1000 ms timer drifts against the wall clock and can fire
// almost a second into a minute; re-arming on each second boundary keeps the
// due check within a few milliseconds of second 0.
void MySysTray::armTicker() {
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() % 1000;
    alarmticker_.start(static_cast<int>(1000 - ms) + kPastBoundaryMs);
}

void MySysTray::tick() {
    if (!tickerEnabled_) {
        return;
    }
    // Re-arm first: a reminder opened from this tick runs a nested event
    // loop, and the ticks must go on underneath it.
    armTicker();
    if (onTick) {
        onTick();
    }
}

}  // namespace dorvane
