// SPDX-License-Identifier: GPL-3.0-or-later
// The gamma window's states: no profiles, the placeholder, the stored
// choice, duplicate names, Enter in the list, and a capture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <bit>

#include "gamma/gammautility.h"
#include "gamma/gammawindow.h"
#include "platform/linux/qtdialogs.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// A profile laid out by hand: gamma numbers, name, records (level, 0, 0)
// with every ramp entry non-zero.
QByteArray profile(const QByteArray& name, float gamma, quint16 level) {
    // The layout, all little-endian, is three 32-bit gamma floats, a 32-byte name, then 768 32-bit
    // words, each holding level in both 16-bit halves: 12 + 32 + 3072 = 3116 bytes.
    QByteArray out;
    char b[4];
    for (int i = 0; i < 3; ++i) {
        qToLittleEndian(std::bit_cast<quint32>(gamma), b);
        out.append(b, 4);
    }
    // Names are padded with spaces to 32 bytes, or cut at 32; the padding is trimmed on reading,
    // so "  Beta  " lists as "Beta".
    out.append(name.leftJustified(32, ' ', true));
    for (int i = 0; i < 256 * 3; ++i) {
        qToLittleEndian(quint32{level} | (quint32{level} << 16), b);
        out.append(b, 4);
    }
    return out;
}

