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
    Outside,  // its links lead out of the folder it belongs in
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

// Where a write to a path lands.
struct WriteTarget {
    QString path;  // set when problem is None
    // Missing when a folder on the way is not there; Unreadable when the
    // links loop or a folder cannot be searched; Outside (below).
    FileProblem problem = FileProblem::None;
    QString detail;  // the system's words for what stopped the way
};

// The file at the end of path's chain of links, followed the way realpath
// follows them (links among the folders on the way too), which a write
// replaces while every link stays in place. That file need not exist yet;
// the folder it would be in must.
WriteTarget followLinks(const QString& path);

// The same for a file that belongs in folder, refused as Outside when the
// end of its links lies out of folder (itself resolved): nothing elsewhere
// is created or written over through a link placed in folder.
WriteTarget writeTargetInside(const QString& folder, const QString& path);

}  // namespace dorvane
