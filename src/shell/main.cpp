// SPDX-License-Identifier: GPL-3.0-or-later
// The `dorvane` executable: QtCore and libdbus only. A command is carried
// out here; with none, the tray program's module is opened and run in this
// same process.
#include <dlfcn.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/linux/translations.h"
#include "remote/commandlinerun.h"
#include "shell/trayentry.h"
#include "shell/version.h"

namespace dorvane {
namespace {

// Our own text in the user's language on standard error, for the starts that
// end before the tray program's module is open.
int refuseStart(int argc, char* argv[], const char* source, const QString& detail = {}) {
    const QCoreApplication app(argc, argv);
    installTranslations(userLanguages(), translationsFolder());
    QString text = QCoreApplication::translate("dorvane::Program", source);
    if (!detail.isEmpty()) {
        text = text.arg(detail);
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return 1;
}

int startTrayProgram(int argc, char* argv[]) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module =
        (executable.parent_path() / kTrayModuleFile).lexically_normal();
    // Resolved as the module is opened: a broken installation is told at
    // once, not at the first call that would have needed the symbol.
    void* library = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = library == nullptr
                      ? nullptr
                      : reinterpret_cast<int (*)(int, char**)>(dlsym(library, kTrayEntryName));
    if (entry == nullptr) {
        const QString reason =
            error ? QString::fromStdString(error.message()) : QString::fromLocal8Bit(dlerror());
        return refuseStart(argc, argv,
                           QT_TRANSLATE_NOOP("dorvane::Program",
                                             "Dorvane cannot start: a file of its installation "
                                             "is missing or damaged (%1).\n"),
                           reason);
    }
    // The module stays loaded for the life of the process: the program ends
    // from within it.
    return entry(argc, argv);
}

}  // namespace
}  // namespace dorvane

int main(int argc, char* argv[]) {
    // A command for the alarms needs no desktop: cron jobs run without one.
    if (argc > 1) {
        return dorvane::runCommandLine(argc, argv,
                                       QStringLiteral("Dorvane ") + dorvane::versionNumber());
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return dorvane::refuseStart(
            argc, argv,
            QT_TRANSLATE_NOOP("dorvane::Program",
                              "Dorvane lives in the notification area of a desktop session; "
                              "start it from one (no DISPLAY or WAYLAND_DISPLAY is set).\n"));
    }
    return dorvane::startTrayProgram(argc, argv);
}
