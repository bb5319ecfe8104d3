// SPDX-License-Identifier: GPL-3.0-or-later
// dorvane-player: plays the alarm sound for the program, which starts it
// and talks to it over its standard input and output, one line a message
// (platform/linux/playerline.h). GStreamer, its plugins and the sound
// server's client library load here, never into the program. It ends when
// its input closes or its parent dies.
//
//   dorvane-player NAME ID ICON   how the sound server is to know the program

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/linux/gstplayerengine.h"
#include "platform/linux/playerline.h"

using namespace dorvane::player;

namespace {

// Whatever the engine tells, as lines on standard output. Told from the
// engine's thread while the main thread may write too.
class EventWriter final : public EngineListener {
public:
    void failed(unsigned serial, Failure failure, const std::string& why) override {
        send(FailedEvent{.serial = serial, .failure = failure, .why = why});
    }
    void ended(unsigned serial) override { send(EndedEvent{.serial = serial}); }
    void stopped() override { send(StoppedEvent{}); }

    void send(const Event& event) {
        const std::string line = formatEvent(event);
        const std::lock_guard lock(mutex_);
        std::string_view rest = line;
        while (!rest.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;  // the program is gone; its closed pipe ends us next
            }
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }

private:
    std::mutex mutex_;
};

void obey(Engine& engine, const std::optional<std::string_view>& line) {
    const std::optional<Command> command = line ? parseCommand(*line) : std::nullopt;
    if (!command) {
        std::fputs("dorvane-player: refused a line that is no command\n", stderr);
        return;
    }
    if (const auto* play = std::get_if<PlayCommand>(&*command)) {
        engine.play(play->serial, play->track);
    } else if (std::holds_alternative<StopCommand>(*command)) {
        engine.stop();
    } else {
        engine.warmUp();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: dorvane-player NAME ID ICON\n", stderr);
        return 2;
    }
    // The program sets this too before it starts us; here it also covers
    // a start by hand. Its closed pipe ends us as well.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGPIPE, SIG_IGN);  // a write to the closed pipe fails instead

    EventWriter writer;
    const EngineIdentity identity{argv[1], argv[2], argv[3]};
    std::unique_ptr<Engine> engine = createGStreamerEngine(writer, identity);
    writer.send(ReadyEvent{.version = kProtocolVersion});

    LineReader reader;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        reader.feed({buffer, static_cast<std::size_t>(n)},
                    [&engine](std::optional<std::string_view> line) { obey(*engine, line); });
    }
    engine.reset();  // silences the sound and ends its thread
    return 0;
}
