// SPDX-License-Identifier: GPL-3.0-or-later
// The display ramp over wlr-gamma-control against compositors that ask too
// much of it: one that floods events and never answers (its wait must end
// on time, not be renewed by every event), and the test compositor with
// more outputs than are kept, counting the round trips a ramp takes.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/wayland/wlrdisplayramp.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// Every test's compositor listens in a runtime folder of the test's own.
class RuntimeFolder {
public:
    RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8()); }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Speaks just enough of the wire protocol to flood: it reads the client's
// first request (wl_display.get_registry, whose new id it learns), then
// sends that registry an endless stream of globals nobody binds, and never
// answers the round trip the client waits for.
class FloodingCompositor {
public:
    explicit FloodingCompositor(const QString& socketPath) {
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socketPath.toUtf8();
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        listening_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     listen(listener_, 1) == 0;
        if (listening_) {
            thread_ = std::thread([this] { flood(); });
        }
    }
    ~FloodingCompositor() {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) {
            thread_.join();
        }
        close(listener_);
    }
    FloodingCompositor(const FloodingCompositor&) = delete;
    FloodingCompositor& operator=(const FloodingCompositor&) = delete;

    bool listening() const { return listening_; }
    std::uint64_t eventsSent() const { return sent_; }

private:
    static void put(std::vector<std::uint32_t>& words, const char* text) {
        const std::size_t length = std::strlen(text) + 1;
        words.push_back(static_cast<std::uint32_t>(length));
        std::vector<std::uint32_t> padded((length + 3) / 4, 0);
        std::memcpy(padded.data(), text, length);
        words.insert(words.end(), padded.begin(), padded.end());
    }

    void flood() {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        std::uint32_t request[3] = {};
        if (client < 0 || recv(client, request, sizeof request, MSG_WAITALL) != sizeof request) {
            if (client >= 0) {
                close(client);
            }
            return;
        }
        // A deep buffer (where we may have one) keeps the client's socket
        // readable at every moment, however the two threads are scheduled.
        const int deep = 32 << 20;
        if (setsockopt(client, SOL_SOCKET, SO_SNDBUFFORCE, &deep, sizeof deep) != 0) {
            setsockopt(client, SOL_SOCKET, SO_SNDBUF, &deep, sizeof deep);
        }
        const std::uint32_t registry = request[2];
        // wl_registry.global(name, interface, version), a hundred to a write.
        std::vector<std::uint32_t> batch;
        for (std::uint32_t name = 1; name <= 100; ++name) {
            std::vector<std::uint32_t> args{name};
            put(args, "dorvane_flood");
            args.push_back(1);
            batch.push_back(registry);
            batch.push_back(static_cast<std::uint32_t>((args.size() + 2) * 4) << 16);
            batch.insert(batch.end(), args.begin(), args.end());
        }
        while (!stop_ && send(client, batch.data(), batch.size() * 4, MSG_NOSIGNAL) > 0) {
            sent_ += 100;
        }
        close(client);
    }

    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> sent_{0};
    std::thread thread_;
};

// Ends the test binary when the code under test never returns.
class Watchdog {
public:
    explicit Watchdog(const char* what) {
        thread_ = std::thread([this, what] {
            for (int i = 0; i < 300 && !done_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!done_) {
                std::fprintf(stderr, "%s still waits after 30 s\n", what);
                _exit(1);
            }
        });
    }
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(WlrDisplayRamp, FloodingCompositorIsGivenUpOnTime) {
    const RuntimeFolder runtime;
    const FloodingCompositor compositor(runtime.path(u"wayland-flood"_s));
    ASSERT_TRUE(compositor.listening());
    qputenv("WAYLAND_DISPLAY", "wayland-flood");
    const Watchdog watchdog("WlrDisplayRamp::create() against a flood");
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<WlrDisplayRamp> ramp = WlrDisplayRamp::create();
    const qint64 took = timer.elapsed();
    EXPECT_EQ(ramp, nullptr) << "a compositor that never answered was taken";
    // Two seconds of answer time in all, whatever arrives meanwhile.
    EXPECT_LT(took, 3500);
    EXPECT_GT(compositor.eventsSent(), 1000u) << "the flood never reached the client";
}

DisplayRamp::Ramp rampOf(std::uint16_t base) {
    DisplayRamp::Ramp ramp{};
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<std::uint16_t>(base + (i % 256) * 200);
    }
    return ramp;
}

class TestCompositor {
public:
    TestCompositor(const RuntimeFolder& runtime, int outputs) : record_(runtime.path(u"record"_s)) {
        process_.start(QStringLiteral(DORVANE_GAMMA_COMPOSITOR),
                       {u"--socket"_s, u"wayland-many"_s, u"--record"_s, record_, u"--outputs"_s,
                        QString::number(outputs), u"--note-syncs"_s});
        qputenv("WAYLAND_DISPLAY", "wayland-many");
    }
    ~TestCompositor() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    TestCompositor(const TestCompositor&) = delete;
    TestCompositor& operator=(const TestCompositor&) = delete;

    bool ready() {
        return QTest::qWaitFor([this] { return lines().contains("ready"); }, 10000);
    }
    qsizetype count(const QByteArray& word) {
        qsizetype found = 0;
        for (const QByteArray& line : lines()) {
            found += line == word || line.startsWith(word + ' ') ? 1 : 0;
        }
        return found;
    }

private:
    QList<QByteArray> lines() const {
        QFile file(record_);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
    }

    QString record_;
    QProcess process_;
};

TEST(WlrDisplayRamp, SixtyFourOutputsKeptAndOneRoundTripARamp) {
    const RuntimeFolder runtime;
    TestCompositor compositor(runtime, 70);
    ASSERT_TRUE(compositor.ready());
    const std::unique_ptr<WlrDisplayRamp> ramp = WlrDisplayRamp::create();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->screens().size(), 64);

    // The first ramp opens every output's control in one round trip and
    // sets them in another; later ramps take one.
    qsizetype syncs = compositor.count("sync");
    ASSERT_TRUE(ramp->setRamp(rampOf(100)));
    EXPECT_EQ(compositor.count("set"), 64);
    EXPECT_LE(compositor.count("sync") - syncs, 2);
    syncs = compositor.count("sync");
    ASSERT_TRUE(ramp->setRamp(rampOf(200)));
    EXPECT_EQ(compositor.count("set"), 128);
    EXPECT_EQ(compositor.count("sync") - syncs, 1);
    syncs = compositor.count("sync");
    ASSERT_TRUE(ramp->setScreenRamp(u"DVN-3"_s, rampOf(300)));
    EXPECT_EQ(compositor.count("set DVN-3"), 3);
    EXPECT_EQ(compositor.count("sync") - syncs, 1);
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
