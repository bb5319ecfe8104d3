// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt tray program can be: one icon and a one-second timer.
// bench/run.sh measures Dorvane against it in the same desktop and run.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap picture(16, 16);
    picture.fill(Qt::darkRed);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.show();

    // The heartbeat every tray alarm clock needs; it does no work here.
    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, &heartbeat, [&ticks] { ++ticks; });
    heartbeat.start(1000);
    return QApplication::exec();
}
