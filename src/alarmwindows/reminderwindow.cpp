// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarmwindows/reminderwindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "alarm/reminder.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kLabelLeft = 120;  // within the frame
constexpr int kLabelTop = 240;   // within the frame
constexpr int kLabelWidth = 6255;
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 120;
// The frame holds the label with 120 twips either side; its right edge meets
// the right edge of acceptButton (5400 + 1215).
constexpr int kFrameWidth = kLabelLeft + kLabelWidth + 120;
constexpr int kClientWidth = kFrameLeft + kFrameWidth + 120;
// The original's window height counts its title bar and borders; the window
// manager adds those here, so the client area is that much shorter.
constexpr int kNonClientHeight = 420;

}  // namespace

ReminderWindow::ReminderWindow(QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox | Qt::WindowStaysOnTopHint),
      messageFrame_(new QGroupBox(tr("Your reminder..."), this)),
      alarmMessage_(new QLabel(u"Long messages can go here!"_s, messageFrame_)),
      snoozeButton_(new QPushButton(tr("\"&Snooze\""), this)),
      deleteButton_(new QPushButton(tr("&Delete"), this)),
      acceptButton_(new QPushButton(tr("&Accept"), this)),
      autoRepeatNote_(new QLabel(autoRepeatNote(Repeat::Hourly), this)),
      soundProblem_(new QLabel(messageFrame_)),
      silenceButton_(new QPushButton(tr("S&ilence"), this)) {
    setObjectName(u"report"_s);
    setWindowTitle(reminderCaption(false));
    setAccessibleName(windowTitle());
    messageFrame_->setObjectName(u"frmmsg"_s);
    alarmMessage_->setObjectName(u"alarmmsg"_s);
    snoozeButton_->setObjectName(u"btnsnooze"_s);
    deleteButton_->setObjectName(u"btndelete"_s);
    acceptButton_->setObjectName(u"btnaccept"_s);
    autoRepeatNote_->setObjectName(u"lblautonote"_s);
    soundProblem_->setObjectName(u"lblsoundproblem"_s);
    silenceButton_->setObjectName(u"btnsilence"_s);

    alarmMessage_->setTextFormat(Qt::PlainText);
    alarmMessage_->setWordWrap(true);
    alarmMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    autoRepeatNote_->setTextFormat(Qt::PlainText);
    autoRepeatNote_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    autoRepeatNote_->setFont(arialFont(6.75));
    soundProblem_->setTextFormat(Qt::PlainText);
    soundProblem_->setWordWrap(true);
    soundProblem_->hide();
    silenceButton_->hide();
    silenceButton_->setAutoDefault(false);

    snoozeButton_->setDefault(true);
    for (QPushButton* button : {snoozeButton_, deleteButton_, acceptButton_, silenceButton_}) {
        button->resize(twips(kButtonWidth), twips(kButtonHeight));
    }
    connect(snoozeButton_, &QPushButton::clicked, this, [this] {
        snooze_ = true;
        hide();
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        delete_ = true;
        hide();
    });
    connect(acceptButton_, &QPushButton::clicked, this, &QWidget::hide);
    connect(silenceButton_, &QPushButton::clicked, this, [this] {
        soundEnded();
        emit silenceRequested();
    });

    setup({.caption = windowTitle(), .text = alarmMessage_->text()});
}

void ReminderWindow::setup(const ReminderRequest& request) {
    setWindowTitle(request.caption);
    setAccessibleName(request.caption);
    alarmMessage_->setText(QString(request.text).replace(u"\r\n"_s, u"\n"_s));
    sounding_ = request.sound.has_value();
    silenceButton_->setEnabled(sounding_);
    soundProblem_->clear();

    const bool repeating = request.repeat != Repeat::None;
    autoRepeatNote_->setText(autoRepeatNote(request.repeat));
    autoRepeatNote_->setVisible(repeating);
    deleteButton_->setVisible(repeating);
    layOut();
}

void ReminderWindow::showSoundProblem(const QString& line) {
    soundProblem_->setText(line);
    layOut();
}

void ReminderWindow::soundEnded() {
    silenceButton_->setEnabled(false);
    if (silenceButton_->hasFocus()) {
        snoozeButton_->setFocus();
    }
}

void ReminderWindow::layOut() {
    // The label keeps its width and grows downwards to fit the text.
    const int labelHeight = pixelsToTwips(alarmMessage_->heightForWidth(twips(kLabelWidth)));
    alarmMessage_->setGeometry(twips(kLabelLeft), twips(kLabelTop), twips(kLabelWidth),
                               twips(labelHeight));
    // A sound that could not be played is named on a line of its own under
    // the message; the frame grows to hold it.
    int messageHeight = labelHeight;
    const bool problem = !soundProblem_->text().isEmpty();
    if (problem) {
        const int gap = 120;
        const int problemHeight = pixelsToTwips(soundProblem_->heightForWidth(twips(kLabelWidth)));
        soundProblem_->setGeometry(twips(kLabelLeft), twips(kLabelTop + labelHeight + gap),
                                   twips(kLabelWidth), twips(problemHeight));
        messageHeight += gap + problemHeight;
    }
    soundProblem_->setVisible(problem);

    messageFrame_->setGeometry(twips(kFrameLeft), twips(kFrameTop), twips(kFrameWidth),
                               twips(messageHeight + 360));
    const int buttonTop = kLabelTop + messageHeight + 360;
    snoozeButton_->move(twips(120), twips(buttonTop));
    deleteButton_->move(twips(3840), twips(buttonTop));
    acceptButton_->move(twips(5400), twips(buttonTop));
    autoRepeatNote_->setGeometry(twips(1440), twips(kLabelTop + messageHeight + 480), twips(2295),
                                 autoRepeatNote_->sizeHint().height());
    int windowHeight = buttonTop + kButtonHeight + 540;
    // "Silence" has a row of its own below the answers, so none of them
    // moves and a sleepy hand does not find it where "Delete" was.
    if (sounding_) {
        const int silenceTop = buttonTop + kButtonHeight + 120;
        silenceButton_->move(twips(120), twips(silenceTop));
        windowHeight = silenceTop + kButtonHeight + 540;
    }
    silenceButton_->setVisible(sounding_);
    setFixedSize(twips(kClientWidth), twips(windowHeight - kNonClientHeight));
}

void ReminderWindow::showInFront() {
    centreOnScreen(*this);
    bringForward(*this);
    snoozeButton_->setFocus();
}

void ReminderWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    emit hidden();
}

void ReminderWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the Delete button's key, and only while it shows; it never
    // dismisses the window by itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (deleteButton_->isVisible() && deleteButton_->isEnabled()) {
            deleteButton_->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

ReminderAnswer runReminderWindow(const ReminderRequest& request, QPointer<ReminderWindow>* shown,
                                 const std::function<void(ReminderWindow&)>& beforeShow) {
    ReminderWindow report;
    report.setup(request);
    if (shown != nullptr) {
        *shown = &report;
    }
    if (beforeShow) {
        beforeShow(report);
    }
    QEventLoop loop;
    QObject::connect(&report, &ReminderWindow::hidden, &loop, &QEventLoop::quit);
    report.showInFront();
    QCoreApplication::processEvents();
    if (report.isVisible()) {
        // No polling: the loop sleeps until an event comes, and ends when
        // the window is hidden (a button) or closed (the close box).
        loop.exec();
    }
    return {.snooze = report.snoozeChosen(), .remove = report.deleteChosen()};
}

}  // namespace dorvane
