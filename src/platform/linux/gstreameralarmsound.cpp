// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/gstreameralarmsound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>

#include "platform/linux/applicationid.h"
#include "platform/linux/playerengine.h"
#include "platform/linux/playerprocess.h"
#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Carries the engine's news to the GUI thread, always queued: the engine may
// tell inside a call of ours. Calls left queued when the sound is gone are
// dropped with it.
class GStreamerAlarmSound::Listener final : public player::EngineListener {
public:
    explicit Listener(GStreamerAlarmSound* owner) : owner_(owner) {}

    // Runs on the engine's thread. The failure is reduced to whether the output failed, and the
    // reason becomes a QString here, so the queued lambda holds only its own copies.
    void failed(unsigned serial, player::Failure failure, const std::string& why) override {
        const bool output = failure == player::Failure::Output;
        const QString text = QString::fromStdString(why);
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, serial, output, text] { owner->onFailed(serial, output, text); },
            Qt::QueuedConnection);
    }

    void ended(unsigned serial) override {
        QMetaObject::invokeMethod(
            owner_, [owner = owner_, serial] { owner->onEnded(serial); }, Qt::QueuedConnection);
    }

private:
    GStreamerAlarmSound* owner_;
};

// An empty playerProgram falls back to PlayerProcess::installedProgram(). The listener is made in
// the initializer list, before the engine that is handed it by reference.
GStreamerAlarmSound::GStreamerAlarmSound(SoundTheme theme, QString playerProgram, QObject* parent)
    : AlarmSound(parent), theme_(std::move(theme)), listener_(std::make_unique<Listener>(this)) {
    const player::EngineIdentity identity{"Dorvane", kApplicationId, kApplicationId};
    engine_ = std::make_unique<PlayerProcess>(
        playerProgram.isEmpty() ? PlayerProcess::installedProgram() : std::move(playerProgram),
        *listener_, identity);
    // When a ring until answered runs past its limit, the sound stops and finished is emitted.
    // stop() moves the serial on first, so any later news from the player about that ring is
    // ignored.
    limitTimer_.setSingleShot(true);
    connect(&limitTimer_, &QTimer::timeout, this, [this] {
        stop();
        emit finished();
    });
    // While only the bell can sound, it rings again every kBellSeconds, that is every 2000 ms. A
    // beep needs a QApplication, so under a plain QCoreApplication the timer runs without a sound.
    bellTimer_.setInterval(kBellSeconds * 1000);
    connect(&bellTimer_, &QTimer::timeout, this, [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QApplication::beep();
        }
    });
}

// The player is silenced and ended before the listener goes.
GStreamerAlarmSound::~GStreamerAlarmSound() {
    engine_.reset();
}

QStringList GStreamerAlarmSound::themeSoundNames() const {
    return theme_.soundNames();
}

QString GStreamerAlarmSound::fileProblem(const QString& path) {
    const FileContents probe = probeRegularFile(path);
    switch (probe.problem) {
        case FileProblem::None:
        case FileProblem::TooLarge:  // a probe reads nothing, so never says so
        case FileProblem::Outside:   // nor this: a sound file may live anywhere
            break;
        case FileProblem::Missing:
            return QCoreApplication::translate("GStreamerAlarmSound", "the file is missing");
        case FileProblem::NotRegular:
            return QCoreApplication::translate("GStreamerAlarmSound", "it is %1, not a sound file")
                .arg(probe.detail);
        case FileProblem::Unreadable:
            return QCoreApplication::translate("GStreamerAlarmSound",
                                               "the file cannot be read (%1)")
                .arg(probe.detail);
    }
    // A file that passed the probe is still refused at 0 bytes or above kMaxFileBytes: 100,000,001
    // bytes is too large, while exactly 100,000,000 goes to the player.
    const qint64 size = QFileInfo(path).size();
    if (size == 0) {
        return QCoreApplication::translate("GStreamerAlarmSound", "the file is empty");
    }
    if (size > kMaxFileBytes) {
        return QCoreApplication::translate("GStreamerAlarmSound", "the file is larger than 100 MB");
    }
    return {};
}

void GStreamerAlarmSound::prepare() {
    engine_->warmUp();
}