class GammaWindowTest : public ::testing::Test {
protected:
    // Writes the profile into the temporary folder the utility scans. A failed open ends only this
    // helper, though the test is marked failed.
    void write(const QString& file, const QByteArray& bytes) {
        QFile out(dir_.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void store(const QString& key, const QString& value) {
        settings_.put(u"Settings"_s, key, value);
    }
    GammaWindow& open() {
        gamma_.showWindow();
        return *gamma_.window();
    }
    // A missing control is reported by name without stopping the test, and null is returned.
    template <typename W>
    W* child(const char* name) {
        W* w = gamma_.window()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList entries() {
        QStringList list;
        auto* sel = child<QComboBox>("selGamma");
        for (int i = 0; i < sel->count(); ++i) {
            list << sel->itemText(i);
        }
        return list;
    }
    QStringList numbers() {
        return {child<QLineEdit>("txtRed")->text(), child<QLineEdit>("txtGreen")->text(),
                child<QLineEdit>("txtBlue")->text()};
    }
    // Flushes deferred deletes first, since a closed window is only removed from the utility once
    // its deleteLater runs.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gamma_.window() == nullptr;
    }

    QTemporaryDir dir_;
    testsupport::FakeDisplayRamp display_;
    testsupport::FakeSettings settings_;
    testsupport::FakeDialogs dialogs_;
    testsupport::FakeClock clock_;
    // Declared after the folder and all the fakes it takes, so it is built after them and
    // destroyed first.
    GammaUtility gamma_{display_, settings_, dialogs_, clock_, dir_.path()};
};

// With no profile files, only the capture button is enabled, and the three numbers show "-" in
// visible boxes.
TEST_F(GammaWindowTest, WithoutProfilesOnlyCaptureIsLive) {
    GammaWindow& w = open();
    EXPECT_EQ(w.windowTitle(), u"Gamma correction"_s);
    EXPECT_EQ(entries(), QStringList{u"(no gamma profiles)"_s});
    EXPECT_EQ(child<QComboBox>("selGamma")->currentIndex(), 0);
    for (const char* name : {"selGamma", "chkForce", "lblInstruct", "btnSet", "lblRed", "lblGreen",
                             "lblBlue", "txtRed", "txtGreen", "txtBlue"}) {
        EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_TRUE(child<QPushButton>("btnCapture")->isEnabled());
    EXPECT_EQ(numbers(), QStringList({u"-"_s, u"-"_s, u"-"_s}));
    EXPECT_TRUE(child<QLineEdit>("txtRed")->isVisible());
}

TEST_F(GammaWindowTest, PlaceholderFirstThenNamesSortedUntilOneIsChosen) {
    write(u"gamma1.dat"_s, profile("gamma", 1.0f, 300));
    write(u"gamma2.dat"_s, profile("  Beta  ", 2.2f, 200));
    write(u"gamma3.dat"_s, profile("alpha", 0.0f, 100));
    open();
    EXPECT_EQ(entries(), QStringList({u"(please choose a gamma profile)"_s, u"alpha"_s, u"Beta"_s,
                                      u"gamma"_s}));
    auto* sel = child<QComboBox>("selGamma");
    EXPECT_EQ(sel->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("btnSet")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("chkForce")->isChecked());
    EXPECT_FALSE(child<QLineEdit>("txtRed")->isVisible());

    sel->setCurrentIndex(2);
    EXPECT_TRUE(child<QPushButton>("btnSet")->isEnabled());
    EXPECT_EQ(numbers(), QStringList({u"2.2"_s, u"2.2"_s, u"2.2"_s}));
    sel->setCurrentIndex(1);
    EXPECT_EQ(numbers(), QStringList({u"???"_s, u"???"_s, u"???"_s}));
    sel->setCurrentIndex(0);
    EXPECT_FALSE(child<QPushButton>("btnSet")->isEnabled());
    EXPECT_EQ(numbers(), QStringList({QString(), QString(), QString()}));
}

// With zero or one screen there is no screen chooser and the window stays 2475 twips high. With
// two, "All screens" leads the list and every control below moves down 480 twips.
TEST_F(GammaWindowTest, TheScreenChooserComesOnlyWithASecondScreen) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    for (const QStringList& screens : {QStringList{}, QStringList{u"DP-1"_s}}) {
        display_.screenNames = screens;
        GammaWindow& w = open();
        EXPECT_EQ(w.findChild<QComboBox*>(u"selScreen"_s), nullptr);
        EXPECT_EQ(w.height(), twips(2475));
        EXPECT_EQ(child<QCheckBox>("chkForce")->y(), twips(880));
        w.close();
        ASSERT_TRUE(closed());
    }
    display_.screenNames = {u"DP-1"_s, u"HDMI-1"_s};
    GammaWindow& w = open();
    auto* screens = child<QComboBox>("selScreen");
    ASSERT_TRUE(screens->isVisible());
    QStringList items;
    for (int i = 0; i < screens->count(); ++i) {
        items << screens->itemText(i);
    }
    EXPECT_EQ(items, QStringList({u"All screens"_s, u"DP-1"_s, u"HDMI-1"_s}));
    EXPECT_EQ(screens->currentIndex(), 0);
    // Everything under the profile list moves down to make room.
    EXPECT_EQ(w.height(), twips(2475 + 480));
    EXPECT_GE(child<QCheckBox>("chkForce")->y(), screens->geometry().bottom());
    EXPECT_GE(child<QPushButton>("btnCapture")->y(), twips(1920 + 480));
}

// Index 2 is HDMI-1. Setting there writes only that screen's ramp and the key "GammaProfile
// HDMI-1", leaving the common "GammaProfile" and the all-screens ramp alone. After reopening, each
// screen shows its own choice, or the common one if it has none.
TEST_F(GammaWindowTest, SetOnOneScreenKeepsItsChoiceAndShowsItWhenChosenAgain) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    write(u"gamma2.dat"_s, profile("Two", 1.0f, 200));
    store(u"GammaProfile"_s, u"gamma1.dat"_s);
    display_.screenNames = {u"DP-1"_s, u"HDMI-1"_s};
    open();
    auto* screens = child<QComboBox>("selScreen");
    auto* sel = child<QComboBox>("selGamma");
    EXPECT_EQ(sel->currentText(), u"One"_s);
    screens->setCurrentIndex(2);
    EXPECT_EQ(sel->currentText(), u"One"_s);  // the common choice until it has its own
    sel->setCurrentIndex(sel->findText(u"Two"_s));
    child<QCheckBox>("chkForce")->setChecked(true);
    QTest::mouseClick(child<QPushButton>("btnSet"), Qt::LeftButton);
    ASSERT_TRUE(closed());

    EXPECT_EQ(display_.screenRamps.keys(), QStringList{u"HDMI-1"_s});
    EXPECT_EQ(display_.ramp, DisplayRamp::Ramp{});
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile HDMI-1"_s), u"gamma2.dat"_s);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma1.dat"_s);

    open();
    screens = child<QComboBox>("selScreen");
    sel = child<QComboBox>("selGamma");
    EXPECT_EQ(sel->currentText(), u"One"_s);
    screens->setCurrentIndex(2);
    EXPECT_EQ(sel->currentText(), u"Two"_s);
    screens->setCurrentIndex(1);
    EXPECT_EQ(sel->currentText(), u"One"_s);
}

// The stored profile and force flag are restored only while the named file exists; a missing file
// falls back to the placeholder.
TEST_F(GammaWindowTest, TheStoredChoiceIsSelectedWhileItsFileExists) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    write(u"gamma2.dat"_s, profile("Two", 1.0f, 200));
    store(u"GammaProfile"_s, u"gamma2.dat"_s);
    store(u"GammaForce"_s, u"True"_s);
    open();
    EXPECT_EQ(child<QComboBox>("selGamma")->currentText(), u"Two"_s);
    EXPECT_TRUE(child<QPushButton>("btnSet")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("chkForce")->isChecked());
    gamma_.window()->close();
    ASSERT_TRUE(closed());

    store(u"GammaProfile"_s, u"gamma9.dat"_s);
    open();
    EXPECT_EQ(child<QComboBox>("selGamma")->currentIndex(), 0);
}

