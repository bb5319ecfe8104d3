// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include "platform/linux/fontwarmup.h"

namespace dorvane {

// Fontconfig keeps one configuration per process and loads it on first use,
// safely from any thread; Qt's font database then finds it ready.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace dorvane
