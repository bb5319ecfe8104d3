// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <utility>

#include "widgetsupport/twips.h"

namespace dorvane {

// How a menu item opens its window: with none open, make() loads a fresh one
// (the windows delete themselves on close, which empties `window`), placed
// in the middle of its screen; the open one is left as it is. Either way it
// is shown in front of the others with the keyboard. Returns the window.
template <typename Window, typename Make>
Window& openOrRaise(QPointer<Window>& window, Make&& make) {
    if (!window) {
        window = std::forward<Make>(make)();
        centreOnScreen(*window);
    }
    bringForward(*window);
    return *window;
}

}  // namespace dorvane
