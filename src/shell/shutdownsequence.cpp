// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shutdownsequence.h"

namespace dorvane {

namespace {

// A failing step must not keep the program from ending.
void runIgnoringFailure(const std::function<void()>& step) {
    try {
        if (step) {
            step();
        }
    } catch (...) {
    }
}

bool windowLeft(const ShutdownSteps& steps) {
    try {
        // An unset test counts as no window left. A test that throws counts as a window left, so
        // reportIncomplete still runs.
        return steps.anyWindowLeft && steps.anyWindowLeft();
    } catch (...) {
        return true;
    }
}

}  // namespace

void ShutdownSequence::run(const ShutdownSteps& steps) {
    if (started_) {
        return;
    }
    // The flag is set before any step, so a second run requested from inside a step returns at
    // once.
    started_ = true;
    runIgnoringFailure(steps.removeTrayIcon);
    runIgnoringFailure(steps.closeWindows);
    if (windowLeft(steps)) {
        runIgnoringFailure(steps.reportIncomplete);
    }
    if (steps.terminate) {
        steps.terminate();
    }
}

}  // namespace dorvane
