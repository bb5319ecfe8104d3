// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/displayramp.h"
#include "platform/rampresample.h"

namespace dorvane {

// Far beyond any real output's tables (4096 entries is the most seen): a
// compositor that names more gets "failed" from us, not gigabytes.
inline constexpr std::uint32_t kMaxGammaSize = 65536;

// The ramp as a compositor's gamma table of that many entries per colour:
// red, then green, then blue. Empty for a size of 0 or beyond kMaxGammaSize.
inline std::vector<std::uint16_t> gammaTable(const DisplayRamp::Ramp& ramp, std::uint32_t size) {
    if (size == 0 || size > kMaxGammaSize) {
        return {};
    }
    constexpr std::size_t kColour = DisplayRamp::kEntriesPerColour;
    std::vector<std::uint16_t> table(std::size_t{size} * 3);
    for (std::size_t c = 0; c < 3; ++c) {
        resampleRamp(std::span(ramp).subspan(c * kColour, kColour),
                     std::span(table).subspan(c * size, size));
    }
    return table;
}

}  // namespace dorvane
