// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamma/gammawindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "widgetsupport/twips.h"
#include "widgetsupport/widgetnames.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The screen chooser goes under the profile list and pushes the rest down.
constexpr int kScreenTop = 880;
// The screen chooser is 360 twips high, plus a 120-twip gap. For example, the force box moves from
// 880 to 1360 and the capture button from 1920 to 2400.
constexpr int kScreenRoom = 480;

// All positions and sizes are in twips and are turned into pixels here.
void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QString gammaNumber(float value) {
    return value == 0 ? QStringLiteral("???") : QString::number(static_cast<double>(value), 'g', 7);
}

// The list is sorted without regard to case, sorted once as a whole (a
// folder may hold thousands of profiles); equal names keep table order, so
// the first of two same-named entries is the first profile.
QStringList sortedNames(const QList<GammaProfileRecord>& profiles) {
    QStringList names;
    names.reserve(profiles.size());
    for (const GammaProfileRecord& profile : profiles) {
        names.append(profile.profileName);
    }
    // For example, "beta", "Alpha", "alpha" become "Alpha", "alpha", "beta", with the two equal
    // names left in table order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

// The window deletes itself on close. It holds only a reference to the profiles, which must
// outlive it.
GammaWindow::GammaWindow(GammaProfiles& gammaProfiles, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), gammaProfiles_(gammaProfiles) {
    setObjectName(u"gammaf"_s);
    setWindowTitle(tr("Gamma correction"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The client area holds the capture band to its bottom edge.
    setFixedSize(twips(4125), twips(2475));
    buildControls();
    // Browsing the list passes false, so it only shows numbers and never applies a profile.
    connect(profileChooser_, &QComboBox::currentIndexChanged, this,
            [this] { selectGammaProfile(false); });
    connect(setButton_, &QPushButton::clicked, this, &GammaWindow::setChosenProfile);
    connect(captureButton_, &QPushButton::clicked, this, &GammaWindow::captureDisplayProfile);
    // The filter lets Enter in the profile list reach setChosenProfile.
    profileChooser_->installEventFilter(this);
}

void GammaWindow::buildControls() {
    // The band behind the capture button, in the colour of an inactive title bar.
    const QColor band = palette().color(QPalette::Inactive, QPalette::Mid);
    captureBand_ = named(new QFrame(this), "Shape1", tr("Capture"));
    // Starting at -10 and 4400 wide, the band runs past both side edges of the 4125-twip window.
    // It reaches down to 2570, below the 2475-twip client area.
    place(captureBand_, -10, 1770, 4400, 800);
    captureBand_->setStyleSheet(u"background-color: %1; border: none;"_s.arg(band.name()));
    // It paints all of itself, so what lies under it is hidden.
    captureBand_->setAttribute(Qt::WA_OpaquePaintEvent);
    captureBandEdge_ = named(new QFrame(this), "Line1", tr("Capture"));
    place(captureBandEdge_, 0, 1800, 4200, 15);
    captureBandEdge_->setStyleSheet(
        u"background-color: %1; border: none;"_s.arg(band.darker(130).name()));

    const QFont bold = arialFont(9, true);
    instructionLabel_ = named(new QLabel(tr("Please select a profile to set..."), this),
                              "lblInstruct", tr("Please select a profile to set..."));
    instructionLabel_->setFont(bold);
    place(instructionLabel_, 120, 120, 3975, 375);
    profileChooser_ = named(new QComboBox(this), "selGamma", tr("Gamma profile"));
    profileChooser_->setEditable(false);
    profileChooser_->setFont(arialFont(9.75, true));
    place(profileChooser_, 120, 480, 3975, 360);
    forceBox_ = named(new QCheckBox(tr("Force this profile on display (re)initialise..."), this),
                      "chkForce", tr("Force this profile on display (re)initialise..."));
    forceBox_->setFont(bold);
    place(forceBox_, 120, 880, 3990, 300);  // its text's size in the desktop's font
    setButton_ =
        named(new QPushButton(tr("Set this profile"), this), "btnSet", tr("Set this profile"));
    setButton_->setFont(bold);
    place(setButton_, 120, 1200, 3975, 495);
    captureButton_ = named(new QPushButton(tr("Capture current display profile"), this),
                           "btnCapture", tr("Capture current display profile"));
    captureButton_->setFont(bold);
    place(captureButton_, 120, 1920, 3975, 495);

    redLabel_ = numberLabel("lblRed", tr("Gamma: Red"), 1965);
    greenLabel_ = numberLabel("lblGreen", tr("Gamma: Green"), 2325);
    blueLabel_ = numberLabel("lblBlue", tr("Gamma: Blue"), 2685);
    // The boxes start at "4.00". Later showNumbers, fillEmpty or a cleared selection replace that
    // text.
    redNumber_ = numberBox("txtRed", tr("Gamma: Red"), 1320, 1920);
    greenNumber_ = numberBox("txtGreen", tr("Gamma: Green"), 1200, 2040);
    blueNumber_ = numberBox("txtBlue", tr("Gamma: Blue"), 1320, 2640);
    // The numbers lie under the capture band and its button, and stay there
    // when shown.
    for (QWidget* w : numberWidgets()) {
        // Lowering puts the number widgets under the band in stacking order, and the opaque band
        // hides them.
        w->lower();
    }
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
    // The scan runs first so that screens() and profiles() reflect the disk before the controls
    // are filled.
    gammaProfiles_.scanGammaProfiles();
    fillScreens();
    fillGammaWindow();
}

// Made only when there is more than one screen to choose from, so that a
// one-screen window is the same as ever, to a screen reader too.
void GammaWindow::fillScreens() {
    const QStringList& screens = gammaProfiles_.screens();
    // The null check stops a second call from building the chooser again and pushing the other
    // controls down twice.
    if (screens.size() < 2 || screenChooser_ != nullptr) {
        return;
    }
    // Room is made before the chooser exists, since at top 880 it would otherwise be moved down
    // with the rest.
    makeRoomForScreens();
    screenChooser_ = named(new QComboBox(this), "selScreen", tr("Screen"));
    screenChooser_->setEditable(false);
    screenChooser_->setFont(arialFont(9.75, true));
    place(screenChooser_, 120, kScreenTop, 3975, 360);
    screenChooser_->addItem(tr("All screens"));
    screenChooser_->addItems(screens);
    setTabOrder(profileChooser_, screenChooser_);
    // Each screen shows its own choice, or the placeholder without one.
    connect(screenChooser_, &QComboBox::currentIndexChanged, this, [this] {
        // Going back to the placeholder first means a screen with no matching stored profile is
        // left on it, which also clears the numbers.
        profileChooser_->setCurrentIndex(0);
        selectStoredChoice();
    });
    screenChooser_->show();
}

void GammaWindow::makeRoomForScreens() {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Every direct child at or below 880 twips moves down by 480. The fixed height grows from
        // 2475 to 2955 twips.
        if (w->y() >= twips(kScreenTop)) {
            w->move(w->x(), w->y() + twips(kScreenRoom));
        }
    }
    setFixedSize(width(), height() + twips(kScreenRoom));
}

// Empty for all screens.
QString GammaWindow::chosenScreen() const {
    // Index 0 is "All screens", and the items after it are the screen names as screens() gave
    // them.
    return screenChooser_ != nullptr && screenChooser_->currentIndex() > 0
               ? screenChooser_->currentText()
               : QString();
}

void GammaWindow::fillGammaWindow() {
    if (gammaProfiles_.profileCount() == 0) {
        fillEmpty();
    } else {
        fillProfiles();
    }
}

void GammaWindow::fillEmpty() {
    profileChooser_->setEnabled(false);
    profileChooser_->clear();
    profileChooser_->addItem(tr("(no gamma profiles)"));
    profileChooser_->setCurrentIndex(0);
    // The capture button stays enabled, so a display ramp can still be captured when the folder
    // holds no profiles.
    for (QWidget* w : std::initializer_list<QWidget*>{forceBox_, instructionLabel_, setButton_}) {
        w->setEnabled(false);
    }
    setNumbersEnabled(false);
    for (QLineEdit* box : {redNumber_, greenNumber_, blueNumber_}) {
        box->setText(u"-"_s);
    }
}

void GammaWindow::fillProfiles() {
    for (QWidget* w : std::initializer_list<QWidget*>{profileChooser_, forceBox_, instructionLabel_,
                                                      setButton_}) {
        w->setEnabled(true);
    }
    setNumbersEnabled(true);
    // Clearing and refilling the list emits currentIndexChanged, which goes through
    // selectGammaProfile(false). That only clears or shows the numbers and never applies a
    // profile.
    profileChooser_->clear();
    profileChooser_->addItem(
        tr("(please choose a gamma profile)"));  // selecting it empties the numbers
    profileChooser_->addItems(sortedNames(gammaProfiles_.profiles()));
    selectStoredChoice();
    setNumbersVisible(false);
    // The check box shows the stored force setting each time the window is filled.
    forceBox_->setChecked(gammaProfiles_.gammaForce());
}

void GammaWindow::selectStoredChoice() {
    const QString screen = chosenScreen();
    const QString stored =
        (screen.isEmpty() ? gammaProfiles_.gammaProfile() : gammaProfiles_.profileForScreen(screen))
            .trimmed();
    // The profile is matched by trimmed file name, then by name in the list. Only the first record
    // with that file is tried: if its name is not found, the selection stays as it was.
    for (const GammaProfileRecord& profile : gammaProfiles_.profiles()) {
        if (profile.profileFile.trimmed() != stored) {
            continue;
        }
        for (int i = 0; i < profileChooser_->count(); ++i) {
            if (trimSpaces(profileChooser_->itemText(i)) == profile.profileName) {
                profileChooser_->setCurrentIndex(i);
                return;
            }
        }
        return;
    }
}

void GammaWindow::selectGammaProfile(bool applyNow) {
    if (gammaProfiles_.gammaDisabled()) {
        return;
    }
    // Index 0 is the placeholder, and -1 means the list is empty.
    if (profileChooser_->currentIndex() <= 0) {
        for (QLineEdit* box : {redNumber_, greenNumber_, blueNumber_}) {
            box->clear();
        }
        for (QWidget* w :
             std::initializer_list<QWidget*>{redLabel_, greenLabel_, blueLabel_, setButton_}) {
            w->setEnabled(false);
        }
        return;
    }
    const QString name = trimSpaces(profileChooser_->currentText());
    // When two profiles share a name, the first in table order is used. That matches the entry
    // sortedNames keeps first.
    for (const GammaProfileRecord& profile : gammaProfiles_.profiles()) {
        if (profile.profileName != name) {
            continue;
        }
        if (applyNow) {
            // The choice is recorded before the profile is applied. With no screen chosen, that
            // also drops every screen's own choice.
            gammaProfiles_.chooseProfile(profile.profileFile, chosenScreen());
            gammaProfiles_.applyGammaProfile(profile.profileFile, chosenScreen());
        } else {
            showNumbers(profile);
        }
        return;
    }
}

void GammaWindow::showNumbers(const GammaProfileRecord& profile) {
    redNumber_->setText(gammaNumber(profile.redGamma));
    greenNumber_->setText(gammaNumber(profile.greenGamma));
    blueNumber_->setText(gammaNumber(profile.blueGamma));
    for (QWidget* w :
         std::initializer_list<QWidget*>{redLabel_, greenLabel_, blueLabel_, setButton_}) {
        w->setEnabled(true);
    }
}

std::array<QWidget*, 6> GammaWindow::numberWidgets() const {
    return {redLabel_, greenLabel_, blueLabel_, redNumber_, greenNumber_, blueNumber_};
}

void GammaWindow::setNumbersEnabled(bool enabled) {
    for (QWidget* w : numberWidgets()) {
        w->setEnabled(enabled);
    }
}

void GammaWindow::setNumbersVisible(bool visible) {
    for (QWidget* w : numberWidgets()) {
        w->setVisible(visible);
    }
}

// The force setting is stored after the choice so that it saves the new choice. With the
// placeholder selected nothing is applied, but the force setting is still stored and the window
// closes.
void GammaWindow::setChosenProfile() {
    selectGammaProfile(true);
    gammaProfiles_.storeForce(forceBox_->isChecked());
    close();
}

void GammaWindow::captureDisplayProfile() {
    // The folder is scanned again so the captured file appears in the refilled list.
    gammaProfiles_.captureGammaProfile();
    gammaProfiles_.scanGammaProfiles();
    fillGammaWindow();
}

// Enter in the list sets, whether or not the set button is enabled.
bool GammaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == profileChooser_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            setChosenProfile();
            // Returning true consumes the key, so the dialog's default Enter handling does not run
            // as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dorvane
