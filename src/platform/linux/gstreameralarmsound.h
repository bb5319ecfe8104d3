// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/alarmsound.h"
#include "platform/linux/soundtheme.h"

namespace dorvane {

namespace player {
class Engine;
class EngineListener;
struct Track;
}  // namespace player

// A ringing alarm's sound through GStreamer, whose player module
// (lib/dorvane/plugins/dorvane-player.so beside the program's bin/) is opened at the
// first prepare() or start(): a program that never rings never loads it.
// It is opened on a thread of its own (loading GStreamer's libraries takes
// longer than the GUI thread may wait); what is asked meanwhile waits.
// Files are checked here before the player sees them; what the player
// cannot play is replaced by the theme's alarm sound, and when nothing can
// be played, by the X bell.
class GStreamerAlarmSound final : public AlarmSound {
    Q_OBJECT
public:
    static constexpr char kFallbackSound[] = "alarm-clock-elapsed";
    // A sound file larger than this is refused unread.
    static constexpr qint64 kMaxFileBytes = 100LL * 1000 * 1000;
    static constexpr int kBellSeconds = 2;

    // moduleFile empty: the installed module, found from the program's folder.
    explicit GStreamerAlarmSound(SoundTheme theme = SoundTheme(), QString moduleFile = {},
                                 QObject* parent = nullptr);
    ~GStreamerAlarmSound() override;
    GStreamerAlarmSound(const GStreamerAlarmSound&) = delete;
    GStreamerAlarmSound& operator=(const GStreamerAlarmSound&) = delete;

    void prepare() override;
    void start(const AlarmSoundRequest& request) override;
    void stop() override;
    [[nodiscard]] bool isRinging() const override { return ringing_; }
    [[nodiscard]] QStringList themeSoundNames() const override;

    static QString installedModuleFile();

    // Why the file at path cannot be played, without opening it for
    // longer than a look: empty when it may go to the player.
    static QString fileProblem(const QString& path);

private:
    class Listener;
    friend class Listener;
    enum class Attempt { Requested, Fallback };

    struct Loaded {
        player::Engine* engine = nullptr;
        QString problem;  // why there is no engine
    };
    enum class EngineState { Unloaded, Loading, Ready, Failed };

    static Loaded openModule(const QString& file, player::EngineListener* listener);
    void loadEngine();
    void engineLoaded();
    void play(const QString& file, Attempt attempt);
    void playFallback(const QString& why);
    void ringBell(const QString& why);
    void fail(Fallback fallback, const QString& why);
    void onFailed(unsigned serial, bool outputFailed, const QString& why);
    void onEnded(unsigned serial);
    void end();

    SoundTheme theme_;
    QString moduleFile_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<player::Engine> engine_;
    EngineState engineState_ = EngineState::Unloaded;
    QString engineProblem_;  // why the module could not be loaded
    // Asked for while the module loads: played (or warmed up) once it is in.
    std::unique_ptr<player::Track> pendingTrack_;
    unsigned pendingSerial_ = 0;
    bool pendingWarmUp_ = false;
    std::future<Loaded> loading_;

    AlarmSoundRequest request_;
    Attempt attempt_ = Attempt::Requested;
    unsigned serial_ = 0;
    bool ringing_ = false;
    QTimer limitTimer_;
    QTimer bellTimer_;
    std::jthread loader_;  // last: joined before anything it reaches goes
};

}  // namespace dorvane
