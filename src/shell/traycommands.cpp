// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/traycommands.h"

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
        return u"The help page "_s + helpFile + u" could not be found."_s;
    }
    if (page.problem == FileProblem::NotRegular) {
        return u"The help page "_s + helpFile + u" is "_s + page.detail + u", not a page."_s;
    }
    if (page.problem != FileProblem::None) {
        return u"The help page "_s + helpFile + u" cannot be read ("_s + page.detail + u")."_s;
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
