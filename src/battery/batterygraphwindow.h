// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace dorvane {

class BatteryLog;

// The battery graph window: the log drawn as dots over a grid of charge
// against time, and an info line describing the reading under the pointer.
// Loaded afresh each time it is opened; closing it unloads it.
class BatteryGraphWindow final : public QWidget {
    Q_OBJECT
public:
    explicit BatteryGraphWindow(const BatteryLog& batteryLog, QWidget* parent = nullptr);

    // Empties the info line and draws the graph afresh.
    void resetView();
    // Redraws the whole window from the log.
    void drawBatteryGraph();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const BatteryLog& batteryLog_;
    QPushButton* refreshButton_;
    QPushButton* okayButton_;
    QLabel* infoLabel_;
};

}  // namespace dorvane
