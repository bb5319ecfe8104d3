// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarmwindows/alarmeditordialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "alarm/alarmtext.h"
#include "alarm/timezonetweak.h"
#include "widgetsupport/twips.h"
#include "widgetsupport/widgetnames.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Caption i becomes radio button id i, and setRepeat selects repeatCode(repeat) - 1. The order
// must therefore follow the repeat codes, starting with the repeat whose code is 1.
const std::array<const char*, 7> kRepeatCaptions = {
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Hourly"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Daily"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Weekly"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Fortnightly"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Monthly"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Quarterly"),
    QT_TRANSLATE_NOOP("dorvane::AlarmEditorDialog", "Yearly")};
// The index of "Daily" above. It is the option setRepeat falls back to and the only one that
// enables the day boxes.
constexpr int kDailyOption = 1;

}  // namespace

// `sound` may be null; previews are then unavailable. `shuttingDown` is asked only when the window
// is closed.
AlarmEditorDialog::AlarmEditorDialog(AlarmClock& clock, std::function<bool()> shuttingDown,
                                     QWidget* parent, AlarmSound* sound)
    : QDialog(parent, kDialogWithCloseBox),
      clock_(clock),
      shuttingDown_(std::move(shuttingDown)),
      sound_(sound) {
    // Keeps editIndex on the right alarm when alarms are removed while the editor is open.
    connect(&clock, &AlarmClock::alarmRemoved, this, &AlarmEditorDialog::alarmRemoved);
    setObjectName(u"setalarm"_s);
    setWindowTitle(tr("Set an alarm"));
    setModal(false);
    buildControls();
    // The window takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AlarmEditorDialog::buildControls() {
    optionsGroup_ =
        named(new QGroupBox(tr("Set date, time, and options..."), this), u"frame_date"_s);
    optionsGroup_->setLayout(buildDateFrame());

    messageFrame_ =
        named(new QGroupBox(tr("At alarm time, display this message..."), this), u"framemessage"_s);
    alarmMessage_ = named(new QPlainTextEdit(messageFrame_), u"almmessage"_s);
    alarmMessage_->setAccessibleName(tr("Message"));
    alarmMessage_->setTabChangesFocus(true);
    auto* messageLayout = new QVBoxLayout(messageFrame_);
    messageLayout->addWidget(alarmMessage_);
    connect(alarmMessage_, &QPlainTextEdit::textChanged, this, &AlarmEditorDialog::limitMessage);

    acceptButton_ = named(new QPushButton(tr("&Accept"), this), u"btnaccept"_s);
    cancelButton_ = named(new QPushButton(tr("&Cancel"), this), u"btncancel"_s);
    for (QPushButton* button : {acceptButton_, cancelButton_}) {
        button->setAutoDefault(false);  // Enter in a box must not press a button
    }
    // A refused entry leaves the editor open with everything the user typed; only a stored alarm
    // hides it.
    connect(acceptButton_, &QPushButton::clicked, this, [this] {
        if (acceptAlarm()) {
            hide();
        }
    });
    connect(cancelButton_, &QPushButton::clicked, this, &AlarmEditorDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(acceptButton_);
    buttons->addWidget(cancelButton_);
    auto* main = new QVBoxLayout(this);
    main->addWidget(optionsGroup_);
    main->addWidget(buildSoundFrame());
    main->addWidget(messageFrame_);
    main->addLayout(buttons);
}

QLayout* AlarmEditorDialog::buildDateFrame() {
    alarmDate_ = named(new QCalendarWidget(optionsGroup_), u"almdate"_s);
    alarmDate_->setAccessibleName(tr("Date"));
    // The store keeps years 1900 to 2100 only.
    alarmDate_->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    alarmImportant_ = named(new QCheckBox(tr("Important alarm"), optionsGroup_), u"almimportant"_s);
    alarmRepeat_ = named(new QCheckBox(tr("Repeating alarm"), optionsGroup_), u"almrepeat"_s);
    // `clicked` fires only on user action; setRepeat enables the options itself after changing the
    // box from code.
    connect(alarmRepeat_, &QCheckBox::clicked, this, &AlarmEditorDialog::enableRepeatOptions);

    repeatGroup_ = new QButtonGroup(this);
    // Choosing an option, Daily or another, switches the day boxes on or off.
    connect(repeatGroup_, &QButtonGroup::idClicked, this, &AlarmEditorDialog::enableRepeatOptions);
    auto* options = new QVBoxLayout;
    options->addWidget(alarmImportant_);
    options->addWidget(alarmRepeat_);
    // Each button's id is its array index, which fields() reports through checkedId() as the
    // repeat option.
    for (size_t i = 0; i < repeatOption_.size(); ++i) {
        repeatOption_[i] = named(new QRadioButton(tr(kRepeatCaptions[i]), optionsGroup_),
                                 u"optrepeat_"_s + QString::number(i));
        repeatGroup_->addButton(repeatOption_[i], static_cast<int>(i));
        options->addWidget(repeatOption_[i]);
    }
    options->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(alarmDate_, 0, 0);
    // The calendar sits at the top left, with the options to its right over two rows. The time row
    // is under the calendar, and the days row spans both columns at the bottom.
    grid->addLayout(options, 0, 1, 2, 1);
    grid->addLayout(buildTimeRow(), 1, 0);
    grid->addLayout(buildDaysRow(), 2, 0, 1, 2);
    return grid;
}

// The days a daily alarm keeps to, with the two sets most asked for.
QLayout* AlarmEditorDialog::buildDaysRow() {
    auto* row = new QHBoxLayout;
    const QLocale locale;
    // Each box is named from the untranslated day ("almday_mon"), labelled with the translated
    // short name, and given the locale's long day name for accessibility.
    for (int day = 1; day <= 7; ++day) {
        QCheckBox* box = named(new QCheckBox(Weekdays::shortDayName(day), optionsGroup_),
                               u"almday_"_s + Weekdays::dayName(day));
        box->setAccessibleName(locale.dayName(day, QLocale::LongFormat));
        // Slot day-1 holds the box for that day, which setDays and tickedDays both rely on.
        dayBoxes_.at(static_cast<size_t>(day - 1)) = box;
        row->addWidget(box);
    }
    row->addStretch();
    workdaysButton_ = named(new QPushButton(tr("Workdays"), optionsGroup_), u"btnworkdays"_s);
    weekendButton_ = named(new QPushButton(tr("Weekend"), optionsGroup_), u"btnweekend"_s);
    for (QPushButton* button : {workdaysButton_, weekendButton_}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(workdaysButton_, &QPushButton::clicked, this,
            [this] { setDays(Weekdays::workdays()); });
    connect(weekendButton_, &QPushButton::clicked, this, [this] { setDays(Weekdays::weekend()); });
    return row;
}

void AlarmEditorDialog::setDays(Weekdays days) {
    for (int day = 1; day <= 7; ++day) {
        // Every box is set, so days left out of `days` are unticked rather than kept.
        dayBoxes_.at(static_cast<size_t>(day - 1))->setChecked(days.contains(day));
    }
}

Weekdays AlarmEditorDialog::tickedDays() const {
    Weekdays days;
    for (int day = 1; day <= 7; ++day) {
        // All boxes unticked give an empty set.
        days.set(day, dayBoxes_.at(static_cast<size_t>(day - 1))->isChecked());
    }
    return days;
}

QLayout* AlarmEditorDialog::buildTimeRow() {
    setTimeLabel_ = named(new QLabel(tr("at"), optionsGroup_), u"lblsettime"_s);
    alarmHour_ = named(new QLineEdit(u"00"_s, optionsGroup_), u"almhour"_s);
    hourLabel_ = named(new QLabel(tr("h"), optionsGroup_), u"lblhour"_s);
    alarmMinute_ = named(new QLineEdit(u"00"_s, optionsGroup_), u"almmin"_s);
    alarmHour_->setAccessibleName(tr("Hour"));
    alarmMinute_->setAccessibleName(tr("Minute"));
    for (QLineEdit* box : {alarmHour_, alarmMinute_}) {
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        // Each box is wide enough for three digits plus 12 pixels, while input is capped at two
        // characters.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u"000"_s) + 12);
    }
    alarmPm_ = named(new QCheckBox(tr("PM"), optionsGroup_), u"almpm"_s);
    // The placeholder text is replaced by showTweakBox on every open.
    alarmTweak_ = named(new QCheckBox(u"<timezone>"_s, optionsGroup_), u"almtweak"_s);

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{setTimeLabel_, alarmHour_, hourLabel_,
                                                      alarmMinute_, alarmPm_, alarmTweak_}) {
        row->addWidget(w);
    }
    row->addStretch();
    return row;
}

// The sound row: the beep (as every alarm had), a sound of the desktop's
// theme or a file, heard at the chosen volume; then how it rings.
QGroupBox* AlarmEditorDialog::buildSoundFrame() {
    soundFrame_ = named(new QGroupBox(tr("Sound"), this), u"framesound"_s);
    soundChoice_ = named(new QComboBox(soundFrame_), u"almsound"_s);
    soundChoice_->setAccessibleName(tr("Sound"));
    soundChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    browseButton_ = named(new QPushButton(tr("Browse..."), soundFrame_), u"btnbrowse"_s);
    playButton_ = named(new QPushButton(tr("&Play"), soundFrame_), u"btnplay"_s);
    ringUntilAnswered_ = named(new QCheckBox(tr("Ring until answered"), soundFrame_), u"almring"_s);
    volume_ = named(new QSpinBox(soundFrame_), u"almvolume"_s);
    volume_->setRange(AlarmSoundRequest::kMinVolumePercent, AlarmSoundRequest::kMaxVolumePercent);
    volume_->setSuffix(tr(" %"));
    volume_->setAccessibleName(tr("Volume"));
    fade_ = named(new QSpinBox(soundFrame_), u"almfade"_s);
    fade_->setRange(0, AlarmSoundRequest::kMaxFadeSeconds);
    fade_->setSuffix(tr(" s"));
    fade_->setAccessibleName(tr("Fade-in"));
    for (QPushButton* button : {browseButton_, playButton_}) {
        button->setAutoDefault(false);
    }
    // Without an AlarmSound the Play button stays disabled, and playOrStopPreview also returns
    // early.
    playButton_->setEnabled(sound_ != nullptr);
    connect(browseButton_, &QPushButton::clicked, this, &AlarmEditorDialog::browseForSoundFile);
    connect(playButton_, &QPushButton::clicked, this, &AlarmEditorDialog::playOrStopPreview);
    // A preview of a sound no longer chosen would only confuse.
    connect(soundChoice_, &QComboBox::currentIndexChanged, this, &AlarmEditorDialog::stopPreview);
    if (sound_ != nullptr) {
        // Resets the button when the preview ends on its own.
        connect(sound_, &AlarmSound::finished, this, [this] {
            previewing_ = false;
            playButton_->setText(tr("&Play"));
        });
        connect(sound_, &AlarmSound::fallbackPlayed, this,
                [this](AlarmSound::Fallback, const QString& reason) {
                    // Reports a fallback only for this editor's visible preview, so sounds played
                    // elsewhere raise no message here. The reason gets a capital first letter and
                    // a full stop.
                    if (previewing_ && isVisible()) {
                        clock_.messageBox({.text = reason.front().toUpper() + reason.mid(1) + u'.',
                                           .icon = MessageIcon::Exclamation});
                    }
                });
    }

    auto* soundLabel = named(new QLabel(tr("Sound:"), soundFrame_), u"lblsound"_s);
    soundLabel->setBuddy(soundChoice_);
    auto* volumeLabel = named(new QLabel(tr("Volume:"), soundFrame_), u"lblvolume"_s);
    volumeLabel->setBuddy(volume_);
    auto* fadeLabel = named(new QLabel(tr("Fade-in:"), soundFrame_), u"lblfade"_s);
    fadeLabel->setBuddy(fade_);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(soundLabel);
    choiceRow->addWidget(soundChoice_, 1);
    choiceRow->addWidget(browseButton_);
    choiceRow->addWidget(playButton_);
    auto* ringRow = new QHBoxLayout;
    ringRow->addWidget(ringUntilAnswered_);
    ringRow->addStretch();
    ringRow->addWidget(volumeLabel);
    ringRow->addWidget(volume_);
    ringRow->addWidget(fadeLabel);
    ringRow->addWidget(fade_);
    auto* frame = new QVBoxLayout(soundFrame_);
    frame->addLayout(choiceRow);
    frame->addLayout(ringRow);
    return soundFrame_;
}

void AlarmEditorDialog::setSound(const AlarmSoundSettings& sound) {
    // The list is rebuilt from scratch, so a preview of the old choice is stopped first.
    stopPreview();
    soundChoice_->clear();
    // The beep is the item whose data is an empty string, the value chosenSound returns for it.
    soundChoice_->addItem(tr("Beep"), QString());
    if (sound_ != nullptr) {
        for (const QString& name : sound_->themeSoundNames()) {
            soundChoice_->addItem(name, name);
        }
    }
    selectSound(sound.sound);
    ringUntilAnswered_->setChecked(sound.ringUntilAnswered);
    volume_->setValue(sound.volumePercent);
    fade_->setValue(sound.fadeSeconds);
}

void AlarmEditorDialog::selectSound(const QString& sound) {
    int index = soundChoice_->findData(sound);
    // A sound not in the list, such as a chosen file or a theme sound no longer present, is added
    // so the alarm keeps it. A path starting with '/' shows its file name, with the full path as
    // tooltip.
    if (index < 0) {
        const bool file = sound.startsWith(u'/');
        soundChoice_->addItem(file ? QFileInfo(sound).fileName() : sound, sound);
        index = soundChoice_->count() - 1;
        soundChoice_->setItemData(index, sound, Qt::ToolTipRole);
    }
    soundChoice_->setCurrentIndex(index);
}

AlarmSoundSettings AlarmEditorDialog::chosenSound() const {
    return {.sound = soundChoice_->currentData().toString(),
            .ringUntilAnswered = ringUntilAnswered_->isChecked(),
            .volumePercent = volume_->value(),
            .fadeSeconds = fade_->value()};
}

void AlarmEditorDialog::browseForSoundFile() {
    const QString current = soundChoice_->currentData().toString();
    // Browsing starts in the folder of the current file, or at home when the choice is not a file.
    const QString start =
        current.startsWith(u'/') ? QFileInfo(current).absolutePath() : QDir::homePath();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Choose the alarm's sound"), start,
        tr("Sound files (*.ogg *.oga *.opus *.flac *.wav *.mp3);;All files (*)"));
    // A cancelled file dialog gives an empty name and changes nothing.
    if (!file.isEmpty()) {
        selectSound(QFileInfo(file).absoluteFilePath());
    }
}

