// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland compositor for tests: wl_outputs with 256-entry gamma tables and
// zwlr_gamma_control_manager_v1, nothing else.
//
//   gamma_test_compositor --socket NAME --record FILE [--outputs N]
//                         [--fail-set] [--fail-control] [--note-syncs]
//
// Every table set is appended to FILE as "set OUTPUT r0 .. r255 g0 .. b255";
// a control destroyed while valid (the compositor's cue to restore the
// original table) as "restored OUTPUT". SIGUSR1 plugs in one more output.
// --fail-control answers every control with "failed", as an output without
// gamma tables does; --fail-set answers every table with "failed".
// --note-syncs adds "sync" for every round trip a client asks for
// (wl_display.sync), so a test counts them.
#include <signal.h>
#include <unistd.h>
#include <wayland-server.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "wlr-gamma-control-unstable-v1-server-protocol.h"

namespace {

constexpr std::uint32_t kGammaSize = 256;

struct Options {
    const char* socket = nullptr;
    const char* record = nullptr;
    // Read with atoi, so a value that is not a number gives 0, and the loop in main then creates
    // no output; a negative count also creates none.
    int outputs = 1;
    bool failSet = false;
    bool failControl = false;
    bool noteSyncs = false;
};

struct Output {
    std::string name;
    wl_global* global = nullptr;
    wl_resource* control = nullptr;  // the one valid control, if any
};

// A single global instance holds the state that every libwayland callback shares, because those
// callbacks receive at most an Output as user data.
struct Compositor {
    Options options;
    wl_display* display = nullptr;
    std::vector<Output*> outputs;
    FILE* record = nullptr;
};

Compositor compositor;

// Flushes after every line so that a test reading the record from another process sees each entry
// as soon as it is written.
void note(const std::string& line) {
    std::fputs((line + "\n").c_str(), compositor.record);
    std::fflush(compositor.record);
}

// ---- wl_output ---------------------------------------------------------

void releaseOutput(wl_client* /*client*/, wl_resource* resource) {
    wl_resource_destroy(resource);
}

const struct wl_output_interface kOutputImplementation = {.release = releaseOutput};

// Stores the Output as the resource's user data, which is how getGammaControl later finds the
// output. It then sends geometry and mode, and sends scale, name with description, and done only
// if the client's bound version (at most 4, the global's version) supports them.
void bindOutput(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    auto* output = static_cast<Output*>(data);
    wl_resource* resource =
        wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kOutputImplementation, output, nullptr);
    wl_output_send_geometry(resource, 0, 0, 300, 200, WL_OUTPUT_SUBPIXEL_UNKNOWN, "Dorvane", "Test",
                            WL_OUTPUT_TRANSFORM_NORMAL);
    wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, 1024, 768, 60000);
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION) {
        wl_output_send_scale(resource, 1);
    }
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION) {
        wl_output_send_name(resource, output->name.c_str());
        wl_output_send_description(resource, "a test output");
    }
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION) {
        wl_output_send_done(resource);
    }
}

void addOutput() {
    auto* output = new Output;
    // Names are numbered from 1 in creation order: with --outputs 3 they are DVN-1 to DVN-3, and a
    // SIGUSR1 then adds DVN-4. Outputs are never removed.
    output->name = "DVN-" + std::to_string(compositor.outputs.size() + 1);
    output->global =
        wl_global_create(compositor.display, &wl_output_interface, 4, output, bindOutput);
    compositor.outputs.push_back(output);
}

// ---- zwlr_gamma_control_v1 ---------------------------------------------

Output* outputOfControl(wl_resource* control) {
    return static_cast<Output*>(wl_resource_get_user_data(control));
}

// Runs as the destructor of every control resource, including when a client disconnects. It
// records "restored" only for the output's current control; a failed control has null user data,
// so nothing is noted for it.
void controlGone(wl_resource* control) {
    Output* output = outputOfControl(control);
    if (output != nullptr && output->control == control) {
        output->control = nullptr;
        note("restored " + output->name);
    }
}

// Unlinks the control in both directions. The output can then accept a new control, and the later
// destruction of this one records nothing.
void failControl(wl_resource* control) {
    Output* output = outputOfControl(control);
    if (output != nullptr && output->control == control) {
        output->control = nullptr;
    }
    wl_resource_set_user_data(control, nullptr);
    zwlr_gamma_control_v1_send_failed(control);
}

// Expects exactly 3 * kGammaSize 16-bit levels in the fd, which is 1536 bytes ordered red, green,
// then blue.
void setGamma(wl_client* /*client*/, wl_resource* control, std::int32_t fd) {
    Output* output = outputOfControl(control);
    std::vector<std::uint16_t> table(3 * kGammaSize);
    const auto bytes = static_cast<ssize_t>(table.size() * sizeof(std::uint16_t));
    // Reading at offset 0 makes the fd's current file position irrelevant. A 1000-byte file gives
    // got = 1000, not 1536, which raises a protocol error that disconnects the client.
    const ssize_t got = pread(fd, table.data(), static_cast<std::size_t>(bytes), 0);
    // The handler owns the received fd, so the fd is closed on every path.
    close(fd);
    if (got != bytes) {
        wl_resource_post_error(control, ZWLR_GAMMA_CONTROL_V1_ERROR_INVALID_GAMMA,
                               "the gamma table is %zd bytes, not %zd", got, bytes);
        return;
    }
    // A control that has already failed has null user data, so setting gamma on it is answered
    // with failed again instead of being recorded.
    if (output == nullptr || compositor.options.failSet) {
        failControl(control);
        return;
    }
    // Produces "set DVN-2" followed by 768 decimal levels, each preceded by a space.
    std::string line = "set " + output->name;
    for (const std::uint16_t level : table) {
        line += ' ' + std::to_string(level);
    }
    note(line);
}

