// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/waylandmodule.h"

#include <QObject>

#include "platform/wayland/wlrdisplayramp.h"

// Exported unmangled with default visibility so the loader finds it under kCreateSymbol; ownership
// passes to the caller through release().
extern "C" __attribute__((visibility("default"))) dorvane::DisplayRamp*
dorvaneCreateWaylandDisplayRamp(int version, dorvane::waylandmodule::ModeChanged modeChanged,
                                void* context) {
    if (version != dorvane::waylandmodule::kVersion) {
        return nullptr;
    }
    std::unique_ptr<dorvane::WlrDisplayRamp> ramp = dorvane::WlrDisplayRamp::create();
    if (!ramp) {
        return nullptr;
    }
    // Forwards each mode change through the plain callback, so no Qt signal crosses the module.
    QObject::connect(ramp.get(), &dorvane::DisplayRamp::displayModeChanged,
                     [modeChanged, context] { modeChanged(context); });
    return ramp.release();
}
