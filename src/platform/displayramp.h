// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <array>
#include <cstdint>

namespace dorvane {

// The display's gamma ramp and colour depth, for the whole display or one
// screen of it. The ramp is 256 output levels for red, then 256 for green,
// then 256 for blue; entry n of a colour is the level shown for frame-buffer
// level n.
class DisplayRamp : public QObject {
    Q_OBJECT
public:
    static constexpr int kEntriesPerColour = 256;
    using Ramp = std::array<std::uint16_t, std::size_t{3} * kEntriesPerColour>;

    using QObject::QObject;

    // Bits per pixel of the display; 0 when it cannot be told.
    virtual int colourDepth() = 0;
    // False, leaving ramp as it was, when the display's ramp cannot be read.
    virtual bool readRamp(Ramp& ramp) = 0;
    // True only when the whole display took the ramp.
    virtual bool setRamp(const Ramp& ramp) = 0;

    // The screens whose ramps can be set one at a time, by output name, in
    // the display's order; empty where they cannot be told apart.
    virtual QStringList screens() { return {}; }
    // True when the named screen took the ramp.
    virtual bool setScreenRamp(const QString& screen, const Ramp& ramp) {
        Q_UNUSED(screen)
        Q_UNUSED(ramp)
        return false;
    }

signals:
    // The display mode (size, depth, screens) changed.
    void displayModeChanged();
};

}  // namespace dorvane
