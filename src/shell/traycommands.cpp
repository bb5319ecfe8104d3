// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/traycommands.h"

#include <QCoreApplication>

#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The desktop's opener reports success for a file that is not there, so the
// page is looked for first; opened without blocking, so a named pipe in its
// place cannot hang us, and only a regular file is handed on.
QString helpFailure(const QString& helpFile, const UrlOpener& open) {
    const FileContents page = probeRegularFile(helpFile);
    if (page.problem == FileProblem::Missing) {
        return QCoreApplication::translate("Help", "The help page %1 could not be found.")
            .arg(helpFile);
    }
    if (page.problem == FileProblem::NotRegular) {
        return QCoreApplication::translate("Help", "The help page %1 is %2, not a page.")
            .arg(helpFile, page.detail);
    }
    if (page.problem != FileProblem::None) {
        return QCoreApplication::translate("Help", "The help page %1 cannot be read (%2).")
            .arg(helpFile, page.detail);
    }
    if (const auto failure = open(QUrl::fromLocalFile(helpFile))) {
        return failure->description + u": "_s + helpFile;
    }
    return {};
}

}  // namespace

QString openHelp(const QString& helpFile, const UrlOpener& open) {
    return helpFailure(helpFile, open);
}

}  // namespace dorvane
