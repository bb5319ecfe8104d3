#pragma once

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

namespace dorvane {

// The window shown while the program starts; it closes itself on its own
// timer and deletes itself when it does.
class Splash final : public QWidget {
    Q_OBJECT
public:
    explicit Splash(const QString& iconFolder, QWidget* parent = nullptr);

    // The load step: shows the window with its texts and starts the timer.
    void load();

    QFrame* frmsplash;
    QLabel* lblname;
    QLabel* lblvers;
    QLabel* iconormal;
    QLabel* icowaiting;
    QLabel* icopending;
    QLabel* icotrigger;
    QLabel* lblauthor;
    QTimer splashtimer;
    int splashticks = 0;

private:
    void buildControls(const QString& iconFolder);
    void splashtimerTick();
    void repaintNow();
};

}  // namespace dorvane
