// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/sound.h"

struct ca_context;

namespace dorvane {

// Beeps are the desktop's sound-theme events, played in-process by
// libcanberra through the session's sound server. The server is reached on
// a thread of the sound's own, so a slow or missing one never holds up the
// program; when no event can be played the X bell rings instead.
class QtSound final : public Sound {
public:
    QtSound() = default;
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    void beepDefault() override;
    void beepExclamation() override;
    void beepReminder(bool important) override;

private:
    struct Request {
        QString event;
        QString fallback;  // empty: the X bell
    };

    void enqueue(Request request);
    void serve(const std::stop_token& stop);
    bool play(const QString& event);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Request> queue_;
    ca_context* context_ = nullptr;  // only touched by the sound thread
    std::jthread thread_;            // started with the first beep
};

}  // namespace dorvane
