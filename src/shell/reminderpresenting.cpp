// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reminderpresenting.h"

#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "widgetsupport/twips.h"

namespace dorvane {

ReminderPresenting::ReminderPresenting(Dialogs& dialogs, Sound& sound, AlarmListWindow& alarmList,
                                       AlarmSound* alarmSound)
    : dialogs_(dialogs), sound_(sound), alarmList_(alarmList), alarmSound_(alarmSound) {
    if (alarmSound_ == nullptr) {
        return;
    }
    // The first replacement names the alarm's own sound and why it failed;
    // one after it would only be about the replacement.
    connect(alarmSound_, &AlarmSound::fallbackPlayed, this,
            [this](AlarmSound::Fallback, const QString& reason) {
                if (!soundProblem_.isEmpty()) {
                    return;
                }
                soundProblem_ = reason;
                if (window_) {
                    window_->showSoundProblem(soundProblemLine(reason));
                }
            });
    connect(alarmSound_, &AlarmSound::finished, this, [this] {
        if (window_) {
            window_->soundEnded();
        }
    });
}

QString ReminderPresenting::soundProblemLine(const QString& reason) {
    if (reason.isEmpty()) {
        return reason;
    }
    return reason.front().toUpper() + reason.mid(1);
}

bool ReminderPresenting::startSound(const ReminderRequest& request) {
    soundProblem_.clear();
    if (!request.sound || alarmSound_ == nullptr) {
        return false;
    }
    alarmSound_->start(*request.sound);
    return true;
}

// The old style's box counts as Accept.
ReminderAnswer ReminderPresenting::present(const ReminderRequest& request) {
    if (request.oldStyle) {
        bringForward(alarmList_);
        QString text = request.text;
        // The box cannot change once up: what is known to fail by now (a
        // missing file, an unknown name) is said in it.
        if (startSound(request) && !soundProblem_.isEmpty()) {
            text += kCrLf + kCrLf + soundProblemLine(soundProblem_);
        }
        dialogs_.show({.text = text,
                       .title = request.caption,
                       .icon = request.important ? MessageIcon::Exclamation : MessageIcon::None,
                       .setForeground = true});
        silence();
        return {};
    }
    alarmList_.hide();
    if (!startSound(request)) {
        sound_.beepReminder(request.important);
    }
    emit showing(true);
    const ReminderAnswer answer =
        runReminderWindow(request, &window_, [this](ReminderWindow& window) {
            connect(&window, &ReminderWindow::silenceRequested, this, &ReminderPresenting::silence);
            // Any way out (a button, the close box, a shutdown) ends the sound
            // there and then, before the answer is saved.
            connect(&window, &ReminderWindow::hidden, this, &ReminderPresenting::silence);
            if (!soundProblem_.isEmpty()) {
                window.showSoundProblem(soundProblemLine(soundProblem_));
            }
        });
    window_ = nullptr;  // the window is gone; let go of its guard at once
    silence();
    emit showing(false);
    return answer;
}

void ReminderPresenting::withdraw() {
    silence();
    if (window_) {
        window_->hide();
    }
}

void ReminderPresenting::silence() {
    if (alarmSound_ != nullptr && alarmSound_->isRinging()) {
        alarmSound_->stop();
    }
    if (window_) {
        window_->soundEnded();
    }
}

}  // namespace dorvane
