// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "shell/versionnumbers.h"

namespace dorvane {

inline const QString kAppTitle = QStringLiteral("Dorvane");

// The date of this release as the splash and About show it: a fixed text,
// not the day the program was built.
inline const QString kReleaseDate = QStringLiteral("2009/07/26");

// "Version 0.14 (2009/07/26)": the splash shows no revision.
QString splashVersionLine(int major = kVersionMajor, int minor = kVersionMinor);
// "0.14r0": the version number alone.
QString versionNumber(int major = kVersionMajor, int minor = kVersionMinor,
                      int revision = kVersionRevision);
// "Version 0.14r0", as About shows it.
QString aboutVersionLine(int major = kVersionMajor, int minor = kVersionMinor,
                         int revision = kVersionRevision);

}  // namespace dorvane
