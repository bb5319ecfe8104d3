#pragma once

#include <QIcon>
#include <QString>

namespace dorvane {

// Loads an .ico file with all its sizes. The program's own icons hold PNG
// images, which Qt decodes itself; only an icon with older bitmap images
// goes to Qt's ico plugin, which otherwise would be looked up and loaded on
// the start-up path before the splash can show.
QIcon LoadIconFile(const QString& path);

}  // namespace dorvane
