// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

#include "platform/systemtray.h"

namespace dorvane {

// An application-modal box makes Qt drop every click on our other windows,
// the XEmbed tray icon among them, so a click on the icon would never reach
// the program while a box of ours is open. This filter sees those clicks
// first and hands them on as the icon's own, so the program can answer them
// (with a beep).
class ModalTrayClicks final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // isTrayWindow: whether an X window is the docked tray icon;
    // blocked: whether a modal box is open.
    ModalTrayClicks(std::function<bool(quint32 window)> isTrayWindow,
                    std::function<bool()> blocked);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A whole click on the icon ended with the release of this button.
    void released(dorvane::SystemTray::Button button);

private:
    std::function<bool(quint32)> isTrayWindow_;
    std::function<bool()> blocked_;
    quint32 pressedButton_ = 0;  // pressed on the icon and not yet released
};

// Whether window is the X window of the docked QSystemTrayIcon.
bool isQtTrayIconWindow(quint32 window);

}  // namespace dorvane
