// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aboutdialog.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/linux/iconfile.h"
#include "shell/scramble.h"
#include "shell/version.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// The base handler runs first, then doubleClicked, which the constructor connects to
// openSupportLink().
void UrlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

AboutDialog::AboutDialog(AlarmClock& clock, const QString& iconFolder, const QString& supportUrl,
                         UrlOpener open, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), clock_(clock), open_(std::move(open)) {
    setObjectName(u"proginfo"_s);
    setWindowTitle(tr("About Dorvane"));
    // The dialog deletes itself once closed, so the OK button's close() ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(4590), twips(3795));
    move(twips(2340), twips(1935));
    buildControls(iconFolder + u"/alarm_waiting.ico"_s);
    // buildControls() must run before these connections, because they use the widget pointers it
    // sets.
    connect(supportLink_, &UrlLabel::doubleClicked, this, &AboutDialog::openSupportLink);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::close);
    load(supportUrl);
}

namespace {

// Each label is created with a parent, which owns it.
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
    line->setObjectName(u"Line1"_s);
    // The two-pixel height leaves room for exactly the 1px top border and the 1px bottom border.
    line->setFixedHeight(2);
    line->setStyleSheet(
        u"border: none; border-top: 1px solid #808080;"
        u" border-bottom: 1px solid #ffffff;"_s);
    return line;
}

}  // namespace

void AboutDialog::buildControls(const QString& iconFile) {
    iconPicture_ = new QLabel(this);
    iconPicture_->setObjectName(u"picIcon"_s);
    iconPicture_->setPixmap(loadIconPicture(iconFile, 32));
    iconPicture_->setFixedSize(32, 32);
    titleLabel_ = textLabel(u"lblTitle"_s, arialFont(18, true, true), this);
    titleLabel_->setText(kAppTitle);
    versionLabel_ = textLabel(u"lblVersion"_s, arialFont(14.25), this);
    dateLabel_ = textLabel(u"lbldate"_s, arialFont(8.25), this);
    descriptionLabel_ = textLabel(u"lblDescription"_s, arialFont(14.25), this);
    descriptionLabel_->setText(tr("An alarm clock that lives in the notification area."));
    supportLink_ = new UrlLabel(this);
    supportLink_->setObjectName(u"urllink"_s);
    supportLink_->setFont(arialFont(11.25, true));
    supportLink_->setAlignment(Qt::AlignHCenter);
    supportLink_->setStyleSheet(u"color: rgb(0, 0, 64);"_s);
    supportLink_->setCursor(Qt::PointingHandCursor);
    supportLink_->setToolTip(tr("Double-click to open"));
    separator_ = etchedLine(this);
    disclaimerLabel_ = textLabel(u"lblDisclaimer"_s, arialFont(8.25), this);
    disclaimerLabel_->setText(
        tr("Dorvane comes with no warranty of any kind. Do not rely on it "
           "alone for anything that must not be missed."));
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(u"cmdOK"_s);
    // As the default button, it is pressed by Enter anywhere in the dialog.
    okButton_->setDefault(true);

    auto* heading = new QGridLayout;
    // The icon spans rows 0 and 1, beside the title and version; the date sits in row 2. Column 1
    // takes all the spare width.
    heading->addWidget(iconPicture_, 0, 0, 2, 1, Qt::AlignTop);
    heading->addWidget(titleLabel_, 0, 1);
    heading->addWidget(versionLabel_, 1, 1);
    heading->addWidget(dateLabel_, 2, 1);
    heading->setColumnStretch(1, 1);
    // Passing this installs the layout on the dialog; the heading grid added below is then owned
    // by it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    column->addLayout(heading);
    column->addWidget(descriptionLabel_);
    column->addWidget(supportLink_);
    column->addWidget(separator_);
    column->addWidget(disclaimerLabel_);
    // The stretch pushes the OK button to the bottom edge.
    column->addStretch(1);
    column->addWidget(okButton_, 0, Qt::AlignRight);
}

void AboutDialog::load(const QString& supportUrl) {
    versionLabel_->setText(aboutVersionLine());
    dateLabel_->setText(kReleaseDate);
    // The shown text is the address after unscramble(), and openSupportLink() opens exactly this
    // text.
    supportLink_->setText(unscramble(supportUrl));
}

void AboutDialog::openSupportLink() {
    // Trimming removes any white space around the address before it becomes a QUrl.
    const QString target = supportLink_->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty result means the opener succeeded. Otherwise its description and number go into one
    // message box from the clock.
    if (const auto failure = open_(QUrl(target))) {
        clock_.messageBox(
            {.text = tr("Unable to load '%1' : %2 (Error %3)")
                         .arg(target, failure->description, QString::number(failure->number))});
    }
    // The wait cursor is restored after the open attempt and after any error message.
    QApplication::restoreOverrideCursor();
}

}  // namespace dorvane
