#include "shell/splash.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include "platform/linux/iconfile.h"
#include "shell/version.h"
#include "widgetsupport/twips.h"

namespace dorvane {

namespace {

constexpr int kTickMs = 200;
// The window closes on the tick that brings the counter to this value.
constexpr int kLastTick = 8;
constexpr int kIconSize = 32;

QLabel* iconLabel(const QString& file, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(LoadIconFile(file).pixmap(kIconSize, kIconSize));
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

}  // namespace

Splash::Splash(const QString& iconFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(u"splash"_qs);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips(3375), Twips(2670));
    buildControls(iconFolder);
    // A coarse timer may fire each tick a little early; the splash is meant
    // to stay up for its seven full ticks.
    splashtimer.setTimerType(Qt::PreciseTimer);
    connect(&splashtimer, &QTimer::timeout, this, &Splash::splashtimerTick);
}

void Splash::buildControls(const QString& iconFolder) {
    frmsplash = new QFrame(this);
    frmsplash->setObjectName(u"frmsplash"_qs);
    frmsplash->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frmsplash->setLineWidth(2);
    frmsplash->setGeometry(rect());

    iconormal = iconLabel(iconFolder + u"/alarm.ico"_qs, frmsplash);
    icowaiting = iconLabel(iconFolder + u"/alarm_waiting.ico"_qs, frmsplash);
    icopending = iconLabel(iconFolder + u"/alarm_pending.ico"_qs, frmsplash);
    icotrigger = iconLabel(iconFolder + u"/alarm_active.ico"_qs, frmsplash);
    lblname = new QLabel(frmsplash);
    lblname->setFont(ArialFont(32.25, true));
    lblvers = new QLabel(u"Version x.xxrx (xxxx/xx/xx)"_qs, frmsplash);
    lblvers->setFont(ArialFont(14.25));
    lblvers->setWordWrap(true);
    lblauthor = new QLabel(u"Written for you by the Dorvane team"_qs, frmsplash);
    lblauthor->setFont(ArialFont(8.25));

    auto* grid = new QGridLayout(frmsplash);
    // The title at 32 points needs nearly all the width beside the icons.
    grid->setContentsMargins(5, 6, 2, 6);
    grid->setHorizontalSpacing(4);
    QLabel* icons[] = {iconormal, icowaiting, icopending, icotrigger};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(icons[row], row, 0);
    }
    grid->addWidget(lblname, 0, 1, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(lblvers, 1, 1, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblauthor, 4, 0, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
}

void Splash::load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    lblname->setText(kAppTitle);
    lblname->adjustSize();
    lblvers->setText(SplashVersionLine());
    for (int pass = 0; pass < 2; ++pass) {
        repaintNow();
    }
    splashticks = 1;
    splashtimer.start(kTickMs);
}

void Splash::repaintNow() {
    repaint();
    QApplication::processEvents();
}

void Splash::splashtimerTick() {
    repaintNow();
    if (++splashticks < kLastTick) {
        return;
    }
    splashtimer.stop();
    close();
}

}  // namespace dorvane