void AlarmEditorDialog::playOrStopPreview() {
    if (sound_ == nullptr) {
        return;
    }
    // The same button plays and stops, with previewing_ telling which.
    if (previewing_) {
        stopPreview();
        return;
    }
    const AlarmSoundSettings chosen = chosenSound();
    previewing_ = true;
    playButton_->setText(tr("&Stop"));
    // Heard once, as loud as it will ring (the fade is for waking, not
    // for choosing).
    sound_->start({.sound = chosen.sound, .volumePercent = chosen.volumePercent});
}

void AlarmEditorDialog::stopPreview() {
    // Stops nothing unless this editor started a preview, so other playback is left alone.
    if (!previewing_) {
        return;
    }
    previewing_ = false;
    playButton_->setText(tr("&Play"));
    if (sound_ != nullptr) {
        sound_->stop();
    }
}

void AlarmEditorDialog::editNewAlarm() {
    // Fields are reset only when the editor is hidden. While it is open for a new alarm it is just
    // raised; while it edits an alarm the user is warned and the edits are kept.
    if (!isVisible()) {
        // The tweak setting is read afresh at each open, so a changed setting shows at once.
        clock_.readTweak();
        const ProposedTime proposal = proposeNewAlarmTime(clock_.now());
        alarmDate_->setSelectedDate(proposal.date);
        showTweakBox(false);
        alarmImportant_->setChecked(false);
        setRepeat(Repeat::None);
        setDays(Weekdays::everyDay());
        alarmHour_->setText(QString::number(proposal.hour));
        alarmMinute_->setText(twoDigits(proposal.minute));
        alarmPm_->setChecked(false);
        setSound({});
        // -1 marks a new alarm for setCaption, acceptAlarm and alarmRemoved.
        editIndex = -1;
        alarmMessage_->clear();
        setCaption();
        // The hold is kept until accept or cancel call `end()` on it.
        remindersHeld_ = clock_.holdReminders();
    } else if (editIndex != -1) {
        clock_.messageBox({.text = tr("You are already using the alarm editor, please finish what "
                                      "you are doing before adding an alarm..."),
                           .icon = MessageIcon::Exclamation});
    }
    openEditor();
}

