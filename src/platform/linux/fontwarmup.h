// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace dorvane {

// Reads the desktop's font configuration on a thread of its own while Qt
// connects to the display. The splash's first text would otherwise wait for
// it, the longest single step before the tray icon is docked.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read; at once on later calls.
    void wait();

private:
    std::thread thread_;
};

}  // namespace dorvane
