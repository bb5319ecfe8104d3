// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace dorvane {

// The steps of leaving the program, in order. Each one runs even when an
// earlier one failed; terminate is expected not to return.
struct ShutdownSteps {
    std::function<void()> removeTrayIcon;
    std::function<void()> closeWindows;  // most recently created first
    std::function<bool()> anyWindowLeft;
    std::function<void()> reportIncomplete;
    std::function<void()> terminate;
};

// Runs the steps once: a second request (say, a fatal error raised while
// closing the windows) returns at once.
class ShutdownSequence {
public:
    void run(const ShutdownSteps& steps);
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace dorvane
