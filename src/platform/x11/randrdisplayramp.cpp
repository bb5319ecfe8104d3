// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/randrdisplayramp.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "platform/rampresample.h"

namespace dorvane {

namespace {

// A reply of xcb freed with free(); an error counts as no reply.
template <typename T>
struct Freed {
    // Replies and errors from xcb are allocated with malloc, so the owning pointer releases them
    // with free() rather than delete.
    void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Freed<T>>;

// Takes ownership of both the reply and the error. On an error both are freed and null is
// returned, so callers only need to test the pointer.
template <typename T>
Reply<T> checked(T* reply, xcb_generic_error_t* error) {
    if (error != nullptr) {
        std::free(error);
        std::free(reply);
        return nullptr;
    }
    return Reply<T>(reply);
}

// A Ramp holds red, then green, then blue, each block kColour entries long; the subspans below
// rely on this layout.
constexpr std::size_t kColour = DisplayRamp::kEntriesPerColour;

// The screen the connection was opened for, as DISPLAY names it.
int defaultScreen() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // With a null name xcb_parse_display reads DISPLAY, so ":0.1" gives screen 1. When it cannot
    // parse the name it returns 0, and screen 0 is used.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        screen = 0;
    }
    // host is allocated only when parsing succeeds; free() of the still-null pointer is harmless
    // otherwise.
    std::free(host);
    return screen;
}

}  // namespace

// Without an X connection (for example on Wayland), randr_ stays false and no filter is installed.
// activeCrtcs is then empty, so reading and setting the ramp fail, and colourDepth falls back to
// Qt's primary screen.
std::unique_ptr<RandrDisplayRamp> RandrDisplayRamp::create() {
    std::unique_ptr<RandrDisplayRamp> ramp(new RandrDisplayRamp);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ramp->connection_ = x11 != nullptr ? x11->connection() : nullptr;
    if (ramp->connection_ != nullptr) {
        ramp->connectRandr();
        // The filter is installed with a raw pointer; a QAbstractNativeEventFilter removes itself
        // from the application when it is destroyed.
        qGuiApp->installNativeEventFilter(ramp.get());
    }
    return ramp;
}

RandrDisplayRamp::~RandrDisplayRamp() = default;

void RandrDisplayRamp::connectRandr() {
    std::vector<xcb_screen_t*> screens;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
         it.rem > 0; xcb_screen_next(&it)) {
        screens.push_back(it.data);
    }
    // Clamps the screen named by DISPLAY into range: a negative value becomes 0, and ":0.5" on a
    // server with two screens becomes index 1.
    const auto chosen =
        std::min(static_cast<std::size_t>(std::max(defaultScreen(), 0)), screens.size() - 1);
    root_ = screens[chosen]->root;
    rootDepth_ = screens[chosen]->root_depth;
    // The other roots are kept in setup order, after the default root, which gives the order
    // activeCrtcs reports.
    for (const xcb_screen_t* screen : screens) {
        if (screen->root != root_) {
            otherRoots_.push_back(screen->root);
        }
    }

    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_, &xcb_randr_id);
    // Without RandR, randr_ stays false, and the root depth found above is still used by
    // colourDepth.
    if (extension == nullptr || extension->present == 0) {
        return;
    }
    xcb_generic_error_t* error = nullptr;
    // The client offers 1.3 and the server answers with the version it will speak; anything below
    // 1.2 is refused.
    const auto version =
        checked(xcb_randr_query_version_reply(connection_,
                                              xcb_randr_query_version(connection_, 1, 3), &error),
                error);
    // CRTC gamma came with RandR 1.2.
    if (!version || version->major_version < 1 ||
        (version->major_version == 1 && version->minor_version < 2)) {
        return;
    }
    randr_ = true;
    // The base event code is needed to recognise RandR events in nativeEventFilter.
    firstEvent_ = extension->first_event;
    // The same selection Qt makes for itself on this connection, so ours
    // replaces it without taking anything away.
    xcb_randr_select_input(
        connection_, root_,
        XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
            XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_PROPERTY);
    // Sends the selection now instead of letting it wait for the next request that flushes the
    // buffer.
    xcb_flush(connection_);
}

int RandrDisplayRamp::colourDepth() {
    if (connection_ == nullptr) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->depth() : 0;
    }
    return rootDepth_;
}

// The CRTCs that drive an output with a mode, the default X screen's first,
// each in the server's order.
std::vector<RandrDisplayRamp::ActiveCrtc> RandrDisplayRamp::activeCrtcs() const {
    // The list is queried afresh on every call, so a newly plugged monitor shows up without
    // reconnecting, at the cost of a few round trips per call.
    std::vector<ActiveCrtc> active;
    if (!randr_) {
        return active;
    }
    addActiveCrtcs(root_, active);
    for (const std::uint32_t root : otherRoots_) {
        addActiveCrtcs(root, active);
    }
    return active;
}