void AlarmEditorDialog::editAlarm(int index) {
    if (isVisible()) {
        // Reopening for the same alarm just raises the editor; a different alarm gets a warning
        // and keeps the current edits.
        if (index != editIndex) {
            clock_.messageBox({.text = tr("You are already using the alarm editor, please finish "
                                          "what you are doing before editing an alarm..."),
                               .icon = MessageIcon::Exclamation});
        }
        openEditor();
        return;
    }
    // An index the clock does not hold is ignored without a message.
    if (!clock_.contains(index)) {
        return;
    }
    clock_.readTweak();
    editIndex = index;
    const AlarmRecord& r = clock_.alarm(index);
    // The editor shows the on-screen time, which the tweak may have shifted from the trigger time,
    // and the date comes from the same time.
    alarmDate_->setSelectedDate(QDate(r.display.year, r.display.month, r.display.day));
    showTweakBox(r.tweak);
    alarmImportant_->setChecked(r.important);
    setRepeat(r.repeat);
    // An alarm that does not keep to days shows every day ticked.
    setDays(r.keepsToDays() ? r.days : Weekdays::everyDay());
    alarmHour_->setText(QString::number(r.display.hour));
    alarmMinute_->setText(twoDigits(r.display.minute));
    // The hour is shown in 24-hour form, so PM is left unticked.
    alarmPm_->setChecked(false);
    setSound(r.sound);
    // Cut to the same limit limitMessage enforces while typing.
    alarmMessage_->setPlainText(r.trimmedMessage().left(kEditorMessageLimit));
    setCaption();
    remindersHeld_ = clock_.holdReminders();
    openEditor();
}

