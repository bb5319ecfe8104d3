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
// the right edge of btnaccept (5400 + 1215).
constexpr int kFrameWidth = kLabelLeft + kLabelWidth + 120;
constexpr int kClientWidth = kFrameLeft + kFrameWidth + 120;
// The original's window height counts its title bar and borders; the window
// manager adds those here, so the client area is that much shorter.
constexpr int kNonClientHeight = 420;

}  // namespace

ReminderWindow::ReminderWindow(QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox | Qt::WindowStaysOnTopHint),
      frmmsg_(new QGroupBox(u"Your reminder..."_s, this)),
      alarmmsg_(new QLabel(u"Long messages can go here!"_s, frmmsg_)),
      btnsnooze_(new QPushButton(u"\"&Snooze\""_s, this)),
      btndelete_(new QPushButton(u"&Delete"_s, this)),
      btnaccept_(new QPushButton(u"&Accept"_s, this)),
      lblautonote_(new QLabel(u"(alarm will autorepeat in an hour)"_s, this)) {
    setObjectName(u"report"_s);
    setWindowTitle(u"Meep! Meep! Meep!"_s);
    setAccessibleName(windowTitle());
    frmmsg_->setObjectName(u"frmmsg"_s);
    alarmmsg_->setObjectName(u"alarmmsg"_s);
    btnsnooze_->setObjectName(u"btnsnooze"_s);
    btndelete_->setObjectName(u"btndelete"_s);
    btnaccept_->setObjectName(u"btnaccept"_s);
    lblautonote_->setObjectName(u"lblautonote"_s);

    alarmmsg_->setTextFormat(Qt::PlainText);
    alarmmsg_->setWordWrap(true);
    alarmmsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblautonote_->setTextFormat(Qt::PlainText);
    lblautonote_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblautonote_->setFont(ArialFont(6.75));

    btnsnooze_->setDefault(true);
    for (QPushButton* button : {btnsnooze_, btndelete_, btnaccept_}) {
        button->resize(Twips(kButtonWidth), Twips(kButtonHeight));
    }
    connect(btnsnooze_, &QPushButton::clicked, this, [this] {
        snooze_ = true;
        hide();
    });
    connect(btndelete_, &QPushButton::clicked, this, [this] {
        delete_ = true;
        hide();
    });
    connect(btnaccept_, &QPushButton::clicked, this, &QWidget::hide);

    setup({.caption = windowTitle(), .text = alarmmsg_->text()});
}

void ReminderWindow::setup(const ReminderRequest& request) {
    setWindowTitle(request.caption);
    setAccessibleName(request.caption);

    // The label keeps its width and grows downwards to fit the text.
    alarmmsg_->setText(QString(request.text).replace(u"\r\n"_s, u"\n"_s));
    const int labelHeight = PixelsToTwips(alarmmsg_->heightForWidth(Twips(kLabelWidth)));
    alarmmsg_->setGeometry(Twips(kLabelLeft), Twips(kLabelTop), Twips(kLabelWidth),
                           Twips(labelHeight));

    frmmsg_->setGeometry(Twips(kFrameLeft), Twips(kFrameTop), Twips(kFrameWidth),
                         Twips(labelHeight + 360));
    const int buttonTop = kLabelTop + labelHeight + 360;
    btnsnooze_->move(Twips(120), Twips(buttonTop));
    btndelete_->move(Twips(3840), Twips(buttonTop));
    btnaccept_->move(Twips(5400), Twips(buttonTop));
    lblautonote_->setGeometry(Twips(1440), Twips(kLabelTop + labelHeight + 480), Twips(2295),
                              lblautonote_->sizeHint().height());
    const int windowHeight = buttonTop + kButtonHeight + 540;
    setFixedSize(Twips(kClientWidth), Twips(windowHeight - kNonClientHeight));

    const bool repeating = request.repeat != 0;
    lblautonote_->setText(AutoRepeatNote(request.repeat));
    lblautonote_->setVisible(repeating);
    btndelete_->setVisible(repeating);
}

void ReminderWindow::showInFront() {
    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
    btnsnooze_->setFocus();
}

void ReminderWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    emit hidden();
}

void ReminderWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the Delete button's key, and only while it shows; it never
    // dismisses the window by itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (btndelete_->isVisible() && btndelete_->isEnabled()) {
            btndelete_->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

ReminderAnswer runReminderWindow(const ReminderRequest& request) {
    ReminderWindow report;
    report.setup(request);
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
