// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/noticewindow.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// While a box is open the notice waits for it, looking again this often.
constexpr int kBoxRecheckMs = 50;

}  // namespace

NoticeWindow::NoticeWindow(const AlarmClock& clock, QWidget* parent,
                           std::chrono::milliseconds noticeTime)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      noticeTime_(noticeTime),
      clock_(clock) {
    setObjectName(u"mymsg"_s);
    setWindowTitle(tr("Message from Dorvane..."));
    // A notice must not take the keyboard from what the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(4350), twips(945));
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(u"lblmsg"_s);
    messageLabel_->setFont(arialFont(14.25));
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(messageLabel_);
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(u"ticktock"_s);
    // A coarse timer may fire up to 5% early; a notice stays its full time.
    closeTimer_->setTimerType(Qt::PreciseTimer);
    closeTimer_->setInterval(noticeTime_);
    connect(closeTimer_, &QTimer::timeout, this, &NoticeWindow::noticeTimeUp);
}

void NoticeWindow::showNotice(const QString& message) {
    centreOnScreen(*this);
    show();
    QApplication::processEvents();
    messageLabel_->setText(message);
    closeTimer_->start(noticeTime_);
}

void NoticeWindow::withdraw() {
    closeTimer_->stop();
    hide();
}

void NoticeWindow::noticeTimeUp() {
    if (clock_.boxOpen()) {
        closeTimer_->setInterval(kBoxRecheckMs);
        return;
    }
    withdraw();
}

}  // namespace dorvane