void AlarmEditorDialog::openEditor() {
    if (!isVisible()) {
        // Only a hidden editor is shown and centred; an open one keeps its position.
        show();
        // Centred on the screen at every open, as the window has a fixed size.
        centreOnScreen(*this);
    }
    raise();
    activateWindow();
}

void AlarmEditorDialog::setCaption() {
    // The title carries the edited alarm's index, kept current by alarmRemoved.
    setWindowTitle(editIndex == -1 ? tr("Set an alarm") : tr("Edit alarm #%1").arg(editIndex));
}

void AlarmEditorDialog::showTweakBox(bool ticked) {
    // When the tweak is not configured the box is hidden and unticked, whatever the alarm carries.
    alarmTweak_->setVisible(clock_.tweak().enabled());
    alarmTweak_->setText(clock_.tweak().caption());
    alarmTweak_->setAccessibleName(clock_.tweak().caption());
    alarmTweak_->setChecked(clock_.tweak().enabled() && ticked);
}

// No repeat leaves the options disabled with "Daily" selected; a repeat
// ticks "Repeating alarm" and selects its option.
void AlarmEditorDialog::setRepeat(Repeat repeat) {
    // A repeat value isKnownRepeat rejects is shown as no repeat.
    const bool repeating = repeat != Repeat::None && isKnownRepeat(repeat);
    alarmRepeat_->setChecked(repeating);
    selectRepeatOption(repeating ? repeatCode(repeat) - 1 : kDailyOption);
    enableRepeatOptions();
}

