// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

namespace dorvane {

// Carries a ramp over to one of another length by linear interpolation
// between its nearest entries; equal lengths copy it unchanged. The ends
// stay on the ends, so black stays black and white stays white.
inline void resampleRamp(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) {
    if (in.empty()) {
        return;
    }
    const std::size_t last = in.size() - 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = out.size() > 1 ? static_cast<double>(i) * static_cast<double>(last) /
                                               static_cast<double>(out.size() - 1)
                                         : 0.0;
        const auto lo = static_cast<std::size_t>(at);
        const std::size_t hi = lo < last ? lo + 1 : last;
        const double frac = at - static_cast<double>(lo);
        const double level = in[lo] + (static_cast<double>(in[hi]) - in[lo]) * frac;
        out[i] = static_cast<std::uint16_t>(std::lround(level));
    }
}

}  // namespace dorvane
