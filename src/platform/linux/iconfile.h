#pragma once

#include <QIcon>
#include <QString>

namespace dorvane {

// Loads an .ico file with all its sizes. The program's own icons hold PNG
// images, decoded here directly; only an icon with older bitmap images goes
// to Qt's image plugins, which otherwise would all be loaded on the start-up
// path before the splash can show.
QIcon LoadIconFile(const QString& path);

}  // namespace dorvane