void AlarmEditorDialog::selectRepeatOption(int option) {
    // An exclusive group refuses to uncheck its last button, so exclusivity is lifted while
    // clearing and restored before the one choice is checked.
    repeatGroup_->setExclusive(false);
    for (QRadioButton* button : repeatOption_) {
        button->setChecked(false);
    }
    repeatGroup_->setExclusive(true);
    repeatOption_.at(static_cast<size_t>(option))->setChecked(true);
}

void AlarmEditorDialog::enableRepeatOptions() {
    for (QRadioButton* button : repeatOption_) {
        button->setEnabled(alarmRepeat_->isChecked());
    }
    // The day boxes and their two buttons work only for a repeating daily alarm.
    const bool daily = alarmRepeat_->isChecked() && repeatGroup_->checkedId() == kDailyOption;
    for (QCheckBox* box : dayBoxes_) {
        box->setEnabled(daily);
    }
    workdaysButton_->setEnabled(daily);
    weekendButton_->setEnabled(daily);
}

void AlarmEditorDialog::limitMessage() {
    const QString text = alarmMessage_->toPlainText();
    // setPlainText below fires textChanged again, but the text is then within the limit, so this
    // returns early.
    if (text.size() <= kEditorMessageLimit) {
        return;
    }
    QTextCursor cursor = alarmMessage_->textCursor();
    // The cursor keeps its place, or stops at the limit when it was past it, as after a long
    // paste.
    const int position = std::min(cursor.position(), kEditorMessageLimit);
    alarmMessage_->setPlainText(text.left(kEditorMessageLimit));
    cursor = alarmMessage_->textCursor();
    cursor.setPosition(position);
    alarmMessage_->setTextCursor(cursor);
}

