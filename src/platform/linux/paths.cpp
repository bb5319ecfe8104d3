// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace dorvane {

QString installedDataFolder() {
    // The folder holding the executable, so /usr/bin gives /usr/share/dorvane once cleanPath
    // removes the "..".
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/dorvane")));
}

QString userDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString folder = data + QStringLiteral("/Dorvane");
    // mkpath makes missing parents too and succeeds when the folder already exists.
    QDir().mkpath(folder);
    return folder;
}

}  // namespace dorvane
