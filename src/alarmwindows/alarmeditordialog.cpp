#include "alarmwindows/alarmeditordialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "alarm/alarmstore.h"
#include "alarm/alarmtext.h"
#include "alarm/timezonetweak.h"
#include "alarm/traypicture.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const std::array<const char*, 7> kRepeatCaptions = {"Hourly",  "Daily",     "Weekly", "Fortnightly",
                                                    "Monthly", "Quarterly", "Yearly"};
constexpr int kDailyOption = 1;

template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

AlarmEditorDialog::AlarmEditorDialog(AlarmWorld& world, std::function<bool()> shuttingDown, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), world_(world), shuttingDown_(std::move(shuttingDown)) {
    setObjectName(u"setalarm"_s);
    setWindowTitle(u"Set an alarm"_s);
    setModal(false);
    buildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AlarmEditorDialog::buildControls() {
    frame_date_ = named(new QGroupBox(u"Set date, time, and options..."_s, this), u"frame_date"_s);
    frame_date_->setLayout(buildDateFrame());

    framemessage_ =
        named(new QGroupBox(u"At alarm time, display this message..."_s, this), u"framemessage"_s);
    almmessage_ = named(new QPlainTextEdit(framemessage_), u"almmessage"_s);
    almmessage_->setAccessibleName(u"Message"_s);
    almmessage_->setTabChangesFocus(true);
    auto* messageLayout = new QVBoxLayout(framemessage_);
    messageLayout->addWidget(almmessage_);
    connect(almmessage_, &QPlainTextEdit::textChanged, this, &AlarmEditorDialog::limitMessage);

    btnaccept_ = named(new QPushButton(u"&Accept"_s, this), u"btnaccept"_s);
    btncancel_ = named(new QPushButton(u"&Cancel"_s, this), u"btncancel"_s);
    for (QPushButton* button : {btnaccept_, btncancel_}) {
        button->setAutoDefault(false);  // Enter in a box must not press a button
    }
    connect(btnaccept_, &QPushButton::clicked, this, [this] {
        if (AcceptAlarm()) {
            hide();
        }
    });
    connect(btncancel_, &QPushButton::clicked, this, &AlarmEditorDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnaccept_);
    buttons->addWidget(btncancel_);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame_date_);
    main->addWidget(framemessage_);
    main->addLayout(buttons);
}

QLayout* AlarmEditorDialog::buildDateFrame() {
    almdate_ = named(new QCalendarWidget(frame_date_), u"almdate"_s);
    almdate_->setAccessibleName(u"Date"_s);
    // The store keeps years 1900 to 2100 only.
    almdate_->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    almimportant_ = named(new QCheckBox(u"Important alarm"_s, frame_date_), u"almimportant"_s);
    almrepeat_ = named(new QCheckBox(u"Repeating alarm"_s, frame_date_), u"almrepeat"_s);
    connect(almrepeat_, &QCheckBox::clicked, this, &AlarmEditorDialog::enableRepeatOptions);

    repeatGroup_ = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    options->addWidget(almimportant_);
    options->addWidget(almrepeat_);
    for (size_t i = 0; i < optrepeat_.size(); ++i) {
        optrepeat_[i] =
            named(new QRadioButton(QString::fromLatin1(kRepeatCaptions[i]), frame_date_),
                  u"optrepeat_"_s + QString::number(i));
        repeatGroup_->addButton(optrepeat_[i], static_cast<int>(i));
        options->addWidget(optrepeat_[i]);
    }
    options->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(almdate_, 0, 0);
    grid->addLayout(options, 0, 1, 2, 1);
    grid->addLayout(buildTimeRow(), 1, 0);
    return grid;
}

QLayout* AlarmEditorDialog::buildTimeRow() {
    lblsettime_ = named(new QLabel(u"at"_s, frame_date_), u"lblsettime"_s);
    almhour_ = named(new QLineEdit(u"00"_s, frame_date_), u"almhour"_s);
    lblhour_ = named(new QLabel(u"h"_s, frame_date_), u"lblhour"_s);
    almmin_ = named(new QLineEdit(u"00"_s, frame_date_), u"almmin"_s);
    almhour_->setAccessibleName(u"Hour"_s);
    almmin_->setAccessibleName(u"Minute"_s);
    for (QLineEdit* box : {almhour_, almmin_}) {
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u"000"_s) + 12);
    }
    almpm_ = named(new QCheckBox(u"PM"_s, frame_date_), u"almpm"_s);
    almtweak_ = named(new QCheckBox(u"<timezone>"_s, frame_date_), u"almtweak"_s);

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lblsettime_, almhour_, lblhour_, almmin_,
                                                      almpm_, almtweak_}) {
        row->addWidget(w);
    }
    row->addStretch();
    return row;
}

void AlarmEditorDialog::EditNewAlarm() {
    if (!isVisible()) {
        ReadTimeZoneTweak(world_);
        const ProposedTime proposal = ProposeNewAlarmTime(world_.now());
        almdate_->setSelectedDate(proposal.date);
        showTweakBox(false);
        almimportant_->setChecked(false);
        setRepeat(RepeatNone);
        almhour_->setText(QString::number(proposal.hour));
        almmin_->setText(TwoDigits(proposal.minute));
        almpm_->setChecked(false);
        editindex = -1;
        almmessage_->clear();
        setCaption();
        world_.suspend = true;
        RefreshTrayIcon(world_, false);
    } else if (editindex != -1) {
        world_.messageBox({.text = u"You are already using the alarm editor, please finish what "
                                   u"you are doing before adding an alarm..."_s,
                           .icon = MessageIcon::Exclamation});
    }
    openEditor();
}