void destroyControl(wl_client* /*client*/, wl_resource* control) {
    wl_resource_destroy(control);
}

const struct zwlr_gamma_control_v1_interface kControlImplementation = {.set_gamma = setGamma,
                                                                       .destroy = destroyControl};

// ---- zwlr_gamma_control_manager_v1 -------------------------------------

void getGammaControl(wl_client* client, wl_resource* manager, std::uint32_t id,
                     wl_resource* outputResource) {
    auto* output = static_cast<Output*>(wl_resource_get_user_data(outputResource));
    wl_resource* control = wl_resource_create(client, &zwlr_gamma_control_v1_interface,
                                              wl_resource_get_version(manager), id);
    // The implementation and destructor are attached before any failure, so even a failed control
    // can be destroyed and passes through controlGone.
    wl_resource_set_implementation(control, &kControlImplementation, output, controlGone);
    // One control per output at a time, as the protocol asks.
    if (compositor.options.failControl || output->control != nullptr) {
        // With null user data, setGamma answers this control with failed and controlGone ignores
        // it, leaving the output's existing control untouched.
        wl_resource_set_user_data(control, nullptr);
        zwlr_gamma_control_v1_send_failed(control);
        return;
    }
    output->control = control;
    // Tells the client that each channel has 256 entries, which is the size setGamma insists on.
    zwlr_gamma_control_v1_send_gamma_size(control, kGammaSize);
}

void destroyManager(wl_client* /*client*/, wl_resource* manager) {
    wl_resource_destroy(manager);
}

const struct zwlr_gamma_control_manager_v1_interface kManagerImplementation = {
    .get_gamma_control = getGammaControl, .destroy = destroyManager};

// The manager carries no state; each request names its wl_output, and that output's user data
// supplies the context.
void bindManager(wl_client* client, void* /*data*/, std::uint32_t version, std::uint32_t id) {
    wl_resource* manager = wl_resource_create(client, &zwlr_gamma_control_manager_v1_interface,
                                              static_cast<int>(version), id);
    wl_resource_set_implementation(manager, &kManagerImplementation, nullptr, nullptr);
}

// ---- round trips --------------------------------------------------------

void noteSync(void* /*data*/, wl_protocol_logger_type type,
              const wl_protocol_logger_message* message) {
    // The logger sees every request and event. Only requests named sync sent to the wl_display
    // object count, so a request named sync on any other interface is not recorded.
    if (type == WL_PROTOCOL_LOGGER_REQUEST && std::strcmp(message->message->name, "sync") == 0 &&
        std::strcmp(wl_resource_get_class(message->resource), wl_display_interface.name) == 0) {
        note("sync");
    }
}

// ---- start-up ----------------------------------------------------------

int onPlug(int /*signal*/, void* /*data*/) {
    // Runs from the event loop's signal source rather than an asynchronous signal handler, so it
    // may create a global.
    addOutput();
    return 0;
}

int onTerminate(int /*signal*/, void* /*data*/) {
    // Makes wl_display_run return. main then destroys the clients, and any control still valid at
    // that point records "restored".
    wl_display_terminate(compositor.display);
    return 0;
}

// Returns false for an unknown argument or for a valued flag given last without its value, which
// makes main print usage and exit with 2. When a flag is repeated, the last value wins.
bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--socket" && hasValue) {
            options.socket = argv[++i];
        } else if (arg == "--record" && hasValue) {
            options.record = argv[++i];
        } else if (arg == "--outputs" && hasValue) {
            options.outputs = std::atoi(argv[++i]);
        } else if (arg == "--fail-set") {
            options.failSet = true;
        } else if (arg == "--fail-control") {
            options.failControl = true;
        } else if (arg == "--note-syncs") {
            options.noteSyncs = true;
        } else {
            return false;
        }
    }
    return options.socket != nullptr && options.record != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (!readOptions(argc, argv, compositor.options)) {
        std::fputs(
            "usage: gamma_test_compositor --socket NAME --record FILE [--outputs N] "
            "[--fail-set] [--fail-control] [--note-syncs]\n",
            stderr);
        return 2;
    }
    // Append mode keeps lines already in the file, and the counts a test takes include them.
    compositor.record = std::fopen(compositor.options.record, "a");
    compositor.display = wl_display_create();
    if (compositor.record == nullptr || compositor.display == nullptr ||
        wl_display_add_socket(compositor.display, compositor.options.socket) != 0) {
        std::perror("gamma_test_compositor");
        return 1;
    }
    if (compositor.options.noteSyncs) {
        wl_display_add_protocol_logger(compositor.display, noteSync, nullptr);
    }
    wl_event_loop* loop = wl_display_get_event_loop(compositor.display);
    // libwayland routes these signals through the event loop, so onPlug and onTerminate run
    // between requests.
    wl_event_loop_add_signal(loop, SIGUSR1, onPlug, nullptr);
    wl_event_loop_add_signal(loop, SIGTERM, onTerminate, nullptr);
    wl_event_loop_add_signal(loop, SIGINT, onTerminate, nullptr);
    // A single version-1 manager global serves every output, including those added later by
    // SIGUSR1.
    wl_global_create(compositor.display, &zwlr_gamma_control_manager_v1_interface, 1, nullptr,
                     bindManager);
    for (int i = 0; i < compositor.options.outputs; ++i) {
        addOutput();
    }
    // Written only after the socket is listening and every global exists, so a client that starts
    // once it sees "ready" finds all outputs.
    note("ready");
    wl_display_run(compositor.display);
    // Clients are destroyed before the display so that control destructors still reach open
    // outputs and an open record file.
    wl_display_destroy_clients(compositor.display);
    wl_display_destroy(compositor.display);
    return 0;
}