void RandrDisplayRamp::addActiveCrtcs(std::uint32_t root, std::vector<ActiveCrtc>& active) const {
    xcb_generic_error_t* error = nullptr;
    const auto resources =
        checked(xcb_randr_get_screen_resources_current_reply(
                    connection_, xcb_randr_get_screen_resources_current(connection_, root), &error),
                error);
    if (!resources) {
        return;
    }
    const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_crtcs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        // Uses the resources' config timestamp, so each CRTC info request matches the snapshot the
        // CRTC list came from.
        const auto info =
            checked(xcb_randr_get_crtc_info_reply(
                        connection_,
                        xcb_randr_get_crtc_info(connection_, crtcs[i], resources->config_timestamp),
                        &error),
                    error);
        // A CRTC with no mode is switched off; failed replies are skipped in the same way.
        if (!info || info->mode == XCB_NONE) {
            continue;
        }
        const bool hasOutput = xcb_randr_get_crtc_info_outputs_length(info.get()) > 0;
        QString name = hasOutput ? outputName(xcb_randr_get_crtc_info_outputs(info.get())[0],
                                              resources->config_timestamp)
                                 : QString();
        // A CRTC with no output, or whose output name cannot be read, is called "crtc-<id>".
        if (name.isEmpty()) {
            name = QStringLiteral("crtc-%1").arg(crtcs[i]);
        }
        const QString base = name;
        // Makes names unique across X screens: if "HDMI-1" is taken, "HDMI-1-2" is tried, then
        // "HDMI-1-3", and so on until one is free.
        for (int n = 2; std::any_of(active.begin(), active.end(),
                                    [&](const ActiveCrtc& a) { return a.screen == name; });
             ++n) {
            name = base + u'-' + QString::number(n);
        }
        active.push_back({crtcs[i], name});
    }
}

QString RandrDisplayRamp::outputName(std::uint32_t output, std::uint32_t timestamp) const {
    xcb_generic_error_t* error = nullptr;
    const auto info =
        checked(xcb_randr_get_output_info_reply(
                    connection_, xcb_randr_get_output_info(connection_, output, timestamp), &error),
                error);
    if (!info) {
        return {};
    }
    return QString::fromUtf8(
        reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
        xcb_randr_get_output_info_name_length(info.get()));
}

// Returns 0 when the size cannot be read, which every caller treats as "this CRTC takes no gamma".
int RandrDisplayRamp::gammaSize(std::uint32_t crtc) const {
    xcb_generic_error_t* error = nullptr;
    const auto size =
        checked(xcb_randr_get_crtc_gamma_size_reply(
                    connection_, xcb_randr_get_crtc_gamma_size(connection_, crtc), &error),
                error);
    return size ? size->size : 0;
}

bool RandrDisplayRamp::readRamp(Ramp& ramp) {
    const std::vector<ActiveCrtc> crtcs = activeCrtcs();
    // Only the first active CRTC is read, which is the default screen's first.
    if (crtcs.empty() || gammaSize(crtcs.front().crtc) == 0) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    const auto gamma =
        checked(xcb_randr_get_crtc_gamma_reply(
                    connection_, xcb_randr_get_crtc_gamma(connection_, crtcs.front().crtc), &error),
                error);
    if (!gamma || gamma->size == 0) {
        return false;
    }
    const std::size_t size = gamma->size;
    const std::uint16_t* colours[] = {xcb_randr_get_crtc_gamma_red(gamma.get()),
                                      xcb_randr_get_crtc_gamma_green(gamma.get()),
                                      xcb_randr_get_crtc_gamma_blue(gamma.get())};
    Ramp read{};
    for (std::size_t c = 0; c < 3; ++c) {
        // Resamples the server's table to kColour entries per colour, for example 1024 server
        // entries into a block of kColour.
        resampleRamp({colours[c], size}, std::span(read).subspan(c * kColour, kColour));
    }
    // The caller's ramp is written only on success.
    ramp = read;
    return true;
}

bool RandrDisplayRamp::setRamp(const Ramp& ramp) {
    const std::vector<ActiveCrtc> crtcs = activeCrtcs();
    // An empty list counts as failure. setCrtc comes first in the && so that every CRTC is still
    // tried after one of them fails.
    bool allSet = !crtcs.empty();
    for (const ActiveCrtc& active : crtcs) {
        allSet = setCrtc(active.crtc, ramp) && allSet;
    }
    return allSet;
}

QStringList RandrDisplayRamp::screens() {
    QStringList names;
    for (const ActiveCrtc& active : activeCrtcs()) {
        names.append(active.screen);
    }
    return names;
}

bool RandrDisplayRamp::setScreenRamp(const QString& screen, const Ramp& ramp) {
    for (const ActiveCrtc& active : activeCrtcs()) {
        if (active.screen == screen) {
            // Names are unique by construction, so the first match is the only match.
            return setCrtc(active.crtc, ramp);
        }
    }
    return false;
}

bool RandrDisplayRamp::setCrtc(std::uint32_t crtc, const Ramp& ramp) const {
    // Each CRTC may have its own gamma size, so the ramp is resampled for each CRTC separately.
    const int size = gammaSize(crtc);
    if (size == 0) {
        return false;
    }
    const auto entries = static_cast<std::size_t>(size);
    // Laid out as red, green, blue blocks, each `entries` long, to match the three pointers passed
    // below.
    std::vector<std::uint16_t> levels(entries * 3);
    for (std::size_t c = 0; c < 3; ++c) {
        resampleRamp(std::span(ramp).subspan(c * kColour, kColour),
                     std::span(levels).subspan(c * entries, entries));
    }
    // The checked request with xcb_request_check waits for the server's answer. Failure is
    // therefore reported here, and the error is not handed to Qt's error handling.
    const xcb_void_cookie_t cookie = xcb_randr_set_crtc_gamma_checked(
        connection_, crtc, static_cast<std::uint16_t>(size), levels.data(), levels.data() + entries,
        levels.data() + 2 * entries);
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    std::free(error);
    // The pointer is only compared with null after being freed, never read.
    return error == nullptr;
}

bool RandrDisplayRamp::nativeEventFilter(const QByteArray& eventType, void* message,
                                         qintptr* /*result*/) {
    if (!randr_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Bit 0x80 marks events delivered by SendEvent and is masked so they count too. Screen change
    // is offset 0 from the RandR base code.
    if ((event->response_type & ~0x80) == firstEvent_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY) {
        emit displayModeChanged();
    }
    return false;  // Qt follows screen changes too
}

}  // namespace dorvane
