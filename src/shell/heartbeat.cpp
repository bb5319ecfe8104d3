// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/heartbeat.h"

#include <QDateTime>
#include <utility>

namespace dorvane {

namespace {

constexpr int kTickMs = 1000;
constexpr qint64 kMinuteMs = 60'000;
// Aim a little past the boundary so the tick never lands in the last
// milliseconds of the previous second.
constexpr int kPastBoundaryMs = 5;
// A tick later than this into its second has lost the boundary (the wall
// clock was set, or the machine slept) and is aligned again.
constexpr qint64 kDriftLimitMs = 50;

qint64 msIntoSecond() {
    return QDateTime::currentMSecsSinceEpoch() % 1000;
}

}  // namespace

Heartbeat::Heartbeat(WallClockWakeUp& wakeUp, QObject* parent) : QObject(parent), wakeUp_(wakeUp) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Heartbeat::tick);
    connect(&wakeUp_, &WallClockWakeUp::wokeUp, this, [this] {
        if (sleepingForMinute_) {
            tick();
        }
    });
    connect(&wakeUp_, &WallClockWakeUp::clockSet, this, [this] {
        if (sleepingForMinute_) {
            sleepUntilNextCheck();  // the minute's boundary moved with the clock
        }
    });
}

void Heartbeat::enableTicker() {
    tickerEnabled_ = true;
    alignTicker();
}

void Heartbeat::stopTicker() {
    tickerEnabled_ = false;
    timer_.stop();
    wakeUp_.cancel();
}

void Heartbeat::keepTickingUnderneath() {
    if (tickerEnabled_) {
        setTickEverySecond(true);
        alignTicker();
    }
}

void Heartbeat::setTickEverySecond(bool everySecond) {
    if (!tickerEnabled_ || everySecond == !sleepingForMinute_) {
        return;
    }
    if (everySecond) {
        sleepingForMinute_ = false;
        wakeUp_.cancel();
        alignTicker();
    } else {
        timer_.stop();
        sleepUntilNextCheck();
    }
}

void Heartbeat::setNextTimer(std::optional<qint64> msecsSinceEpoch) {
    if (std::exchange(nextTimerMs_, msecsSinceEpoch) != msecsSinceEpoch && sleepingForMinute_ &&
        tickerEnabled_) {
        sleepUntilNextCheck();
    }
}

// Aimed just past the boundary, like the second ticks, so the tick reads
// second 0 of the new minute, or the timer's own second. One wake-up a
// minute while no timer runs.
void Heartbeat::sleepUntilNextCheck() {
    sleepingForMinute_ = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 wake = now - now % kMinuteMs + kMinuteMs;
    if (nextTimerMs_ && *nextTimerMs_ < wake) {
        wake = *nextTimerMs_;  // a moment already past wakes at once
    }
    wakeUp_.wakeAt(wake + kPastBoundaryMs);
}

// A free-running timer started at an arbitrary moment could tick almost a
// second into each minute. The first tick is aimed at the next second
// boundary; from there a repeating precise timer keeps the phase, since Qt
// schedules each of its ticks from the previous one's due time.
void Heartbeat::alignTicker() {
    timer_.start(static_cast<int>(1000 - msIntoSecond()) + kPastBoundaryMs);
}

void Heartbeat::tick() {
    if (!tickerEnabled_) {
        return;
    }
    if (sleepingForMinute_) {
        // Woken for the minute: seconds go on until told otherwise.
        sleepingForMinute_ = false;
        alignTicker();
    } else if (msIntoSecond() > kDriftLimitMs) {
        alignTicker();
    } else if (timer_.interval() != kTickMs) {
        timer_.start(kTickMs);  // the aligning tick: one second apart from here
    }
    emit ticked();
}

}  // namespace dorvane
