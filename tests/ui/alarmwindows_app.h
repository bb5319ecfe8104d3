#pragma once

#include <QApplication>

namespace dorvane::testing {

// One QApplication for the whole test binary, created on first use.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "dorvane_ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace dorvane::testing
