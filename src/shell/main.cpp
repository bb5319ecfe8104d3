#include <QApplication>
#include <cstdio>

#include "platform/linux/fontwarmup.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs(
            "Dorvane lives in the notification area of a desktop session; "
            "start it from one (no DISPLAY or WAYLAND_DISPLAY is set).\n",
            stderr);
        return 1;
    }
    dorvane::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dorvane"));
    QApplication::setQuitOnLastWindowClosed(false);

    dorvane::Program program([&fonts] { fonts.wait(); });
    if (!program.main()) {
        return 0;
    }
    return QApplication::exec();
}
