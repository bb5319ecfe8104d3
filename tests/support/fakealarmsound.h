// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

#include "platform/alarmsound.h"

namespace dorvane::testsupport {

// Records what it was asked to play; failWith makes every start() fall back
// at once, as a missing file does.
class FakeAlarmSound final : public AlarmSound {
public:
    void prepare() override { ++prepared; }
    void start(const AlarmSoundRequest& request) override {
        started.push_back(request);
        ringing = true;
        if (!failWith.isEmpty()) {
            emit fallbackPlayed(Fallback::ThemeSound, failWith);
        }
    }
    void stop() override {
        ringing = false;
        ++stops;
    }
    [[nodiscard]] bool isRinging() const override { return ringing; }
    [[nodiscard]] QStringList themeSoundNames() const override {
        return {QStringLiteral("alarm-clock-elapsed"), QStringLiteral("bell")};
    }
    // As the player's limit does: the sound ends, told once.
    void endByItself() {
        ringing = false;
        emit finished();
    }
    void fallBack(const QString& reason) { emit fallbackPlayed(Fallback::ThemeSound, reason); }

    std::vector<AlarmSoundRequest> started;
    QString failWith;
    bool ringing = false;
    int stops = 0;
    int prepared = 0;
};

}  // namespace dorvane::testsupport
