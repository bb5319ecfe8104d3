// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace dorvane {

// The window shown while the program starts; it closes itself on its own
// timer and deletes itself when it does.
class Splash final : public QWidget {
    Q_OBJECT
public:
    explicit Splash(const QString& iconFolder, QWidget* parent = nullptr);

    // Shows the window with its texts and starts the ticks that close it.
    void load();

private:
    void buildControls(const QString& iconFolder);
    void countTick();
    void repaintNow();

    QFrame* splashFrame_;
    QLabel* nameLabel_;
    QLabel* versionLabel_;
    QLabel* normalIcon_;
    QLabel* waitingIcon_;
    QLabel* pendingIcon_;
    QLabel* triggerIcon_;
    QLabel* authorLabel_;
    QTimer* splashTimer_;
    int splashTicks_ = 0;
};

}  // namespace dorvane
