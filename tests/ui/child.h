// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace dorvane::testsupport {

// A window's control, found by its object name as a screen reader or a
// script would. A missing or renamed control fails the test by name instead
// of crashing the whole test binary on a null pointer.
template <typename T>
T* child(const QObject* window, const QString& name) {
    if (window != nullptr) {
        if (T* found = window->findChild<T*>(name)) {
            return found;
        }
    }
    const std::string what = "no " + std::string(T::staticMetaObject.className()) + " named \"" +
                             name.toStdString() + "\" in " +
                             (window ? window->objectName().toStdString() : "a null window");
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
}

template <typename T>
T* child(const QObject* window, const char* name) {
    return child<T>(window, QString::fromLatin1(name));
}

}  // namespace dorvane::testsupport
