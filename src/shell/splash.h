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

    // The load step: shows the window with its texts and starts the timer.
    void load();

private:
    void buildControls(const QString& iconFolder);
    void splashtimerTick();
    void repaintNow();

    QFrame* frmsplash_;
    QLabel* lblname_;
    QLabel* lblvers_;
    QLabel* iconormal_;
    QLabel* icowaiting_;
    QLabel* icopending_;
    QLabel* icotrigger_;
    QLabel* lblauthor_;
    QTimer* splashtimer_;
    int splashticks_ = 0;
};

}  // namespace dorvane
