// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wlrdisplayramp.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "platform/wayland/gammatable.h"
#include "platform/wayland/wlr-gamma-control-unstable-v1-client-protocol.h"

namespace dorvane {

// One wl_output and, once a ramp went to it, its gamma control. A removed
// output is only marked gone while a wait for the compositor may still hold
// it, and dropped later.
struct WlrDisplayRamp::Output {
    WlrDisplayRamp* owner = nullptr;
    std::uint32_t global = 0;
    std::uint32_t version = 0;
    wl_output* output = nullptr;
    QString name;
    bool ready = false;
    bool gone = false;
    zwlr_gamma_control_v1* control = nullptr;
    std::uint32_t gammaSize = 0;
    bool failed = false;
};

namespace {

// Version 4 brings the output's name, which keeps a screen's own profile.
constexpr std::uint32_t kOutputVersion = 4;
// How long a compositor may take to answer before it counts as gone: for
// one whole exchange, however many events arrive meanwhile.
constexpr int kAnswerMs = 2000;
// Far more screens than any desk has; outputs announced past them are left
// unbound, so a compositor cannot make us hold (and ramp) any number.
constexpr std::size_t kMostOutputs = 64;

void onGlobal(void* data, wl_registry* /*registry*/, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<WlrDisplayRamp*>(data)->addGlobal(name, interface, version);
}

void onGlobalRemove(void* data, wl_registry* /*registry*/, std::uint32_t name) {
    static_cast<WlrDisplayRamp*>(data)->removeGlobal(name);
}

const wl_registry_listener kRegistryListener{.global = onGlobal, .global_remove = onGlobalRemove};

void onGeometry(void* /*data*/, wl_output* /*output*/, std::int32_t /*x*/, std::int32_t /*y*/,
                std::int32_t /*width*/, std::int32_t /*height*/, std::int32_t /*subpixel*/,
                const char* /*make*/, const char* /*model*/, std::int32_t /*transform*/) {}
void onMode(void* /*data*/, wl_output* /*output*/, std::uint32_t /*flags*/, std::int32_t /*width*/,
            std::int32_t /*height*/, std::int32_t /*refresh*/) {}
void onScale(void* /*data*/, wl_output* /*output*/, std::int32_t /*factor*/) {}
void onDescription(void* /*data*/, wl_output* /*output*/, const char* /*description*/) {}

void onName(void* data, wl_output* /*output*/, const char* name) {
    static_cast<WlrDisplayRamp::Output*>(data)->name = QString::fromUtf8(name);
}

void onDone(void* data, wl_output* /*output*/) {
    auto* output = static_cast<WlrDisplayRamp::Output*>(data);
    output->owner->outputReady(*output);
}

const wl_output_listener kOutputListener{.geometry = onGeometry,
                                         .mode = onMode,
                                         .done = onDone,
                                         .scale = onScale,
                                         .name = onName,
                                         .description = onDescription};

void onGammaSize(void* data, zwlr_gamma_control_v1* /*control*/, std::uint32_t size) {
    static_cast<WlrDisplayRamp::Output*>(data)->gammaSize = size;
}

void onFailed(void* data, zwlr_gamma_control_v1* /*control*/) {
    static_cast<WlrDisplayRamp::Output*>(data)->failed = true;
}

const zwlr_gamma_control_v1_listener kControlListener{.gamma_size = onGammaSize,
                                                      .failed = onFailed};

void onSyncDone(void* data, wl_callback* callback, std::uint32_t /*serial*/) {
    *static_cast<bool*>(data) = true;
    wl_callback_destroy(callback);
}

const wl_callback_listener kSyncListener{.done = onSyncDone};

bool writeAll(int fd, std::span<const std::uint16_t> levels) {
    const auto* bytes = reinterpret_cast<const char*>(levels.data());
    std::size_t left = levels.size_bytes();
    while (left > 0) {
        const ssize_t written = ::write(fd, bytes, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void destroyOutput(WlrDisplayRamp::Output& output) {
    if (output.output == nullptr) {
        return;
    }
    if (output.version >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
        wl_output_release(output.output);
    } else {
        wl_output_destroy(output.output);
    }
    output.output = nullptr;
}

}  // namespace

std::unique_ptr<WlrDisplayRamp> WlrDisplayRamp::create() {
    // Without WAYLAND_DISPLAY the library would try "wayland-0", which in an
    // X11 session may be anybody's.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WlrDisplayRamp> ramp(new WlrDisplayRamp(display));
    ramp->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(ramp->registry_, &kRegistryListener, ramp.get());
    // The first answer brings the globals, the second the outputs' names.
    const QDeadlineTimer deadline(kAnswerMs);
    if (!ramp->sync(deadline) || !ramp->sync(deadline) || ramp->manager_ == nullptr) {
        return nullptr;
    }
    ramp->notifier_ =
        new QSocketNotifier(wl_display_get_fd(display), QSocketNotifier::Read, ramp.get());
    connect(ramp->notifier_, &QSocketNotifier::activated, ramp.get(), &WlrDisplayRamp::readEvents);
    ramp->started_ = true;
    return ramp;
}

WlrDisplayRamp::WlrDisplayRamp(wl_display* display) : display_(display) {}

WlrDisplayRamp::~WlrDisplayRamp() {
    lose();
}

// Drops everything and the connection; the compositor then restores every
// output's original ramp.
void WlrDisplayRamp::lose() {
    if (notifier_ != nullptr) {
        // Later: lose() may run inside the notifier's own signal.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (display_ == nullptr) {
        return;
    }
    for (const std::unique_ptr<Output>& output : outputs_) {
        closeControl(*output);
        destroyOutput(*output);
    }
    outputs_.clear();
    if (manager_ != nullptr) {
        zwlr_gamma_control_manager_v1_destroy(manager_);
        manager_ = nullptr;
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
        registry_ = nullptr;
    }
    wl_display_flush(display_);
    wl_display_disconnect(display_);
    display_ = nullptr;
}

void WlrDisplayRamp::addGlobal(std::uint32_t name, const char* interface, std::uint32_t version) {
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        if (liveOutputs().size() >= kMostOutputs) {
            return;
        }
        auto output = std::make_unique<Output>();
        output->owner = this;
        output->global = name;
        output->version = std::min(version, kOutputVersion);
        output->output = static_cast<wl_output*>(
            wl_registry_bind(registry_, name, &wl_output_interface, output->version));
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        outputs_.push_back(std::move(output));
    } else if (std::strcmp(interface, zwlr_gamma_control_manager_v1_interface.name) == 0 &&
               manager_ == nullptr) {
        manager_ = static_cast<zwlr_gamma_control_manager_v1*>(
            wl_registry_bind(registry_, name, &zwlr_gamma_control_manager_v1_interface, 1));
    }
    wl_display_flush(display_);
}

void WlrDisplayRamp::removeGlobal(std::uint32_t name) {
    for (const std::unique_ptr<Output>& output : outputs_) {
        if (output->global == name && !output->gone) {
            output->gone = true;
            closeControl(*output);
            destroyOutput(*output);
            if (started_) {
                emit displayModeChanged();
            }
        }
    }
}

// The output's first "done" makes it a screen; every later one (a plugged
// monitor, a new mode) is a display-mode change, as on X11.
void WlrDisplayRamp::outputReady(Output& output) {
    if (!output.ready && output.name.isEmpty()) {
        // Before version 4 outputs have no names: the order is all there is.
        output.name = QStringLiteral("output-%1").arg(output.global);
    }
    output.ready = true;
    if (started_) {
        emit displayModeChanged();
    }
}

// Waits until the compositor has answered everything sent, or the deadline
// passes: events that keep arriving do not extend it.
bool WlrDisplayRamp::sync(const QDeadlineTimer& deadline) {
    if (display_ == nullptr) {
        return false;
    }
    bool done = false;
    wl_callback* callback = wl_display_sync(display_);
    wl_callback_add_listener(callback, &kSyncListener, &done);
    const int fd = wl_display_get_fd(display_);
    while (!deadline.hasExpired()) {
        if (wl_display_dispatch_pending(display_) < 0 || done) {
            break;
        }
        if (wl_display_prepare_read(display_) != 0) {
            continue;
        }
        wl_display_flush(display_);
        pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            wl_display_cancel_read(display_);
            continue;
        }
        if (ready <= 0) {
            wl_display_cancel_read(display_);
            break;
        }
        if (wl_display_read_events(display_) < 0) {
            break;
        }
    }
    if (!done) {
        wl_callback_destroy(callback);
    }
    return done;
}

void WlrDisplayRamp::readEvents() {
    if (wl_display_prepare_read(display_) == 0 && wl_display_read_events(display_) < 0) {
        lose();
        return;
    }
    if (wl_display_dispatch_pending(display_) < 0) {
        lose();
        return;
    }
    wl_display_flush(display_);
    std::erase_if(outputs_, [](const std::unique_ptr<Output>& output) { return output->gone; });
}

int WlrDisplayRamp::colourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 0;
}

bool WlrDisplayRamp::readRamp(Ramp& ramp) {
    if (!lastSet_) {
        return false;
    }
    ramp = *lastSet_;
    return true;
}

// Every output is tried, as every CRTC is on X11.
bool WlrDisplayRamp::setRamp(const Ramp& ramp) {
    const std::vector<Output*> outputs = liveOutputs();
    return !outputs.empty() && setOutputs(outputs, ramp);
}

QStringList WlrDisplayRamp::screens() {
    QStringList names;
    for (const std::unique_ptr<Output>& output : outputs_) {
        if (output->ready && !output->gone) {
            names.append(output->name);
        }
    }
    return names;
}

bool WlrDisplayRamp::setScreenRamp(const QString& screen, const Ramp& ramp) {
    for (Output* output : liveOutputs()) {
        if (output->ready && output->name == screen) {
            return setOutputs({output}, ramp);
        }
    }
    return false;
}

// A copy: a wait for the compositor may add outputs to the list, though it
// never drops one (a removed output is only marked gone until then).
std::vector<WlrDisplayRamp::Output*> WlrDisplayRamp::liveOutputs() const {
    std::vector<Output*> live;
    for (const std::unique_ptr<Output>& output : outputs_) {
        if (!output->gone) {
            live.push_back(output.get());
        }
    }
    return live;
}

// Asks for a control on every output without a working one, all in one
// round trip; those the compositor refused or sized beyond reason are
// closed again.
void WlrDisplayRamp::openControls(const std::vector<Output*>& outputs,
                                  const QDeadlineTimer& deadline) {
    std::vector<Output*> asked;
    for (Output* output : outputs) {
        if (output->control != nullptr && !output->failed) {
            continue;
        }
        closeControl(*output);
        if (manager_ == nullptr || output->output == nullptr) {
            continue;
        }
        output->failed = false;
        output->gammaSize = 0;
        output->control = zwlr_gamma_control_manager_v1_get_gamma_control(manager_, output->output);
        zwlr_gamma_control_v1_add_listener(output->control, &kControlListener, output);
        asked.push_back(output);
    }
    if (asked.empty()) {
        return;
    }
    const bool answered = sync(deadline);
    for (Output* output : asked) {
        if (!answered || output->failed || output->gammaSize == 0 ||
            output->gammaSize > kMaxGammaSize) {
            closeControl(*output);
        }
    }
}

void WlrDisplayRamp::closeControl(Output& output) {
    if (output.control != nullptr) {
        zwlr_gamma_control_v1_destroy(output.control);
        output.control = nullptr;
    }
    output.gammaSize = 0;
}

// Each output's table goes over a memory file (the compositor reads it from
// the start); one round trip then tells which outputs took theirs. True
// when every output did.
bool WlrDisplayRamp::setOutputs(const std::vector<Output*>& outputs, const Ramp& ramp) {
    const QDeadlineTimer deadline(kAnswerMs);
    openControls(outputs, deadline);
    bool allSet = true;
    std::vector<Output*> sent;
    for (Output* output : outputs) {
        if (output->control != nullptr && sendTable(*output, ramp)) {
            sent.push_back(output);
        } else {
            closeControl(*output);
            allSet = false;
        }
    }
    if (sent.empty()) {
        return false;
    }
    const bool answered = sync(deadline);
    bool anySet = false;
    for (Output* output : sent) {
        if (!answered || output->failed || output->control == nullptr) {
            closeControl(*output);
            allSet = false;
        } else {
            anySet = true;
        }
    }
    if (anySet) {
        lastSet_ = ramp;
    }
    return allSet;
}

bool WlrDisplayRamp::sendTable(Output& output, const Ramp& ramp) {
    const std::vector<std::uint16_t> table = gammaTable(ramp, output.gammaSize);
    const int fd = ::memfd_create("dorvane-gamma", MFD_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, table) && ::lseek(fd, 0, SEEK_SET) == 0;
    if (written) {
        zwlr_gamma_control_v1_set_gamma(output.control, fd);
    }
    ::close(fd);
    return written;
}

}  // namespace dorvane
