#pragma once

#include <QApplication>

namespace dorvane::testing {

// One QApplication for the whole test binary, created on first use and
// never destroyed: QTest's input devices are statics that must not outlive it.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "dorvane_ui_test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace dorvane::testing
