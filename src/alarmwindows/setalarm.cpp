/*
 * Runs a non-modal editor for one alarm's date, time, options and message, and leaves all checking
 * of the entries to JudgeAlarm. EditNewAlarm fills the fields with a proposed time and sets
 * editindex to -1, while EditAlarm loads a stored record by its table index. Both set
 * world_.suspend and refresh the tray icon before openEditor shows, centres and raises the window.
 * Accepting stores and saves the alarm, clears suspend and refreshes the list and notice; Cancel,
 * Escape and the close box all go through cancel, which clears suspend and hides. editindex is the
 * shared state, and alarmRemoved keeps it in step with the table.
 */
#include "alarmwindows/setalarm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "alarm/alarmstore.h"
#include "alarm/alarmtext.h"
#include "alarm/timezonetweak.h"
#include "alarm/traypicture.h"

namespace dorvane {

namespace {

// Position i is both the radio button's index in optrepeat and its id in repeatGroup_; setRepeat
// maps a repeating code to position code - 1.
const std::array<const char*, 7> kRepeatCaptions = {"Hourly",  "Daily",     "Weekly", "Fortnightly",
                                                    "Monthly", "Quarterly", "Yearly"};
// Selected when an alarm does not repeat, so that ticking "Repeating alarm" later starts from
// "Daily".
constexpr int kDailyOption = 1;

// Naming and creating fit in one expression, and the widget keeps its own static type W for the
// member it is stored in.
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

// shuttingDown_ may be empty; closeEvent treats an empty one as not shutting down.
SetAlarm::SetAlarm(AlarmWorld& world, std::function<bool()> shuttingDown, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      world_(world),
      shuttingDown_(std::move(shuttingDown)) {
    setObjectName(u"setalarm"_qs);
    setWindowTitle(u"Set an alarm"_qs);
    setModal(false);
    buildControls();
    // layout() is the QVBoxLayout created in buildControls, so that call must come first; the
    // fixed size is what openEditor centres.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SetAlarm::buildControls() {
    // frame_date must be assigned before buildDateFrame runs, because the date frame's widgets are
    // parented to it.
    frame_date = named(new QGroupBox(u"Set date, time, and options..."_qs, this), u"frame_date"_qs);
    frame_date->setLayout(buildDateFrame());

    framemessage = named(new QGroupBox(u"At alarm time, display this message..."_qs, this),
                         u"framemessage"_qs);
    almmessage = named(new QPlainTextEdit(framemessage), u"almmessage"_qs);
    almmessage->setAccessibleName(u"almmessage"_qs);
    almmessage->setTabChangesFocus(true);
    auto* messageLayout = new QVBoxLayout(framemessage);
    messageLayout->addWidget(almmessage);
    // Runs on every change, typing and pasting alike, so the text never stays over the limit.
    connect(almmessage, &QPlainTextEdit::textChanged, this, &SetAlarm::limitMessage);

    btnaccept = named(new QPushButton(u"&Accept"_qs, this), u"btnaccept"_qs);
    btncancel = named(new QPushButton(u"&Cancel"_qs, this), u"btncancel"_qs);
    for (QPushButton* button : {btnaccept, btncancel}) {
        button->setAutoDefault(false);  // Enter in a box must not press a button
    }
    // The window hides only when AcceptAlarm succeeds; after a refusal it stays open with the
    // entries untouched for correction.
    connect(btnaccept, &QPushButton::clicked, this, [this] {
        if (AcceptAlarm()) {
            hide();
        }
    });
    connect(btncancel, &QPushButton::clicked, this, &SetAlarm::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnaccept);
    buttons->addWidget(btncancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame_date);
    main->addWidget(framemessage);
    main->addLayout(buttons);
}

// The calendar sits in cell (0,0) with the time row under it, and the options column spans both
// rows on the right.
QLayout* SetAlarm::buildDateFrame() {
    almdate = named(new QCalendarWidget(frame_date), u"almdate"_qs);
    almdate->setAccessibleName(u"almdate"_qs);
    // The store keeps years 1900 to 2100 only.
    almdate->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    almimportant = named(new QCheckBox(u"Important alarm"_qs, frame_date), u"almimportant"_qs);
    almrepeat = named(new QCheckBox(u"Repeating alarm"_qs, frame_date), u"almrepeat"_qs);
    // clicked fires only on user clicks, not on setChecked, so setRepeat calls enableRepeatOptions
    // itself.
    connect(almrepeat, &QCheckBox::clicked, this, &SetAlarm::enableRepeatOptions);

    // The group makes the options exclusive, and its ids, equal to the option index, are what
    // fields() reads through checkedId.
    repeatGroup_ = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    options->addWidget(almimportant);
    options->addWidget(almrepeat);
    for (size_t i = 0; i < optrepeat.size(); ++i) {
        optrepeat[i] = named(new QRadioButton(QString::fromLatin1(kRepeatCaptions[i]), frame_date),
                             u"optrepeat_"_qs + QString::number(i));
        repeatGroup_->addButton(optrepeat[i], static_cast<int>(i));
        options->addWidget(optrepeat[i]);
    }
    options->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(almdate, 0, 0);
    grid->addLayout(options, 0, 1, 2, 1);
    grid->addLayout(buildTimeRow(), 1, 0);
    return grid;
}

QLayout* SetAlarm::buildTimeRow() {
    lblsettime = named(new QLabel(u"at"_qs, frame_date), u"lblsettime"_qs);
    almhour = named(new QLineEdit(u"00"_qs, frame_date), u"almhour"_qs);
    lblhour = named(new QLabel(u"h"_qs, frame_date), u"lblhour"_qs);
    almmin = named(new QLineEdit(u"00"_qs, frame_date), u"almmin"_qs);
    almhour->setAccessibleName(u"almhour"_qs);
    almmin->setAccessibleName(u"almmin"_qs);
    for (QLineEdit* box : {almhour, almmin}) {
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        // Each box is wide enough for three zeros plus 12 pixels, which leaves room around the two
        // digits it accepts.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u"000"_qs) + 12);
    }
    almpm = named(new QCheckBox(u"PM"_qs, frame_date), u"almpm"_qs);
    // The caption is a placeholder; showTweakBox replaces it with world_.tweak.tweakcaption on
    // every open.
    almtweak = named(new QCheckBox(u"<timezone>"_qs, frame_date), u"almtweak"_qs);
    almtweak->setAccessibleName(u"almtweak"_qs);

    auto* row = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblsettime, almhour, lblhour, almmin, almpm, almtweak}) {
        row->addWidget(w);
    }
    row->addStretch();
    return row;
}

// When the editor is hidden, every field is reset. When it is already open on an existing alarm, a
// warning is shown and the work is kept. When it is open on a new alarm, it is only brought
// forward.
void SetAlarm::EditNewAlarm() {
    if (!isVisible()) {
        ReadTimeZoneTweak(world_);
        const ProposedTime proposal = ProposeNewAlarmTime(world_.now());
        almdate->setSelectedDate(proposal.date);
        showTweakBox(false);
        almimportant->setChecked(false);
        setRepeat(RepeatNone);
        almhour->setText(QString::number(proposal.hour));
        almmin->setText(TwoDigits(proposal.minute));
        almpm->setChecked(false);
        editindex = -1;
        almmessage->clear();
        setCaption();
        // Stays set while the editor is open; only a successful accept or cancel clears it.
        world_.suspend = true;
        RefreshTrayIcon(world_, false);
    } else if (editindex != -1) {
        world_.messageBox({.text = u"You are already using the alarm editor, please finish what "
                                   u"you are doing before adding an alarm..."_qs,
                           .icon = MessageIcon::Exclamation});
    }
    openEditor();
}

// Valid indices run from 1 to alarmcount(); an index out of range is ignored without opening the
// editor. Asking again for the alarm already being edited just brings the window forward, with no
// warning.
void SetAlarm::EditAlarm(int index) {
    if (isVisible()) {
        if (index != editindex) {
            world_.messageBox({.text = u"You are already using the alarm editor, please finish "
                                       u"what you are doing before editing an alarm..."_qs,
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
    almdate->setSelectedDate(QDate(r.dispyear, r.dispmonth, r.dispday));
    showTweakBox(r.tweak);
    almimportant->setChecked(r.important);
    setRepeat(r.repeat);
    almhour->setText(QString::number(r.disphour));
    almmin->setText(TwoDigits(r.dispminute));
    almpm->setChecked(false);
    // Cut to the same limit limitMessage enforces, so the textChanged raised here changes nothing
    // further.
    almmessage->setPlainText(r.trimmedMessage().left(kEditorMessageLimit));
    setCaption();
    world_.suspend = true;
    RefreshTrayIcon(world_, false);
    openEditor();
}

// The move happens only on the opening show, so an editor that is already open keeps its place and
// is just raised. It is centred on the available geometry, which leaves out areas such as the
// taskbar.
void SetAlarm::openEditor() {
    if (!isVisible()) {
        show();
        // Centred on the screen at every open, as the window has a fixed size.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    raise();
    activateWindow();
}

void SetAlarm::setCaption() {
    // For example, editindex 3 gives "Edit alarm #3".
    setWindowTitle(editindex == -1 ? u"Set an alarm"_qs
                                   : u"Edit alarm #"_qs + QString::number(editindex));
}

// The box shows only when the tweak is enabled, and it can only be ticked then, so a hidden box
// never reports true to fields().
void SetAlarm::showTweakBox(bool ticked) {
    almtweak->setVisible(world_.tweak.tweakenabled);
    almtweak->setText(world_.tweak.tweakcaption);
    almtweak->setChecked(world_.tweak.tweakenabled && ticked);
}

// Repeat code 0 leaves the options disabled with "Daily" selected; any other
// code ticks "Repeating alarm" and selects its option.
void SetAlarm::setRepeat(int repeat) {
    // Codes outside RepeatHourly to RepeatYearly, RepeatNone among them, count as not repeating.
    const bool repeating = repeat >= RepeatHourly && repeat <= RepeatYearly;
    almrepeat->setChecked(repeating);
    selectRepeatOption(repeating ? repeat - 1 : kDailyOption);
    enableRepeatOptions();
}

void SetAlarm::selectRepeatOption(int option) {
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. at() throws for an option outside the array.
    repeatGroup_->setExclusive(false);
    for (QRadioButton* button : optrepeat) {
        button->setChecked(false);
    }
    repeatGroup_->setExclusive(true);
    optrepeat.at(static_cast<size_t>(option))->setChecked(true);
}

void SetAlarm::enableRepeatOptions() {
    for (QRadioButton* button : optrepeat) {
        button->setEnabled(almrepeat->isChecked());
    }
}

// Cuts the text to kEditorMessageLimit and keeps the caret where it was, clamped to the new end. A
// paste leaving the caret 20 characters past the limit puts it at the limit. setPlainText raises
// textChanged again, and that nested call returns at once because the text now fits.
void SetAlarm::limitMessage() {
    const QString text = almmessage->toPlainText();
    if (text.size() <= kEditorMessageLimit) {
        return;
    }
    QTextCursor cursor = almmessage->textCursor();
    const int position = std::min(cursor.position(), kEditorMessageLimit);
    almmessage->setPlainText(text.left(kEditorMessageLimit));
    cursor = almmessage->textCursor();
    cursor.setPosition(position);
    almmessage->setTextCursor(cursor);
}

EditorFields SetAlarm::fields() const {
    // The raw hour and minute text is passed on unparsed, and repeatOption is -1 if no option is
    // checked.
    return {.date = almdate->selectedDate(),
            .hourText = almhour->text(),
            .minuteText = almmin->text(),
            .pm = almpm->isChecked(),
            .tweak = almtweak->isChecked(),
            .important = almimportant->isChecked(),
            .repeat = almrepeat->isChecked(),
            .repeatOption = repeatGroup_->checkedId(),
            .message = almmessage->toPlainText()};
}

// Field refusals come before the PM notice, which only informs and does not stop the accept; the
// remaining refusals are checked after it.
bool SetAlarm::AcceptAlarm() {
    const EditorVerdict verdict = JudgeAlarm(world_, fields());
    if (!verdict.fieldRefusal.isEmpty()) {
        refuse(verdict.fieldRefusal);
        return false;
    }
    if (verdict.pmNotice) {
        world_.messageBox({.text = u"The 'PM' option does not need to be ticked if you are "
                                   u"entering the time in 24 hour mode."_qs,
                           .icon = MessageIcon::Information});
    }
    if (!verdict.refusal.isEmpty()) {
        refuse(verdict.refusal);
        return false;
    }
    // Assigned before saving, so a failed save leaves editindex on the stored entry and the next
    // Accept updates that entry.
    editindex = StoreEditedAlarm(world_, editindex, verdict.alarm);
    if (!SaveAlarms(world_)) {
        return false;  // reported already; a new alarm stays in the table and a retry edits it
    }
    world_.suspend = false;
    RefreshTrayIcon(world_, false);
    if (world_.views->listVisible()) {
        world_.views->buildAlarmTree();
    }
    // Uses editindex, just set from StoreEditedAlarm, to find the record the notice describes.
    world_.views->showNotice(AlarmSetNotice(world_, world_.table.at(editindex)));
    return true;
}

void SetAlarm::refuse(const QString& text) {
    world_.messageBox({.text = text, .icon = MessageIcon::Exclamation});
}

// Keeps editindex on the same alarm when another one is removed. If alarm 5 is being edited and 2
// is removed, editindex becomes 4 and the caption reads "Edit alarm #4". Removing the edited alarm
// turns the editor into a new one, so Accept adds it afresh.
void SetAlarm::alarmRemoved(int index) {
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

// The entries are left in place, but the next EditNewAlarm or EditAlarm resets them, because both
// reload only while the window is hidden.
void SetAlarm::cancel() {
    world_.suspend = false;
    RefreshTrayIcon(world_, false);
    hide();
}

// Escape and any other reject also clear suspend, rather than only hiding the window.
void SetAlarm::reject() {
    cancel();
}

// Outside shutdown, the close is refused and the window is hidden through cancel instead, so
// suspend is cleared in every case.
void SetAlarm::closeEvent(QCloseEvent* event) {
    if (shuttingDown_ && shuttingDown_()) {
        event->accept();
        return;
    }
    event->ignore();
    cancel();
}

}  // namespace dorvane
