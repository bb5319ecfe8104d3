// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/displayramp.h"

struct wl_display;
struct wl_registry;
struct wl_output;
struct zwlr_gamma_control_manager_v1;
struct zwlr_gamma_control_v1;
class QSocketNotifier;

namespace dorvane {

// The display ramp on a Wayland compositor that offers wlr-gamma-control
// (the wlroots family), over a connection of its own whatever platform Qt
// runs on. Each output's control is kept for the rest of the run: the
// compositor puts the original ramp back as soon as it is destroyed, and so
// also when the program dies. The protocol cannot read a ramp: reading gives
// the ramp last set. A screen is an output, named as the compositor names it.
class WlrDisplayRamp final : public DisplayRamp {
    Q_OBJECT
public:
    // Null when WAYLAND_DISPLAY names no compositor, or when it offers no
    // gamma control.
    static std::unique_ptr<WlrDisplayRamp> create();
    ~WlrDisplayRamp() override;
    Q_DISABLE_COPY_MOVE(WlrDisplayRamp)

    int colourDepth() override;
    bool readRamp(Ramp& ramp) override;
    bool setRamp(const Ramp& ramp) override;
    QStringList screens() override;
    bool setScreenRamp(const QString& screen, const Ramp& ramp) override;

    // Listener entry points of the C protocol code, not for other callers.
    struct Output;
    void addGlobal(std::uint32_t name, const char* interface, std::uint32_t version);
    void removeGlobal(std::uint32_t name);
    void outputReady(Output& output);

private:
    explicit WlrDisplayRamp(wl_display* display);
    bool sync(const QDeadlineTimer& deadline);
    std::vector<Output*> liveOutputs() const;
    void readEvents();
    void lose();
    bool setOutputs(const std::vector<Output*>& outputs, const Ramp& ramp);
    void openControls(const std::vector<Output*>& outputs, const QDeadlineTimer& deadline);
    static bool sendTable(Output& output, const Ramp& ramp);
    static void closeControl(Output& output);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    zwlr_gamma_control_manager_v1* manager_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    std::optional<Ramp> lastSet_;
    bool started_ = false;
};

}  // namespace dorvane
