// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <functional>

#include "platform/displayramp.h"

namespace dorvane::testsupport {

// A display whose depth, ramp and screens a test sets; it counts the calls
// and can run a check inside each one (to look at the crash guard).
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
    QStringList screens() override { return screenNames; }
    // Only a screen of screenNames takes a ramp.
    bool setScreenRamp(const QString& screen, const Ramp& in) override {
        ++sets;
        inside();
        const bool known = canSet && screenNames.contains(screen);
        if (known) {
            screenRamps.insert(screen, in);
        }
        return known;
    }

    int depth = 24;
    bool canRead = true;
    bool canSet = true;
    Ramp ramp{};
    QStringList screenNames;
    QHash<QString, Ramp> screenRamps;  // what each screen was given on its own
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
