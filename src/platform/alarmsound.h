// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace dorvane {

// What a ringing alarm plays, and how.
struct AlarmSoundRequest {
    static constexpr int kMinVolumePercent = 10;
    static constexpr int kMaxVolumePercent = 100;
    static constexpr int kMaxFadeSeconds = 120;
    static constexpr int kMinRingLimitMinutes = 1;
    static constexpr int kMaxRingLimitMinutes = 120;
    static constexpr int kDefaultRingLimitMinutes = 10;

    // An absolute path of a sound file, or the name of a sound of the
    // desktop's sound theme ("bell"); empty is the theme's alarm sound.
    QString sound;
    // Once, or again and again until stop() (at most ringLimitMinutes).
    bool untilAnswered = false;
    int ringLimitMinutes = kDefaultRingLimitMinutes;
    int volumePercent = kMaxVolumePercent;
    // From quiet to the volume over this many seconds.
    int fadeSeconds = 0;

    // The same request with every number brought inside its limits.
    [[nodiscard]] AlarmSoundRequest bounded() const {
        AlarmSoundRequest b = *this;
        b.volumePercent = std::clamp(volumePercent, kMinVolumePercent, kMaxVolumePercent);
        b.fadeSeconds = std::clamp(fadeSeconds, 0, kMaxFadeSeconds);
        b.ringLimitMinutes =
            std::clamp(ringLimitMinutes, kMinRingLimitMinutes, kMaxRingLimitMinutes);
        return b;
    }

    [[nodiscard]] bool isFile() const { return sound.startsWith(u'/'); }
};

// The sound of a ringing alarm (and of the editor's preview). start() and
// stop() return at once: the sound is found, checked and played away from
// the caller's thread. A sound that cannot be played is replaced, never
// silently dropped: by the theme's alarm sound, or, when nothing can be
// played at all, by the X bell (every 2 s while ringing until answered).
class AlarmSound : public QObject {
    Q_OBJECT
public:
    enum class Fallback {
        ThemeSound,  // the theme's "alarm-clock-elapsed" plays instead
        Bell,        // no sound can be played: the X bell rings instead
    };
    Q_ENUM(Fallback)

    using QObject::QObject;

    // Gets the player ready ahead of a sound (loads and starts the engine),
    // so that start() sounds without that delay. Returns at once.
    virtual void prepare() = 0;
    // Stops whatever plays and plays the request.
    virtual void start(const AlarmSoundRequest& request) = 0;
    // Silence within a fraction of a second; nothing is reported after it.
    virtual void stop() = 0;
    // Between start() and stop() or finished().
    [[nodiscard]] virtual bool isRinging() const = 0;
    // The names start() takes for the theme's sounds, sorted.
    [[nodiscard]] virtual QStringList themeSoundNames() const = 0;

signals:
    // The request could not be played as asked; reason is one line for the
    // user, "could not play NAME: why". May come twice for one start() when
    // the replacement cannot be played either.
    void fallbackPlayed(dorvane::AlarmSound::Fallback fallback, const QString& reason);
    // The sound ended by itself: played once, or rang for its whole limit.
    void finished();
};

}  // namespace dorvane
