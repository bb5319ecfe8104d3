// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "conversions/conversionsutility.h"
#include "conversions/conversionswindow.h"
#include "support/casenames.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// The utility over the default conversions, with its window open.
class ConvertTest : public ::testing::Test {
protected:
    // The conversions are loaded by startUp before the window is opened, so the chooser already
    // holds the table.
    ConvertTest() {
        utility_.startUp();
        open();
    }

    // Also called after a close, because a reopened window has new controls and the stored
    // pointers must be fetched again.
    void open() {
        utility_.showWindow();
        window_ = utility_.window();
        conversionChooser_ = window_->findChild<QComboBox*>(u"selconv"_s);
        inputField_ = window_->findChild<QLineEdit*>(u"txtinput"_s);
        resultLabel_ = window_->findChild<QLabel*>(u"lblresult"_s);
        clipboardButton_ = window_->findChild<QPushButton*>(u"btnclipboard"_s);
        doneButton_ = window_->findChild<QPushButton*>(u"btndone"_s);
        ASSERT_TRUE(conversionChooser_ && inputField_ && resultLabel_ && clipboardButton_ &&
                    doneButton_);
    }
    void type(const QString& keys) { QTest::keyClicks(inputField_, keys); }
    void choose(const QString& name) {
        conversionChooser_->setCurrentIndex(conversionChooser_->findText(name));
    }

    // folder_ and dialogs_ are declared before utility_, whose initializer uses them; members are
    // built in declaration order.
    QTemporaryDir folder_;
    testsupport::FakeDialogs dialogs_;
    ConversionsUtility utility_{folder_.path(), dialogs_};
    ConversionsWindow* window_ = nullptr;
    QComboBox* conversionChooser_ = nullptr;
    QLineEdit* inputField_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QPushButton* clipboardButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

TEST_F(ConvertTest, OpensWithTheTableListedAndEmptyFields) {
    EXPECT_EQ(window_->windowTitle(), u"Conversions"_s);
    ASSERT_EQ(conversionChooser_->count(), 36);
    EXPECT_EQ(conversionChooser_->itemText(0), u"Centimetres to inches"_s);
    EXPECT_EQ(conversionChooser_->itemText(35), u"Miles/hour to kilometres/hour"_s);
    EXPECT_EQ(conversionChooser_->currentIndex(), 0);
    EXPECT_EQ(inputField_->text(), QString());
    EXPECT_EQ(resultLabel_->text(), QString());
    EXPECT_EQ(inputField_->maxLength(), 16);
}

// Results are rounded to three decimals with trailing zeros dropped: 1 cm gives 0.394 in, 10 in
// gives 25.4 cm, and 10 °F gives (10 - 32) × 5/9 = -12.222 °C. Changing the conversion recomputes
// the result from the same input.
TEST_F(ConvertTest, ResultFollowsEachKeyAndEachChoice) {
    type(u"1"_s);
    EXPECT_EQ(resultLabel_->text(), u"0.394 in"_s);
    type(u"0"_s);
    EXPECT_EQ(resultLabel_->text(), u"3.937 in"_s);
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(resultLabel_->text(), u"25.4 cm"_s);
    choose(u"Fahrenheit to celsius"_s);
    EXPECT_EQ(resultLabel_->text(), u"-12.222\u00b0C"_s);
}

struct Keys {
    const char* typed;
    const char16_t* input;
};

class KeyFilterTest : public ConvertTest, public ::testing::WithParamInterface<Keys> {};

TEST_P(KeyFilterTest, LetsOnlyNumberKeysThrough) {
    type(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(inputField_->text(), QString::fromUtf16(GetParam().input));
}

// Letters, spaces, "e", "+" and any point after the first are dropped; minus signs pass anywhere;
// input stops at 16 characters.
INSTANTIATE_TEST_SUITE_P(
    Typing, KeyFilterTest,
    ::testing::Values(Keys{"1a.2.3 e+", u"1.23"},  // letters and a second point
                      Keys{"-1-2", u"-1-2"},       // minus anywhere
                      Keys{"12345678901234567890", u"1234567890123456"}),  // 16 at most
    [](const ::testing::TestParamInfo<Keys>& info) {
        // Builds each case name from its index and the typed keys.
        return testsupport::caseName(info.index, QString::fromLatin1(info.param.typed));
    });

// Text that does not parse, such as "-" or "1-", leaves the result empty under any conversion. A
// paste bypasses the key filter, so "ten" reaches the field but still gives no result.
TEST_F(ConvertTest, IncompleteOrOddInputLeavesTheResultEmpty) {
    type(u"-"_s);
    EXPECT_EQ(resultLabel_->text(), QString());
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(resultLabel_->text(), QString());
    type(u"1-"_s);
    EXPECT_EQ(resultLabel_->text(), QString());
    // Pasted through the context menu, past the key filter.
    inputField_->clear();
    QGuiApplication::clipboard()->setText(u"ten"_s);
    inputField_->paste();
    EXPECT_EQ(inputField_->text(), u"ten"_s);
    EXPECT_EQ(resultLabel_->text(), QString());
    inputField_->clear();
    type(u"2"_s);
    EXPECT_EQ(resultLabel_->text(), u"5.08 cm"_s);
}

// Ctrl+V and Ctrl+X leave "10" untouched. Backspace leaves "1", giving 0.394 in, and Ctrl+U
// empties both the field and the result.
TEST_F(ConvertTest, ControlKeysClearOrDoNothing) {
    QGuiApplication::clipboard()->setText(u"99"_s);
    type(u"10"_s);
    QTest::keyClick(inputField_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(inputField_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(inputField_->text(), u"10"_s);
    QTest::keyClick(inputField_, Qt::Key_Backspace);
    EXPECT_EQ(resultLabel_->text(), u"0.394 in"_s);
    QTest::keyClick(inputField_, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(inputField_->text(), QString());
    EXPECT_EQ(resultLabel_->text(), QString());
}

// Copy replaces whatever was on the clipboard, even with an empty result.
TEST_F(ConvertTest, CopyPutsTheResultOnTheClipboardEvenWhenEmpty) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"something else"_s);
    clipboardButton_->click();
    EXPECT_EQ(clipboard->text(), QString());
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    clipboardButton_->click();
    EXPECT_EQ(clipboard->text(), u"25.4 cm"_s);
}

// Showing the window while it is open returns the same window with its choice and input. Done
// deletes it later; once the deferred delete runs, a fresh window starts on the first conversion
// with empty fields.
TEST_F(ConvertTest, ReopenedWhileOpenKeepsItsContentsClosedStartsAfresh) {
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    utility_.showWindow();
    EXPECT_EQ(utility_.window(), window_);
    EXPECT_EQ(resultLabel_->text(), u"25.4 cm"_s);

    doneButton_->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(utility_.window(), nullptr);
    open();
    EXPECT_EQ(conversionChooser_->currentIndex(), 0);
    EXPECT_EQ(inputField_->text(), QString());
    EXPECT_EQ(resultLabel_->text(), QString());
}

}  // namespace
}  // namespace dorvane
