// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace dorvane {

// Why a file the program reads could not be taken.
enum class FileProblem {
    None,
    Missing,
    NotRegular,  // a folder, a named pipe, a device, a socket
    TooLarge,
    Unreadable,
};

struct FileContents {
    QByteArray bytes;
    FileProblem problem = FileProblem::None;
    // What stands there when it is not a regular file ("a named pipe"), or
    // the system's words for why it could not be opened or read.
    QString detail;
};

// Reads a whole regular file (or what a link leads to) of at most maxBytes.
// Nothing else is read: a named pipe would block for ever and a device may
// never end. The file is opened without blocking and checked on the open
// descriptor, so nothing swapped in between can hang us either; a larger
// file is refused unread.
FileContents readRegularFile(const QString& path, qint64 maxBytes);

// Looks at what stands at path the same way, without reading it.
FileContents probeRegularFile(const QString& path);

// The path with every link resolved, when that lies inside folder (itself
// resolved); empty when it leads elsewhere or nothing is there.
QString realPathInside(const QString& folder, const QString& path);

}  // namespace dorvane
