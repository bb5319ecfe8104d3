// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <functional>

#include "alarm/alarmclock.h"
#include "alarm/alarmeditor.h"
#include "platform/alarmsound.h"

namespace dorvane {

// The alarm editor "setalarm": the one window in which alarms are created
// and changed. Created once and hidden between uses; every open fills all
// fields again. While it is open reminders wait (suspend).
class AlarmEditorDialog final : public QDialog {
    Q_OBJECT
public:
    // sound plays the Sound row's preview and lists the theme's sounds;
    // none: the row offers the beep and files only, with no preview.
    AlarmEditorDialog(AlarmClock& clock, std::function<bool()> shuttingDown,
                      QWidget* parent = nullptr, AlarmSound* sound = nullptr);

    // The alarm open in the editor; -1 while it holds a new alarm.
    int editIndex = -1;

    void editNewAlarm();
    void editAlarm(int index);
    // Checks the fields and stores the alarm; true when it was stored and saved.
    bool acceptAlarm();

    void reject() override;  // "&Cancel" and the Escape key

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QLayout* buildDateFrame();
    QLayout* buildTimeRow();
    QGroupBox* buildSoundFrame();
    void setSound(const AlarmSoundSettings& sound);
    AlarmSoundSettings chosenSound() const;
    // Selects the sound's entry, adding one for a file or an unknown name.
    void selectSound(const QString& sound);
    void browseForSoundFile();
    void playOrStopPreview();
    void stopPreview();
    void cancel();
    void showTweakBox(bool ticked);
    void setRepeat(Repeat repeat);
    void enableRepeatOptions();
    void selectRepeatOption(int option);
    QLayout* buildDaysRow();
    void setDays(Weekdays days);
    Weekdays tickedDays() const;
    void limitMessage();
    void openEditor();
    EditorFields fields() const;
    void refuse(const QString& text);
    void setCaption();
    // An alarm left the table while the editor may be open: follow the
    // alarm being edited to its new index, or, when it was that alarm, keep
    // the user's work as a new alarm rather than overwrite another one.
    void alarmRemoved(int index);

    AlarmClock& clock_;
    // Reminders wait while the editor is open.
    AlarmClock::Hold remindersHeld_;
    std::function<bool()> shuttingDown_;
    QGroupBox* optionsGroup_;
    QCalendarWidget* alarmDate_;
    QCheckBox* alarmImportant_;
    QCheckBox* alarmRepeat_;
    std::array<QRadioButton*, 7> repeatOption_{};
    QLabel* setTimeLabel_;
    QLineEdit* alarmHour_;
    QLabel* hourLabel_;
    QLineEdit* alarmMinute_;
    QCheckBox* alarmPm_;
    QCheckBox* alarmTweak_;
    QGroupBox* messageFrame_;
    QPlainTextEdit* alarmMessage_;
    QPushButton* acceptButton_;
    QPushButton* cancelButton_;
    QButtonGroup* repeatGroup_;
    // Monday to Sunday, for a daily alarm, and the shortcuts that tick them.
    std::array<QCheckBox*, 7> dayBoxes_{};
    QPushButton* workdaysButton_;
    QPushButton* weekendButton_;
    AlarmSound* sound_;
    bool previewing_ = false;
    QGroupBox* soundFrame_;
    QComboBox* soundChoice_;
    QPushButton* browseButton_;
    QPushButton* playButton_;
    QCheckBox* ringUntilAnswered_;
    QSpinBox* volume_;
    QSpinBox* fade_;
};

}  // namespace dorvane
