#pragma once

#include <functional>

#include "platform/displayramp.h"

namespace dorvane::testsupport {

// A display whose depth and ramp a test sets; it counts the calls and can
// run a check inside each one (to look at the crash guard).
class FakeDisplayRamp final : public DisplayRamp {
public:
    int colourDepth() override {
        ++depthReads;
        inside();
        return depth;
    }
    bool readRamp(Ramp& out) override {
        ++reads;
        inside();
        if (canRead) {
            out = ramp;
        }
        return canRead;
    }
    bool setRamp(const Ramp& in) override {
        ++sets;
        inside();
        if (canSet) {
            ramp = in;
        }
        return canSet;
    }

    int depth = 24;
    bool canRead = true;
    bool canSet = true;
    Ramp ramp{};
    int depthReads = 0;
    int reads = 0;
    int sets = 0;
    std::function<void()> duringCall;

private:
    void inside() {
        if (duringCall) {
            duringCall();
        }
    }
};

}  // namespace dorvane::testsupport
