// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "alarm/reminderpresenter.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace dorvane {

// The reminder window `report`: the message in a frame that grows
// with it, "Snooze", "Delete" (repeating alarms only) and "Accept". Laid out
// in twips, 15 to a logical pixel.
class ReminderWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ReminderWindow(QWidget* parent = nullptr);

    // Caption, text, layout from the label's height, the auto-repeat note;
    // the "Silence" button when the reminder plays a sound.
    void setup(const ReminderRequest& request);
    // One line under the message: which sound could not be played and why.
    void showSoundProblem(const QString& line);
    // The sound is over (silenced, or rang its limit): nothing left to silence.
    void soundEnded();

    bool snoozeChosen() const { return snooze_; }
    bool deleteChosen() const { return delete_; }

    // Centred on the screen, in front, with "Snooze" (the default) focused.
    void showInFront();

signals:
    // The window went out of sight: a button, the close box or a shutdown.
    void hidden();
    // "Silence": the sound stops, the reminder stays.
    void silenceRequested();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    QGroupBox* messageFrame_;
    QLabel* alarmMessage_;
    QPushButton* snoozeButton_;
    QPushButton* deleteButton_;
    QPushButton* acceptButton_;
    QLabel* autoRepeatNote_;
    QLabel* soundProblem_;
    QPushButton* silenceButton_;
    bool sounding_ = false;
    bool snooze_ = false;
    bool delete_ = false;
};

// Shows a fresh reminder window without making it modal and waits, with the
// event loop running and no polling, until it is hidden or closed; returns
// the flags it was left with (both false after the close box: Accept).
// shown points at the window while it runs, so it can be withdrawn;
// beforeShow is handed the window ready, before it shows.
ReminderAnswer runReminderWindow(const ReminderRequest& request,
                                 QPointer<ReminderWindow>* shown = nullptr,
                                 const std::function<void(ReminderWindow&)>& beforeShow = {});

}  // namespace dorvane
