#include "platform/linux/qtsound.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

namespace dorvane {

namespace {

void playThemeSound(const QString& eventId) {
    static const QString player =
        QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    QApplication::beep();
    if (!player.isEmpty()) {
        QProcess::startDetached(player, {QStringLiteral("-i"), eventId});
    }
}

}  // namespace

void QtSound::beepDefault() {
    playThemeSound(QStringLiteral("bell"));
}

void QtSound::beepExclamation() {
    playThemeSound(QStringLiteral("dialog-warning"));
}

}  // namespace dorvane
