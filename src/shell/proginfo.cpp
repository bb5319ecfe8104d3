/*
 * Builds and runs a fixed-size About box showing the program title, version line, build date, a
 * description, a support link and a disclaimer. The constructor lays out the widgets first, then
 * wires the signals, then fills the changing texts through load(). Double-clicking the link passes
 * its text to the injected opener. A failed open is reported through the alarm world's message
 * box.
 */
#include "shell/proginfo.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/linux/iconfile.h"
#include "shell/scramble.h"
#include "shell/version.h"
#include "widgetsupport/twips.h"

namespace dorvane {

// The base handler runs first so the label keeps its usual double-click behaviour; only then is
// urllinkDblClick reached through doubleClicked.
void UrlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

ProgInfo::ProgInfo(AlarmWorld& world, const QString& supporturl, UrlOpener open, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      world_(world),
      open_(std::move(open)) {
    setObjectName(u"proginfo"_qs);
    setWindowTitle(u"About Dorvane"_qs);
    // Closing by OK or by the close box deletes the dialog, so nothing may touch it after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips(4590), Twips(3795));
    move(Twips(2340), Twips(1935));
    // Must come before the connects and load(), which use the urllink, cmdOK and label pointers it
    // sets.
    buildControls(world.iconFolder + u"/alarm_waiting.ico"_qs);
    connect(urllink, &UrlLabel::doubleClicked, this, &ProgInfo::urllinkDblClick);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    load(supporturl);
}

namespace {

// Word wrap lets long texts break to fit the dialog's fixed width.
QLabel* textLabel(const QString& name, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// The etched line under the link: a white line two pixels wide with a grey
// one over it.
QFrame* etchedLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(u"Line1"_qs);
    line->setFixedHeight(2);
    line->setStyleSheet(
        u"border: none; border-top: 1px solid #808080;"
        u" border-bottom: 1px solid #ffffff;"_qs);
    return line;
}

}  // namespace

void ProgInfo::buildControls(const QString& iconFile) {
    picIcon = new QLabel(this);
    picIcon->setObjectName(u"picIcon"_qs);
    picIcon->setPixmap(LoadIconFile(iconFile).pixmap(32, 32));
    picIcon->setFixedSize(32, 32);
    lblTitle = textLabel(u"lblTitle"_qs, ArialFont(18, true, true), this);
    lblTitle->setText(kAppTitle);
    lblVersion = textLabel(u"lblVersion"_qs, ArialFont(14.25), this);
    lbldate = textLabel(u"lbldate"_qs, ArialFont(8.25), this);
    lblDescription = textLabel(u"lblDescription"_qs, ArialFont(14.25), this);
    lblDescription->setText(u"An alarm clock that lives in the notification area."_qs);
    urllink = new UrlLabel(this);
    urllink->setObjectName(u"urllink"_qs);
    urllink->setFont(ArialFont(11.25, true));
    urllink->setAlignment(Qt::AlignHCenter);
    urllink->setStyleSheet(u"color: rgb(0, 0, 64);"_qs);
    urllink->setCursor(Qt::PointingHandCursor);
    urllink->setToolTip(u"Double-click to open"_qs);
    Line1 = etchedLine(this);
    lblDisclaimer = textLabel(u"lblDisclaimer"_qs, ArialFont(8.25), this);
    lblDisclaimer->setText(
        u"Dorvane comes with no warranty of any kind. Do not rely on it "
        u"alone for anything that must not be missed."_qs);
    cmdOK = new QPushButton(u"OK"_qs, this);
    cmdOK->setObjectName(u"cmdOK"_qs);
    cmdOK->setDefault(true);

    auto* heading = new QGridLayout;
    // The icon spans rows 0–1 of column 0 and sits at the top. Title, version and date stack in
    // column 1, whose stretch takes all spare width.
    heading->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    heading->addWidget(lblTitle, 0, 1);
    heading->addWidget(lblVersion, 1, 1);
    heading->addWidget(lbldate, 2, 1);
    heading->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    column->addLayout(heading);
    column->addWidget(lblDescription);
    column->addWidget(urllink);
    column->addWidget(Line1);
    column->addWidget(lblDisclaimer);
    // The stretch takes the leftover height, so OK stays at the bottom right.
    column->addStretch(1);
    column->addWidget(cmdOK, 0, Qt::AlignRight);
}

void ProgInfo::load(const QString& supporturl) {
    lblVersion->setText(AboutVersionLine());
    lbldate->setText(kBuildDate);
    // The stored address is unscrambled only for display; the label's text is what a double-click
    // opens.
    urllink->setText(Unscramble(supporturl));
}

void ProgInfo::urllinkDblClick() {
    // The text is trimmed so stray surrounding spaces do not reach QUrl.
    const QString target = urllink->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A returned failure gives a box such as "Unable to load 'x' : reason (Error 5)". The cursor
    // is restored after the if, so it is restored on both success and failure.
    if (const auto failure = open_(QUrl(target))) {
        world_.messageBox({.text = u"Unable to load '"_qs + target + u"' : "_qs +
                                   failure->description + u" (Error "_qs +
                                   QString::number(failure->number) + u')'});
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace dorvane
