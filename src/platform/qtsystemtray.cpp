/*
 * Wraps one QSystemTrayIcon as the tray control: the setters only store the icon file and tooltip,
 * which reach the icon when setTrayAction applies Add or Modify, while Delete hides it.
 * Activations come back through onActivated and go to the mouseUp callback as a button.
 */
#include "qtsystemtray.h"

#include "iconfile.h"

namespace dorvane {

QtSystemTray::QtSystemTray(QObject* parent) : QObject(parent) {
    // Without this connection no click would reach onActivated.
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtSystemTray::onActivated);
}

void QtSystemTray::setIconFile(const QString& path) {
    iconFile_ = path;
}

void QtSystemTray::setSystrayText(const QString& text) {
    text_ = text;
}

// Any value other than Add, Modify or Delete changes nothing.
void QtSystemTray::setTrayAction(int action) {
    switch (action) {
        case Add:
            icon_.setIcon(LoadIconFile(iconFile_));
            icon_.setToolTip(text_);
            // Re-adding a docked icon must dock it afresh (the tray host may
            // have lost it), so take it out first.
            icon_.hide();
            icon_.show();
            break;
        case Modify:
            icon_.setIcon(LoadIconFile(iconFile_));
            icon_.setToolTip(text_);
            break;
        case Delete:
            icon_.hide();
            break;
        default:
            break;
    }
}

void QtSystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    // With no mouseUp handler set, clicks are dropped.
    if (!mouseUp) {
        return;
    }
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            mouseUp(LeftButton);
            break;
        case QSystemTrayIcon::Context:
            mouseUp(RightButton);
            break;
        case QSystemTrayIcon::MiddleClick:
            mouseUp(MiddleButton);
            break;
        // Other reasons, such as a double click, report nothing.
        default:
            break;
    }
}

}  // namespace dorvane