EditorFields AlarmEditorDialog::fields() const {
    return {.date = alarmDate_->selectedDate(),
            .hourText = alarmHour_->text(),
            .minuteText = alarmMinute_->text(),
            .pm = alarmPm_->isChecked(),
            .tweak = alarmTweak_->isChecked(),
            .important = alarmImportant_->isChecked(),
            .repeat = alarmRepeat_->isChecked(),
            .repeatOption = repeatGroup_->checkedId(),
            .message = alarmMessage_->toPlainText(),
            .sound = chosenSound(),
            .days = tickedDays()};
}

bool AlarmEditorDialog::acceptAlarm() {
    // A field refusal stops at once. The PM notice is only informative and does not stop the
    // alarm, while a refusal found afterwards does.
    const EditorVerdict verdict = judgeEditorFields(fields(), clock_.tweak(), clock_.now());
    if (!verdict.fieldRefusal.isEmpty()) {
        refuse(verdict.fieldRefusal);
        return false;
    }
    if (verdict.pmNotice) {
        clock_.messageBox({.text = tr("The 'PM' option does not need to be ticked if you are "
                                      "entering the time in 24 hour mode."),
                           .icon = MessageIcon::Information});
    }
    if (!verdict.refusal.isEmpty()) {
        refuse(verdict.refusal);
        return false;
    }
    // editIndex is -1 for a new alarm.
    const ChangeOutcome outcome = clock_.edit(editIndex, verdict.alarm);
    if (!outcome.isDone()) {
        return false;  // reported already; nothing was stored, so a retry stores it afresh
    }
    // Takes the index the clock reports for the stored alarm.
    editIndex = outcome.index();
    stopPreview();
    // Reminders are released only once the alarm is stored.
    remindersHeld_.end();
    return true;
}

void AlarmEditorDialog::refuse(const QString& text) {
    clock_.messageBox({.text = text, .icon = MessageIcon::Exclamation});
}

void AlarmEditorDialog::alarmRemoved(int index) {
    if (!isVisible() || editIndex == -1) {
        return;
    }
    // An earlier removal shifts the edited alarm down by one. Removing the edited alarm itself
    // turns the editor into a new-alarm editor, so Accept stores a fresh alarm.
    if (index < editIndex) {
        --editIndex;
    } else if (index == editIndex) {
        editIndex = -1;
    }
    setCaption();
}

void AlarmEditorDialog::cancel() {
    stopPreview();
    remindersHeld_.end();
    hide();
}

void AlarmEditorDialog::reject() {
    // Escape goes through cancel, so the preview stops and the hold ends.
    cancel();
}

void AlarmEditorDialog::closeEvent(QCloseEvent* event) {
    // During shutdown the close is accepted so the program can quit; otherwise the close box acts
    // as Cancel and the window is only hidden.
    if (shuttingDown_ && shuttingDown_()) {
        stopPreview();
        event->accept();
        return;
    }
    event->ignore();
    cancel();
}

}  // namespace dorvane
