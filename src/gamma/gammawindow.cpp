#include "gamma/gammawindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kNoProfiles = QStringLiteral("(no gamma profiles)");
const QString kPlaceholder = QStringLiteral("(please choose a gamma profile)");

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

template <typename W>
W* named(W* widget, const char* name, const QString& caption) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(QString(caption).remove(u'&'));
    return widget;
}

QString gammaNumber(float value) {
    return value == 0 ? QStringLiteral("???") : QString::number(static_cast<double>(value), 'g', 7);
}

}  // namespace

GammaWindow::GammaWindow(GammaProfiles& gammaProfiles, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), gammaProfiles_(gammaProfiles) {
    setObjectName(u"gammaf"_s);
    setWindowTitle(u"Gamma correction"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The client area holds the capture band to its bottom edge.
    setFixedSize(Twips(4125), Twips(2475));
    buildControls();
    connect(selGamma, &QComboBox::currentIndexChanged, this, [this] { SelectGammaProfile(false); });
    connect(btnSet, &QPushButton::clicked, this, &GammaWindow::btnSetClick);
    connect(btnCapture, &QPushButton::clicked, this, &GammaWindow::btnCaptureClick);
    selGamma->installEventFilter(this);
}

void GammaWindow::buildControls() {
    // The band behind the capture button, in the colour of an inactive title bar.
    const QColor band = palette().color(QPalette::Inactive, QPalette::Mid);
    Shape1 = named(new QFrame(this), "Shape1", u"Capture"_s);
    place(Shape1, -10, 1770, 4400, 800);
    Shape1->setStyleSheet(u"background-color: %1; border: none;"_s.arg(band.name()));
    Line1 = named(new QFrame(this), "Line1", u"Capture"_s);
    place(Line1, 0, 1800, 4200, 15);
    Line1->setStyleSheet(u"background-color: %1; border: none;"_s.arg(band.darker(130).name()));

    const QFont bold = ArialFont(9, true);
    lblInstruct = named(new QLabel(u"Please select a profile to set..."_s, this), "lblInstruct",
                        u"Please select a profile to set..."_s);
    lblInstruct->setFont(bold);
    place(lblInstruct, 120, 120, 3975, 375);
    selGamma = named(new QComboBox(this), "selGamma", u"Gamma profile"_s);
    selGamma->setEditable(false);
    selGamma->setFont(ArialFont(9.75, true));
    place(selGamma, 120, 480, 3975, 360);
    chkForce = named(new QCheckBox(u"Force this profile on display (re)initialise..."_s, this),
                     "chkForce", u"Force this profile on display (re)initialise..."_s);
    chkForce->setFont(bold);
    place(chkForce, 120, 880, 3975, 255);
    btnSet = named(new QPushButton(u"Set this profile"_s, this), "btnSet", u"Set this profile"_s);
    btnSet->setFont(bold);
    place(btnSet, 120, 1200, 3975, 495);
    btnCapture = named(new QPushButton(u"Capture current display profile"_s, this), "btnCapture",
                       u"Capture current display profile"_s);
    btnCapture->setFont(bold);
    place(btnCapture, 120, 1920, 3975, 495);

    lblRed = numberLabel("lblRed", u"Gamma: Red"_s, 1965);
    lblGreen = numberLabel("lblGreen", u"Gamma: Green"_s, 2325);
    lblBlue = numberLabel("lblBlue", u"Gamma: Blue"_s, 2685);
    txtRed = numberBox("txtRed", u"Gamma: Red"_s, 1320, 1920);
    txtGreen = numberBox("txtGreen", u"Gamma: Green"_s, 1200, 2040);
    txtBlue = numberBox("txtBlue", u"Gamma: Blue"_s, 1320, 2640);
}

QLabel* GammaWindow::numberLabel(const char* name, const QString& caption, int top) {
    auto* label = named(new QLabel(caption, this), name, caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(label, 0, top, 1215, 255);
    return label;
}

QLineEdit* GammaWindow::numberBox(const char* name, const QString& caption, int left, int top) {
    auto* box = named(new QLineEdit(u"4.00"_s, this), name, caption);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    place(box, left, top, 615, 285);
    return box;
}

void GammaWindow::load() {
    gammaProfiles_.ScanGammaProfiles();
    FillGammaWindow();
}

void GammaWindow::FillGammaWindow() {
    if (gammaProfiles_.profileCount() == 0) {
        fillEmpty();
    } else {
        fillProfiles();
    }
}

void GammaWindow::fillEmpty() {
    selGamma->setEnabled(false);
    selGamma->clear();
    selGamma->addItem(kNoProfiles);
    selGamma->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{chkForce, lblInstruct, btnSet}) {
        w->setEnabled(false);
    }
    setNumbersEnabled(false);
    for (QLineEdit* box : {txtRed, txtGreen, txtBlue}) {
        box->setText(u"-"_s);
    }
}

void GammaWindow::fillProfiles() {
    for (QWidget* w : std::initializer_list<QWidget*>{selGamma, chkForce, lblInstruct, btnSet}) {
        w->setEnabled(true);
    }
    setNumbersEnabled(true);
    selGamma->clear();
    selGamma->addItem(kPlaceholder);  // selecting it empties the numbers
    for (const GammaProfileRecord& profile : gammaProfiles_.profiles()) {
        addSorted(profile.profileName);
    }
    selectStoredChoice();
    setNumbersVisible(false);
    chkForce->setChecked(gammaProfiles_.gammaForce());
}

// The list keeps itself sorted without regard to case, the placeholder
// always first; a name equal to one already there goes after it, so
// duplicates stay in table order.
void GammaWindow::addSorted(const QString& name) {
    int at = 1;
    while (at < selGamma->count() &&
           QString::compare(selGamma->itemText(at), name, Qt::CaseInsensitive) <= 0) {
        ++at;
    }
    selGamma->insertItem(at, name);
}

void GammaWindow::selectStoredChoice() {
    const QString stored = gammaProfiles_.gammaProfile().trimmed();
    for (const GammaProfileRecord& profile : gammaProfiles_.profiles()) {
        if (profile.profileFile.trimmed() != stored) {
            continue;
        }
        for (int i = 0; i < selGamma->count(); ++i) {
            if (TrimSpaces(selGamma->itemText(i)) == profile.profileName) {
                selGamma->setCurrentIndex(i);
                return;
            }
        }
        return;
    }
}

void GammaWindow::SelectGammaProfile(bool applyNow) {
    if (gammaProfiles_.gammaDisabled()) {
        return;
    }
    if (selGamma->currentIndex() <= 0) {
        for (QLineEdit* box : {txtRed, txtGreen, txtBlue}) {
            box->clear();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{lblRed, lblGreen, lblBlue, btnSet}) {
            w->setEnabled(false);
        }
        return;
    }
    const QString name = TrimSpaces(selGamma->currentText());
    for (const GammaProfileRecord& profile : gammaProfiles_.profiles()) {
        if (profile.profileName != name) {
            continue;
        }
        if (applyNow) {
            gammaProfiles_.setGammaprofile(profile.profileFile);
            gammaProfiles_.ApplyGammaProfile(gammaProfiles_.gammaProfile());
        } else {
            showNumbers(profile);
        }
        return;
    }
}

void GammaWindow::showNumbers(const GammaProfileRecord& profile) {
    txtRed->setText(gammaNumber(profile.redGamma));
    txtGreen->setText(gammaNumber(profile.greenGamma));
    txtBlue->setText(gammaNumber(profile.blueGamma));
    for (QWidget* w : std::initializer_list<QWidget*>{lblRed, lblGreen, lblBlue, btnSet}) {
        w->setEnabled(true);
    }
}

void GammaWindow::setNumbersEnabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblRed, lblGreen, lblBlue, txtRed, txtGreen, txtBlue}) {
        w->setEnabled(enabled);
    }
}

void GammaWindow::setNumbersVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblRed, lblGreen, lblBlue, txtRed, txtGreen, txtBlue}) {
        w->setVisible(visible);
    }
}

void GammaWindow::btnSetClick() {
    SelectGammaProfile(true);
    gammaProfiles_.storeForce(chkForce->isChecked());
    close();
}

void GammaWindow::btnCaptureClick() {
    gammaProfiles_.CaptureGammaProfile();
    gammaProfiles_.ScanGammaProfiles();
    FillGammaWindow();
}

// Enter in the list sets, whether or not the set button is enabled.
bool GammaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == selGamma && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnSetClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dorvane
