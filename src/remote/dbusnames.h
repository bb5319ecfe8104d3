// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// Where the running program answers on the session bus; the interface is
// described in resources/io.github.dorvane.Dorvane.Alarms.xml.
inline const QString kDBusService = QStringLiteral("io.github.dorvane.Dorvane");
inline const QString kDBusPath = QStringLiteral("/io/github/dorvane/Dorvane");
inline const QString kDBusInterface = QStringLiteral("io.github.dorvane.Dorvane.Alarms");
// A request refused with the text the windows would have shown.
inline const QString kDBusRefused = QStringLiteral("io.github.dorvane.Dorvane.Error.Refused");
// A request that must wait until the user has answered a box or a reminder.
inline const QString kDBusBusy = QStringLiteral("io.github.dorvane.Dorvane.Error.Busy");

}  // namespace dorvane
