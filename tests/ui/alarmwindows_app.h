// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace dorvane::testsupport {

// The test binary's QApplication, made by its main().
inline QApplication& qtApp() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace dorvane::testsupport