// Index 2 is the second "Same", yet level 111 from gamma1.dat is applied and gamma1.dat is stored,
// so equal names resolve to the first file in table order.
TEST_F(GammaWindowTest, EitherOfTwoSameNamedEntriesSetsTheFirstInTableOrder) {
    write(u"gamma1.dat"_s, profile("Same", 1.0f, 111));
    write(u"gamma2.dat"_s, profile("Same", 1.0f, 222));
    open();
    ASSERT_EQ(entries().mid(1), QStringList({u"Same"_s, u"Same"_s}));
    child<QComboBox>("selGamma")->setCurrentIndex(2);
    child<QCheckBox>("chkForce")->setChecked(true);
    QTest::mouseClick(child<QPushButton>("btnSet"), Qt::LeftButton);

    EXPECT_EQ(display_.sets, 1);
    EXPECT_EQ(display_.ramp[0], 111);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma1.dat"_s);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaForce"_s), u"True"_s);
    EXPECT_TRUE(closed());
}

// Enter on the placeholder reads and sets nothing and shows no dialog. It keeps the stored profile
// name but saves the force box; unchecked, the GammaForce key is removed instead of being set
// false. Return and Enter both apply.
TEST_F(GammaWindowTest, EnterOnThePlaceholderAppliesNothingButStoresTheForceBox) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    store(u"GammaProfile"_s, u"gone.dat"_s);
    open();
    child<QCheckBox>("chkForce")->setChecked(true);
    QTest::keyClick(child<QComboBox>("selGamma"), Qt::Key_Return);
    EXPECT_EQ(display_.depthReads + display_.sets, 0);
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gone.dat"_s);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaForce"_s), u"True"_s);
    ASSERT_TRUE(closed());

    open();
    EXPECT_TRUE(child<QCheckBox>("chkForce")->isChecked());
    child<QCheckBox>("chkForce")->setChecked(false);
    QTest::keyClick(child<QComboBox>("selGamma"), Qt::Key_Enter);
    EXPECT_FALSE(settings_.contains(u"Settings"_s, u"GammaForce"_s));
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gone.dat"_s);
    EXPECT_TRUE(closed());
}

// The capture's list name and file name come from the clock, 2009/07/26 14:05. The capture joins
// the list, but the selection stays on the stored "One".
TEST_F(GammaWindowTest, CaptureAddsTheProfileAndKeepsTheStoredSelection) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    store(u"GammaProfile"_s, u"gamma1.dat"_s);
    clock_.set(2009, 7, 26, 14, 5);
    display_.ramp.fill(500);
    open();
    QTest::mouseClick(child<QPushButton>("btnCapture"), Qt::LeftButton);
    EXPECT_EQ(entries(), QStringList({u"(please choose a gamma profile)"_s,
                                      u"Custom: 2009/07/26 at 14h05"_s, u"One"_s}));
    EXPECT_EQ(child<QComboBox>("selGamma")->currentText(), u"One"_s);
    child<QComboBox>("selGamma")->setCurrentIndex(1);
    EXPECT_EQ(numbers(), QStringList({u"???"_s, u"???"_s, u"???"_s}));
    EXPECT_TRUE(QFile::exists(dir_.filePath(u"gamma_2009-07-26_14-05.dat"_s)));
}

// A folder of many profiles fills the list in one insertion, sorted
// without regard to case and stable for equal names; one sorted insert per
// profile took 21 s for 10,000.
TEST_F(GammaWindowTest, ManyProfilesGoIntoTheListSortedInOneStep) {
    // 211 and 500 share no factor, so n visits each of 0 to 499 once, out of file order: i = 1
    // gives "P211" and i = 2 gives "p422". Odd numbers take a capital P.
    constexpr int kProfiles = 500;
    QStringList expected;
    for (int i = 0; i < kProfiles; ++i) {
        // Names out of file order, in both cases: "p317", "P318"...
        const int n = (i * 211) % kProfiles;
        const QString name = (n % 2 ? u"P%1"_s : u"p%1"_s).arg(n, 3, 10, QChar(u'0'));
        write(u"gamma%1.dat"_s.arg(i, 3, 10, QChar(u'0')), profile(name.toLatin1(), 1.0f, 100));
        expected << name;
    }
    // Every name is distinct even ignoring case, so an unstable sort still gives the only correct
    // order.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    open();
    int insertions = 0;
    // Connected after the window opens, so only rows inserted by the refill after the capture are
    // counted.
    QObject::connect(child<QComboBox>("selGamma")->model(), &QAbstractItemModel::rowsInserted,
                     [&insertions] { ++insertions; });
    QTest::mouseClick(child<QPushButton>("btnCapture"), Qt::LeftButton);  // fills it again
    // The capture is named from the fake clock's time here, 2024/03/05 08:00; "Custom" sorts
    // before every "p" name.
    expected.insert(0, u"Custom: 2024/03/05 at 08h00"_s);
    EXPECT_EQ(entries().mid(1), expected);
    EXPECT_EQ(insertions, 2) << "the placeholder, then every profile at once";
}

