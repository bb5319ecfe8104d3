// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace dorvane {

// Loads an .ico file with all its sizes. The program's own icons hold PNG
// images, decoded here directly; only an icon with older bitmap images goes
// to Qt's image plugins, which otherwise would all be loaded on the start-up
// path before the splash can show.
QIcon loadIconFile(const QString& path);

// The file's picture at one size, for a label that shows it as it is. Taken
// straight from the file when it holds that size: QIcon would put each
// picture it hands out into Qt's pixmap cache, where a window loaded afresh
// on every opening would leave one more each time.
QPixmap loadIconPicture(const QString& path, int size);

}  // namespace dorvane
