// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScreen>
#include <QWidget>

#include "widgetsupport/twips.h"

namespace dorvane {

QFont arialFont(qreal points, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void centreOnScreen(QWidget& window) {
    // A window not yet on any screen is left where it is.
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        // Centring the frame rectangle, not the client area, centres the title bar and borders
        // too; move() then takes the frame's top-left corner.
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void bringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace dorvane
