// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace dorvane {

// Why the desktop could not be asked to open an address.
struct OpenFailure {
    int number = 0;
    QString description;
};

// Hands an address to the desktop's opener; nothing when the request was made.
using UrlOpener = std::function<std::optional<OpenFailure>(const QUrl&)>;

// The desktop's own opener (xdg-open behind QDesktopServices).
std::optional<OpenFailure> openWithDesktop(const QUrl& url);

}  // namespace dorvane