void AlarmEditorDialog::EditAlarm(int index) {
    if (isVisible()) {
        if (index != editindex) {
            world_.messageBox({.text = u"You are already using the alarm editor, please finish "
                                       u"what you are doing before editing an alarm..."_s,
                               .icon = MessageIcon::Exclamation});
        }
        openEditor();
        return;
    }
    if (index < 1 || index > world_.alarmcount()) {
        return;
    }
    ReadTimeZoneTweak(world_);
    editindex = index;
    const AlarmRecord& r = world_.table.at(index);
    almdate_->setSelectedDate(QDate(r.dispyear, r.dispmonth, r.dispday));
    showTweakBox(r.tweak);
    almimportant_->setChecked(r.important);
    setRepeat(r.repeat);
    almhour_->setText(QString::number(r.disphour));
    almmin_->setText(TwoDigits(r.dispminute));
    almpm_->setChecked(false);
    almmessage_->setPlainText(r.trimmedMessage().left(kEditorMessageLimit));
    setCaption();
    world_.suspend = true;
    RefreshTrayIcon(world_, false);
    openEditor();
}

void AlarmEditorDialog::openEditor() {
    if (!isVisible()) {
        show();
        // Centred on the screen at every open, as the window has a fixed size.
        CentreOnScreen(*this);
    }
    raise();
    activateWindow();
}

void AlarmEditorDialog::setCaption() {
    setWindowTitle(editindex == -1 ? u"Set an alarm"_s
                                   : u"Edit alarm #"_s + QString::number(editindex));
}

void AlarmEditorDialog::showTweakBox(bool ticked) {
    almtweak_->setVisible(world_.tweak.tweakenabled);
    almtweak_->setText(world_.tweak.tweakcaption);
    almtweak_->setAccessibleName(world_.tweak.tweakcaption);
    almtweak_->setChecked(world_.tweak.tweakenabled && ticked);
}

// Repeat code 0 leaves the options disabled with "Daily" selected; any other
// code ticks "Repeating alarm" and selects its option.
void AlarmEditorDialog::setRepeat(int repeat) {
    const bool repeating = repeat >= RepeatHourly && repeat <= RepeatYearly;
    almrepeat_->setChecked(repeating);
    selectRepeatOption(repeating ? repeat - 1 : kDailyOption);
    enableRepeatOptions();
}

void AlarmEditorDialog::selectRepeatOption(int option) {
    repeatGroup_->setExclusive(false);
    for (QRadioButton* button : optrepeat_) {
        button->setChecked(false);
    }
    repeatGroup_->setExclusive(true);
    optrepeat_.at(static_cast<size_t>(option))->setChecked(true);
}

void AlarmEditorDialog::enableRepeatOptions() {
    for (QRadioButton* button : optrepeat_) {
        button->setEnabled(almrepeat_->isChecked());
    }
}

void AlarmEditorDialog::limitMessage() {
    const QString text = almmessage_->toPlainText();
    if (text.size() <= kEditorMessageLimit) {
        return;
    }
    QTextCursor cursor = almmessage_->textCursor();
    const int position = std::min(cursor.position(), kEditorMessageLimit);
    almmessage_->setPlainText(text.left(kEditorMessageLimit));
    cursor = almmessage_->textCursor();
    cursor.setPosition(position);
    almmessage_->setTextCursor(cursor);
}

EditorFields AlarmEditorDialog::fields() const {
    return {.date = almdate_->selectedDate(),
            .hourText = almhour_->text(),
            .minuteText = almmin_->text(),
            .pm = almpm_->isChecked(),
            .tweak = almtweak_->isChecked(),
            .important = almimportant_->isChecked(),
            .repeat = almrepeat_->isChecked(),
            .repeatOption = repeatGroup_->checkedId(),
            .message = almmessage_->toPlainText()};
}

bool AlarmEditorDialog::AcceptAlarm() {
    const EditorVerdict verdict = JudgeAlarm(world_, fields());
    if (!verdict.fieldRefusal.isEmpty()) {
        refuse(verdict.fieldRefusal);
        return false;
    }
    if (verdict.pmNotice) {
        world_.messageBox({.text = u"The 'PM' option does not need to be ticked if you are "
                                   u"entering the time in 24 hour mode."_s,
                           .icon = MessageIcon::Information});
    }
    if (!verdict.refusal.isEmpty()) {
        refuse(verdict.refusal);
        return false;
    }
    editindex = StoreEditedAlarm(world_, editindex, verdict.alarm);
    if (!SaveAlarms(world_)) {
        return false;  // reported already; a new alarm stays in the table and a retry edits it
    }
    world_.suspend = false;
    RefreshTrayIcon(world_, false);
    if (world_.views->listVisible()) {
        world_.views->buildAlarmTree();
    }
    world_.views->showNotice(AlarmSetNotice(world_, world_.table.at(editindex)));
    return true;
}

void AlarmEditorDialog::refuse(const QString& text) {
    world_.messageBox({.text = text, .icon = MessageIcon::Exclamation});
}

void AlarmEditorDialog::alarmRemoved(int index) {
    if (!isVisible() || editindex == -1) {
        return;
    }
    if (index < editindex) {
        --editindex;
    } else if (index == editindex) {
        editindex = -1;
    }
    setCaption();
}

void AlarmEditorDialog::cancel() {
    world_.suspend = false;
    RefreshTrayIcon(world_, false);
    hide();
}

void AlarmEditorDialog::reject() {
    cancel();
}

void AlarmEditorDialog::closeEvent(QCloseEvent* event) {
    if (shuttingDown_ && shuttingDown_()) {
        event->accept();
        return;
    }
    event->ignore();
    cancel();
}

}  // namespace dorvane
