#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/displayramp.h"

struct xcb_connection_t;

namespace dorvane {

// The display ramp over X11 RandR, on Qt's own X connection. Every request
// is checked (Qt's Xlib error handler would swallow errors). The depth is
// the X screen's root depth; reading takes the first active CRTC's ramp,
// setting sets every active CRTC. Without X11 (a Wayland session) or without
// RandR the ramp can be neither read nor set.
class RandrDisplayRamp final : public DisplayRamp, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches for screen changes once installed as Qt's native event filter.
    static std::unique_ptr<RandrDisplayRamp> create();
    ~RandrDisplayRamp() override;

    int colourDepth() override;
    bool readRamp(Ramp& ramp) override;
    bool setRamp(const Ramp& ramp) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    RandrDisplayRamp() = default;
    void connectRandr();
    std::vector<std::uint32_t> activeCrtcs() const;
    int gammaSize(std::uint32_t crtc) const;
    bool setCrtc(std::uint32_t crtc, const Ramp& ramp) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int rootDepth_ = 0;
    bool randr_ = false;
    std::uint8_t firstEvent_ = 0;
};

}  // namespace dorvane
