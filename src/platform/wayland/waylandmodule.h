// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dorvane {
class DisplayRamp;
}

// The Wayland display ramp lives in a module of its own
// (dorvane-wayland.so), opened only where WAYLAND_DISPLAY names a
// compositor: an X11 session never loads libwayland-client. The module has
// its own copy of the ramp's meta-object, so no Qt signal crosses the seam:
// a display-mode change is told through the plain callback.
namespace dorvane::waylandmodule {

// Beside the tray program's own module, as installed and in the build tree.
inline constexpr const char* kModuleFile = "dorvane-wayland.so";
inline constexpr const char* kCreateSymbol = "dorvaneCreateWaylandDisplayRamp";
// Raised whenever the seam changes; a module of another version is refused.
inline constexpr int kVersion = 1;

using ModeChanged = void (*)(void* context);
// Null when no compositor answers or none offers gamma control, or for a
// version other than the module's. The caller owns what it returns.
using CreateDisplayRamp = DisplayRamp* (*)(int version, ModeChanged modeChanged, void* context);

}  // namespace dorvane::waylandmodule
