#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace dorvane {

// The hidden main window: never shown to the user, it carries the one-second
// heartbeat and the countdown that re-adds the tray icon.
class MySysTray final : public QWidget {
    Q_OBJECT
public:
    explicit MySysTray(QWidget* parent = nullptr);

    // Ticks left until the tray icon is added again; 0 means nothing pending.
    int RegenerateIcon = 0;

    // Called once per second, on the wall clock's second boundary.
    std::function<void()> onTick;

    void enableTicker();
    void stopTicker();
    bool tickerEnabled() const { return tickerEnabled_; }

private:
    void armTicker();
    void tick();

    QTimer alarmticker_;
    bool tickerEnabled_ = false;
};

}  // namespace dorvane
