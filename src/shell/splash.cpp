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
    label->setPixmap(LoadIconPicture(file, kIconSize));
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

}  // namespace

Splash::Splash(const QString& iconFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(u"splash"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips(3375), Twips(2670));
    buildControls(iconFolder);
    splashtimer_ = new QTimer(this);
    splashtimer_->setObjectName(u"splashtimer"_s);
    // A coarse timer may fire each tick a little early; the splash is meant
    // to stay up for its seven full ticks.
    splashtimer_->setTimerType(Qt::PreciseTimer);
    connect(splashtimer_, &QTimer::timeout, this, &Splash::splashtimerTick);
}

void Splash::buildControls(const QString& iconFolder) {
    frmsplash_ = new QFrame(this);
    frmsplash_->setObjectName(u"frmsplash"_s);
    frmsplash_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frmsplash_->setLineWidth(2);
    frmsplash_->setGeometry(rect());

    iconormal_ = iconLabel(u"iconormal"_s, iconFolder + u"/alarm.ico"_s, frmsplash_);
    icowaiting_ = iconLabel(u"icowaiting"_s, iconFolder + u"/alarm_waiting.ico"_s, frmsplash_);
    icopending_ = iconLabel(u"icopending"_s, iconFolder + u"/alarm_pending.ico"_s, frmsplash_);
    icotrigger_ = iconLabel(u"icotrigger"_s, iconFolder + u"/alarm_active.ico"_s, frmsplash_);
    lblname_ = new QLabel(frmsplash_);
    lblname_->setObjectName(u"lblname"_s);
    lblname_->setFont(ArialFont(32.25, true));
    lblvers_ = new QLabel(u"Version x.xxrx (xxxx/xx/xx)"_s, frmsplash_);
    lblvers_->setObjectName(u"lblvers"_s);
    lblvers_->setFont(ArialFont(14.25));
    lblvers_->setWordWrap(true);
    lblauthor_ = new QLabel(u"Written for you by the Dorvane team"_s, frmsplash_);
    lblauthor_->setObjectName(u"lblauthor"_s);
    lblauthor_->setFont(ArialFont(8.25));

    auto* grid = new QGridLayout(frmsplash_);
    // The title at 32 points needs nearly all the width beside the icons.
    grid->setContentsMargins(5, 6, 2, 6);
    grid->setHorizontalSpacing(4);
    QLabel* icons[] = {iconormal_, icowaiting_, icopending_, icotrigger_};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(icons[row], row, 0);
    }
    grid->addWidget(lblname_, 0, 1, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(lblvers_, 1, 1, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblauthor_, 4, 0, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
}

void Splash::load() {
    CentreOnScreen(*this);
    show();
    lblname_->setText(kAppTitle);
    lblname_->adjustSize();
    lblvers_->setText(SplashVersionLine());
    for (int pass = 0; pass < 2; ++pass) {
        repaintNow();
    }
    splashticks_ = 1;
    splashtimer_->start(kTickMs);
}

void Splash::repaintNow() {
    repaint();
    QApplication::processEvents();
}

void Splash::splashtimerTick() {
    repaintNow();
    if (++splashticks_ < kLastTick) {
        return;
    }
    splashtimer_->stop();
    close();
}

}  // namespace dorvane