// The numbers lie under the capture band and its button, as the window was
// drawn: shown (as with no profiles), they must not cover the button.
TEST_F(GammaWindowTest, TheCaptureBandAndButtonLieOverTheNumbers) {
    // With no profiles the number boxes are shown. childAt at the centre of each overlap returns
    // the capture button, so the button is drawn above the boxes.
    GammaWindow& w = open();
    auto* capture = child<QPushButton>("btnCapture");
    for (const char* name : {"txtRed", "txtGreen"}) {
        auto* box = child<QLineEdit>(name);
        ASSERT_TRUE(box->isVisible());
        const QRect overlap = capture->geometry() & box->geometry();
        ASSERT_FALSE(overlap.isEmpty()) << name;
        EXPECT_EQ(w.childAt(overlap.center()), capture) << name;
    }
    // Left of the button the band covers the label.
    QRect label = child<QLabel>("lblRed")->geometry();
    // The part of the red label left of the button is hit by the "Shape1" frame, so the band lies
    // over it.
    label.setRight(capture->geometry().left() - 1);
    EXPECT_EQ(w.childAt(label.center()), child<QFrame>("Shape1"));
}

// Start-up with a forced profile counts down ticks before applying it. Opening the window in
// between cancels that, so later ticks set nothing.
TEST_F(GammaWindowTest, OpeningTheWindowCancelsAPendingForcedProfile) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    store(u"GammaProfile"_s, u"gamma1.dat"_s);
    store(u"GammaForce"_s, u"True"_s);
    gamma_.startUp();
    gamma_.everyTick();
    open();
    gamma_.everyTick();
    gamma_.everyTick();
    EXPECT_EQ(display_.sets, 0);
}

// The forced profile is set on the second tick after start-up, after which no ticks are needed. A
// display mode change asks for ticks once and restarts the two-tick countdown, which sets the
// profile a second time.
TEST_F(GammaWindowTest, ADisplayModeChangeBringsTheForcedProfileBack) {
    write(u"gamma1.dat"_s, profile("One", 1.0f, 100));
    store(u"GammaProfile"_s, u"gamma1.dat"_s);
    store(u"GammaForce"_s, u"True"_s);
    gamma_.startUp();
    gamma_.everyTick();
    gamma_.everyTick();
    ASSERT_EQ(display_.sets, 1) << "forced two ticks after start-up";
    EXPECT_FALSE(gamma_.needsTick());

    QSignalSpy tickNeeded(&gamma_, &Utility::tickNeeded);
    emit display_.displayModeChanged();
    EXPECT_EQ(tickNeeded.count(), 1) << "a sleeping heartbeat must wake for the countdown";
    EXPECT_TRUE(gamma_.needsTick());
    gamma_.everyTick();
    EXPECT_EQ(display_.sets, 1);
    gamma_.everyTick();
    EXPECT_EQ(display_.sets, 2);
    EXPECT_FALSE(gamma_.needsTick());
}

// A file name from the settings file is text in the box, not markup.
TEST(GammaMessages, AFileNameFromTheSettingsShowsAsItStands) {
    // Uses the real QtDialogs, so a real modal QMessageBox is shown.
    QTemporaryDir dir;
    testsupport::FakeDisplayRamp display;
    testsupport::FakeSettings settings;
    testsupport::FakeClock clock;
    QtDialogs dialogs;
    GammaProfiles gamma({display, settings, dialogs, clock, dir.path()});
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The zero-delay timer fires inside the modal box's event loop, reads its text and format,
    // then accepts it so applyGammaProfile can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->accept();
    });
    // A file name with markup in it must reach the box as plain text, quoted within parentheses.
    gamma.applyGammaProfile(u"<img src=x><b>gamma</b>.dat"_s);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(shown.contains(u"('<img src=x><b>gamma</b>.dat')"_s)) << shown.toStdString();
}

}  // namespace
}  // namespace dorvane
