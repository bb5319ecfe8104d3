// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbersutility.h"

#include "numbers/numberswindow.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

NumbersUtility::NumbersUtility(Dialogs& dialogs, QWidget* owner)
    : dialogs_(dialogs), owner_(owner) {}

NumbersUtility::~NumbersUtility() {
    delete numbersWindow_.data();
}

Utility::MenuItem NumbersUtility::menuItem() const {
    return {.name = u"menu_systray_utils_numconv"_s, .caption = u"&Number conversions..."_s};
}

NumbersWindow* NumbersUtility::window() const {
    return numbersWindow_.data();
}

void NumbersUtility::showWindow() {
    if (numbersWindow_) {
        bringForward(*numbersWindow_);
        return;
    }
    numbersWindow_ = new NumbersWindow(dialogs_, owner_);
    connect(numbersWindow_, &NumbersWindow::batteryMonitorRequested, this,
            &NumbersUtility::batteryMonitorRequested);
    numbersWindow_->load();
}

}  // namespace dorvane