void GStreamerAlarmSound::start(const AlarmSoundRequest& request) {
    // Stopping first moves the serial on and stops both timers, so nothing left from an earlier
    // ring can end or redirect this one.
    stop();
    request_ = request.bounded();
    ringing_ = true;
    if (request_.untilAnswered) {
        limitTimer_.start(std::chrono::minutes(request_.ringLimitMinutes));
    }
    if (request_.isFile()) {
        const QString problem = fileProblem(request_.sound);
        if (!problem.isEmpty()) {
            playFallback(problem);
            return;
        }
        play(request_.sound, Attempt::Requested);
        return;
    }
    // A named sound is looked up in the theme, and an empty name asks for the theme's alarm sound
    // itself.
    const QString name =
        request_.sound.isEmpty() ? QString::fromLatin1(kFallbackSound) : request_.sound;
    const QString file = theme_.find(name);
    if (file.isEmpty()) {
        playFallback(QCoreApplication::translate("GStreamerAlarmSound",
                                                 "the sound theme has no sound of that name"));
        return;
    }
    play(file, Attempt::Requested);
}

void GStreamerAlarmSound::stop() {
    // Every piece of engine news carries the serial of its play. Moving the serial on here makes
    // any ended or failed call still queued from before stale in onFailed and onEnded.
    ++serial_;
    ringing_ = false;
    limitTimer_.stop();
    bellTimer_.stop();
    engine_->stop();
}

void GStreamerAlarmSound::play(const QString& file, Attempt attempt) {
    attempt_ = attempt;
    player::Track track;
    track.uri = QUrl::fromLocalFile(file).toEncoded().toStdString();
    track.repeat = request_.untilAnswered;
    // volumePercent 75 gives 0.75, and fadeSeconds 3 gives 3000 ms. The serial is moved on before
    // the call, so a fallback played after a failure has a serial of its own.
    track.volume = request_.volumePercent / 100.0;
    track.fadeMilliseconds = request_.fadeSeconds * 1000;
    engine_->play(++serial_, track);
}

void GStreamerAlarmSound::playFallback(const QString& why) {
    const QString file = theme_.find(QString::fromLatin1(kFallbackSound));
    // The theme's alarm sound gets the same file checks as a requested file. Without it, or with a
    // problem in it, only the bell is left.
    if (file.isEmpty() || !fileProblem(file).isEmpty()) {
        ringBell(why);
        return;
    }
    // The fallback is reported before it plays, as ThemeSound, with the reason the requested sound
    // failed.
    fail(Fallback::ThemeSound, why);
    play(file, Attempt::Fallback);
}

void GStreamerAlarmSound::ringBell(const QString& why) {
    fail(Fallback::Bell, why);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::beep();
    }
    // A ring until answered keeps the bell going on bellTimer_ until the limit timer or stop()
    // ends it.
    if (request_.untilAnswered) {
        bellTimer_.start();
        return;
    }
    // Rung once: the sound is over, told once the caller's call is done.
    QMetaObject::invokeMethod(
        this, [this, serial = serial_] { onEnded(serial); }, Qt::QueuedConnection);
}

void GStreamerAlarmSound::fail(Fallback fallback, const QString& why) {
    // The name in the message is the file's own name for a file request, otherwise the theme
    // sound's name, with no name meaning kFallbackSound.
    const QString name = request_.isFile()          ? QFileInfo(request_.sound).fileName()
                         : request_.sound.isEmpty() ? QString::fromLatin1(kFallbackSound)
                                                    : request_.sound;
    emit fallbackPlayed(
        fallback,
        QCoreApplication::translate("GStreamerAlarmSound", "could not play %1: %2").arg(name, why));
}

void GStreamerAlarmSound::onFailed(unsigned serial, bool outputFailed, const QString& why) {
    // News with an older serial, or arriving after the ring is over, belongs to a play no longer
    // wanted.
    if (serial != serial_ || !ringing_) {
        return;
    }
    // Only a failure of the requested sound that is not an output failure tries the theme sound.
    // An output failure, or a failure of the fallback itself, goes to the bell, so each start
    // tries the fallback at most once.
    if (!outputFailed && attempt_ == Attempt::Requested) {
        playFallback(why);
    } else {
        ringBell(why);
    }
}

void GStreamerAlarmSound::onEnded(unsigned serial) {
    if (serial != serial_ || !ringing_) {
        return;
    }
    end();
}

// Unlike stop(), this leaves the serial and the engine alone. It runs once the ring is over,
// whether the player said so or the single bell was rung.
void GStreamerAlarmSound::end() {
    ringing_ = false;
    limitTimer_.stop();
    bellTimer_.stop();
    emit finished();
}

}  // namespace dorvane
