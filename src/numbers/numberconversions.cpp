/*
 * Opens the number window on demand and keeps a pointer to it: a second request brings the open
 * window forward instead of building another, and each new window's battery request is forwarded
 * as this object's own signal.
 */
#include "numbers/numberconversions.h"

#include "numbers/numberswindow.h"

namespace dorvane {

NumberConversions::NumberConversions(Dialogs& dialogs, QWidget* owner)
    : dialogs_(dialogs), owner_(owner) {}

NumberConversions::~NumberConversions() {
    delete numconv_.data();
}

NumbersWindow* NumberConversions::window() const {
    return numconv_.data();
}

void NumberConversions::showWindow() {
    if (numconv_) {
        numconv_->show();
        numconv_->raise();
        numconv_->activateWindow();
        return;
    }
    numconv_ = new NumbersWindow(dialogs_, owner_);
    connect(numconv_, &NumbersWindow::batteryMonitorRequested, this,
            &NumberConversions::batteryMonitorRequested);
    numconv_->load();
}

}  // namespace dorvane
