// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbersutility.h"

#include "numbers/numberswindow.h"
#include "widgetsupport/openorraise.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

NumbersUtility::NumbersUtility(Dialogs& dialogs, QWidget* owner)
    : dialogs_(dialogs), owner_(owner) {}

// Takes only the dialogs from the shared services.
NumbersUtility::NumbersUtility(const UtilityServices& services, QWidget* owner)
    : NumbersUtility(services.dialogs, owner) {}

NumbersUtility::~NumbersUtility() {
    // The window deletes itself on close; the QPointer is then null and this delete does nothing.
    delete numbersWindow_.data();
}

Utility::MenuItem NumbersUtility::menuItem() const {
    // The caption is only marked for translation here; its text stays the untranslated source.
    return {
        .name = u"menu_systray_utils_numconv"_s,
        .caption = QStringLiteral(QT_TRANSLATE_NOOP("UtilitiesMenu", "&Number conversions..."))};
}

NumbersWindow* NumbersUtility::window() const {
    return numbersWindow_.data();
}

void NumbersUtility::showWindow() {
    openOrRaise(numbersWindow_, [this] {
        auto* window = new NumbersWindow(dialogs_, owner_);
        // The window's hidden shortcut into the battery graph.
        connect(window, &NumbersWindow::batteryMonitorRequested, this,
                [this] { emit windowRequested(u"battery-monitor"_s); });
        // Filled and focused before it is handed back.
        window->load();
        return window;
    });
}

}  // namespace dorvane
