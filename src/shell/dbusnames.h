#pragma once

#include <QString>

namespace dorvane {

// Where the running program answers on the session bus; the interface is
// described in resources/org.example.Dorvane.Alarms.xml.
inline const QString kDBusService = QStringLiteral("org.example.Dorvane");
inline const QString kDBusPath = QStringLiteral("/org/example/Dorvane");
inline const QString kDBusInterface = QStringLiteral("org.example.Dorvane.Alarms");
// A request refused with the text the windows would have shown.
inline const QString kDBusRefused = QStringLiteral("org.example.Dorvane.Error.Refused");
// A request that must wait until the user has answered a box or a reminder.
inline const QString kDBusBusy = QStringLiteral("org.example.Dorvane.Error.Busy");

}  // namespace dorvane
