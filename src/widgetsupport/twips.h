// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace dorvane {

// Window layouts are measured in twips: 1440 to the inch, 15 to a logical
// pixel at 96 dpi (Qt's high-DPI scaling does the rest).
constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, to the nearest pixel.
constexpr int twips(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The frame of the program's dialogs: a title bar with the close box only.
inline constexpr Qt::WindowFlags kDialogWithCloseBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Arial, which fontconfig maps to its metric twin Liberation Sans.
QFont arialFont(qreal points, bool bold = false, bool italic = false);

// Puts a window's frame in the middle of the available area of its screen.
void centreOnScreen(QWidget& window);

// Shows a window, or the one already open, in front of the others with the
// keyboard, as every menu item that opens a window does.
void bringForward(QWidget& window);

}  // namespace dorvane
