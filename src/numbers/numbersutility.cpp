#include "numbers/numbersutility.h"

#include "numbers/numberswindow.h"

namespace dorvane {

NumbersUtility::NumbersUtility(Dialogs& dialogs, QWidget* owner)
    : dialogs_(dialogs), owner_(owner) {}

NumbersUtility::~NumbersUtility() {
    delete numconv_.data();
}

NumbersWindow* NumbersUtility::window() const {
    return numconv_.data();
}

void NumbersUtility::showWindow() {
    if (numconv_) {
        numconv_->show();
        numconv_->raise();
        numconv_->activateWindow();
        return;
    }
    numconv_ = new NumbersWindow(dialogs_, owner_);
    connect(numconv_, &NumbersWindow::batteryMonitorRequested, this,
            &NumbersUtility::batteryMonitorRequested);
    numconv_->load();
}

}  // namespace dorvane
