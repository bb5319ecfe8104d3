// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktopopen.h"

#include <QCoreApplication>

#include <QDesktopServices>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Our own numbers for the two ways the request can fail, so a user's report
// tells them apart.
constexpr int kNoOpener = 1;
constexpr int kOpenerRefused = 2;

}  // namespace

std::optional<OpenFailure> openWithDesktop(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) {
        return std::nullopt;
    }
    if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty()) {
        return OpenFailure{
            kNoOpener, QCoreApplication::translate("Desktop",
                                                   "The desktop has no program to open addresses "
                                                   "(xdg-open is not installed)")};
    }
    return OpenFailure{
        kOpenerRefused,
        QCoreApplication::translate("Desktop", "The desktop could not start a program to open it")};
}

}  // namespace dorvane
