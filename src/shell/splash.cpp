// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/splash.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "platform/linux/iconfile.h"
#include "shell/version.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kTickMs = 200;
// The window closes on the tick that brings the counter to this value.
constexpr int kLastTick = 8;
constexpr int kIconSize = 32;

QLabel* iconLabel(const QString& name, const QString& file, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(loadIconPicture(file, kIconSize));
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

}  // namespace

Splash::Splash(const QString& iconFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(u"splash"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(3375), twips(2670));
    buildControls(iconFolder);
    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName(u"splashtimer"_s);
    // A coarse timer may fire each tick a little early; the splash is meant
    // to stay up for its seven full ticks.
    splashTimer_->setTimerType(Qt::PreciseTimer);
    connect(splashTimer_, &QTimer::timeout, this, &Splash::countTick);
}

void Splash::buildControls(const QString& iconFolder) {
    splashFrame_ = new QFrame(this);
    splashFrame_->setObjectName(u"frmsplash"_s);
    splashFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    splashFrame_->setLineWidth(2);
    splashFrame_->setGeometry(rect());

    normalIcon_ = iconLabel(u"iconormal"_s, iconFolder + u"/alarm.ico"_s, splashFrame_);
    waitingIcon_ = iconLabel(u"icowaiting"_s, iconFolder + u"/alarm_waiting.ico"_s, splashFrame_);
    pendingIcon_ = iconLabel(u"icopending"_s, iconFolder + u"/alarm_pending.ico"_s, splashFrame_);
    triggerIcon_ = iconLabel(u"icotrigger"_s, iconFolder + u"/alarm_active.ico"_s, splashFrame_);
    nameLabel_ = new QLabel(splashFrame_);
    nameLabel_->setObjectName(u"lblname"_s);
    nameLabel_->setFont(arialFont(32.25, true));
    versionLabel_ = new QLabel(u"Version x.xxrx (xxxx/xx/xx)"_s, splashFrame_);
    versionLabel_->setObjectName(u"lblvers"_s);
    versionLabel_->setFont(arialFont(14.25));
    versionLabel_->setWordWrap(true);
    authorLabel_ = new QLabel(tr("Written for you by the Dorvane team"), splashFrame_);
    authorLabel_->setObjectName(u"lblauthor"_s);
    authorLabel_->setFont(arialFont(8.25));

    auto* grid = new QGridLayout(splashFrame_);
    // The title at 32 points needs nearly all the width beside the icons.
    grid->setContentsMargins(5, 6, 2, 6);
    grid->setHorizontalSpacing(4);
    QLabel* icons[] = {normalIcon_, waitingIcon_, pendingIcon_, triggerIcon_};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(icons[row], row, 0);
    }
    // The title's line is taller than an icon: it stands beside the first
    // two, the version beside the other two.
    grid->addWidget(nameLabel_, 0, 1, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(versionLabel_, 2, 1, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(authorLabel_, 4, 0, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
}

void Splash::load() {
    centreOnScreen(*this);
    show();
    nameLabel_->setText(kAppTitle);
    nameLabel_->adjustSize();
    versionLabel_->setText(splashVersionLine());
    for (int pass = 0; pass < 2; ++pass) {
        repaintNow();
    }
    splashTicks_ = 1;
    splashTimer_->start(kTickMs);
}

void Splash::repaintNow() {
    repaint();
    QApplication::processEvents();
}

void Splash::countTick() {
    repaintNow();
    if (++splashTicks_ < kLastTick) {
        return;
    }
    splashTimer_->stop();
    close();
}

}  // namespace dorvane
