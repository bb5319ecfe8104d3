// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <memory>

#include "platform/alarmsound.h"
#include "platform/linux/soundtheme.h"

namespace dorvane {

namespace player {
class Engine;
}  // namespace player

// A ringing alarm's sound through GStreamer, which plays in a process of its
// own (libexec/dorvane/dorvane-player beside the program's bin/), started at
// the first prepare() or start(): GStreamer never loads into the program.
// Files are checked here before the player sees them; what the player
// cannot play (a player that crashes on it included) is replaced by the
// theme's alarm sound, and when nothing can be played, by the X bell.
class GStreamerAlarmSound final : public AlarmSound {
    Q_OBJECT
public:
    static constexpr char kFallbackSound[] = "alarm-clock-elapsed";
    // A sound file larger than this is refused unread.
    static constexpr qint64 kMaxFileBytes = 100LL * 1000 * 1000;
    static constexpr int kBellSeconds = 2;

    // playerProgram empty: the installed player, found from the program's folder.
    explicit GStreamerAlarmSound(SoundTheme theme = SoundTheme(), QString playerProgram = {},
                                 QObject* parent = nullptr);
    ~GStreamerAlarmSound() override;
    GStreamerAlarmSound(const GStreamerAlarmSound&) = delete;
    GStreamerAlarmSound& operator=(const GStreamerAlarmSound&) = delete;

    void prepare() override;
    void start(const AlarmSoundRequest& request) override;
    void stop() override;
    [[nodiscard]] bool isRinging() const override { return ringing_; }
    [[nodiscard]] QStringList themeSoundNames() const override;

    // Why the file at path cannot be played, without opening it for
    // longer than a look: empty when it may go to the player.
    static QString fileProblem(const QString& path);

private:
    class Listener;
    friend class Listener;
    enum class Attempt { Requested, Fallback };

    void play(const QString& file, Attempt attempt);
    void playFallback(const QString& why);
    void ringBell(const QString& why);
    void fail(Fallback fallback, const QString& why);
    void onFailed(unsigned serial, bool outputFailed, const QString& why);
    void onEnded(unsigned serial);
    void end();

    SoundTheme theme_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<player::Engine> engine_;  // after the listener: goes first

    AlarmSoundRequest request_;
    Attempt attempt_ = Attempt::Requested;
    unsigned serial_ = 0;
    bool ringing_ = false;
    QTimer limitTimer_;
    QTimer bellTimer_;
};

}  // namespace dorvane
