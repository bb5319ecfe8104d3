// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dorvane {

// The reverse-DNS name the desktop knows Dorvane by: its desktop entry,
// AppStream file and icon are named after it, and the compositor and the
// sound server are told it, so windows and sounds group under Dorvane.
inline constexpr char kApplicationId[] = "io.github.dorvane.Dorvane";

}  // namespace dorvane
