// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/displayramp.h"

struct xcb_connection_t;

namespace dorvane {

// The display ramp over X11 RandR, on Qt's own X connection. Every request
// is checked (Qt's Xlib error handler would swallow errors). The depth is
// the X screen's root depth; reading takes the first active CRTC's ramp,
// setting sets every active CRTC of every X screen, the default one first.
// A screen is an active CRTC, named after its first output ("-2", "-3"...
// added where X screens repeat a name). Without X11 (a Wayland session) or
// without RandR the ramp can be neither read nor set.
class RandrDisplayRamp final : public DisplayRamp, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches for screen changes once installed as Qt's native event filter.
    static std::unique_ptr<RandrDisplayRamp> create();
    ~RandrDisplayRamp() override;

    int colourDepth() override;
    bool readRamp(Ramp& ramp) override;
    bool setRamp(const Ramp& ramp) override;
    QStringList screens() override;
    bool setScreenRamp(const QString& screen, const Ramp& ramp) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    RandrDisplayRamp() = default;
    struct ActiveCrtc {
        std::uint32_t crtc;
        QString screen;
    };

    void connectRandr();
    std::vector<ActiveCrtc> activeCrtcs() const;
    void addActiveCrtcs(std::uint32_t root, std::vector<ActiveCrtc>& active) const;
    QString outputName(std::uint32_t output, std::uint32_t timestamp) const;
    int gammaSize(std::uint32_t crtc) const;
    bool setCrtc(std::uint32_t crtc, const Ramp& ramp) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::vector<std::uint32_t> otherRoots_;
    int rootDepth_ = 0;
    bool randr_ = false;
    std::uint8_t firstEvent_ = 0;
};

}  // namespace dorvane
