/*
 * Drives the conversions window through a ConversionsUtility over a temporary folder, checking the
 * chooser's table, the result label, the key filter on the input, the clipboard button and
 * reopening. The fixture loads the conversions, opens the window and keeps pointers to the
 * controls found by object name. Tests type keys or change the chooser and read the label after
 * each step. After the window is closed and its deferred delete is flushed, open() must run again
 * to fetch the new window's controls.
 */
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
#include "conversions/convert.h"
#include "support/fakes.h"

namespace dorvane {
namespace {

// The utility over the default conversions, with its window open.
class ConvertTest : public ::testing::Test {
protected:
    // LoadConversions fills the table before open(), so the chooser lists all 36 entries when it
    // is first checked.
    ConvertTest() {
        utility.LoadConversions();
        open();
    }

    void open() {
        utility.showWindow();
        window = utility.window();
        selconv = window->findChild<QComboBox*>(u"selconv"_qs);
        txtinput = window->findChild<QLineEdit*>(u"txtinput"_qs);
        lblresult = window->findChild<QLabel*>(u"lblresult"_qs);
        btnclipboard = window->findChild<QPushButton*>(u"btnclipboard"_qs);
        btndone = window->findChild<QPushButton*>(u"btndone"_qs);
        ASSERT_TRUE(selconv && txtinput && lblresult && btnclipboard && btndone);
    }
    void type(const QString& keys) { QTest::keyClicks(txtinput, keys); }
    void choose(const QString& name) { selconv->setCurrentIndex(selconv->findText(name)); }

    // folder and dialogs are declared before utility, which takes them in its initializer, because
    // members are built in declaration order.
    QTemporaryDir folder;
    testing::FakeDialogs dialogs;
    ConversionsUtility utility{folder.path(), dialogs};
    Convert* window = nullptr;
    QComboBox* selconv = nullptr;
    QLineEdit* txtinput = nullptr;
    QLabel* lblresult = nullptr;
    QPushButton* btnclipboard = nullptr;
    QPushButton* btndone = nullptr;
};

TEST_F(ConvertTest, OpensWithTheTableListedAndEmptyFields) {
    EXPECT_EQ(window->windowTitle(), u"Conversions"_qs);
    ASSERT_EQ(selconv->count(), 36);
    EXPECT_EQ(selconv->itemText(0), u"Centimetres to inches"_qs);
    EXPECT_EQ(selconv->itemText(35), u"Miles/hour to kilometres/hour"_qs);
    EXPECT_EQ(selconv->currentIndex(), 0);
    EXPECT_EQ(txtinput->text(), QString());
    EXPECT_EQ(lblresult->text(), QString());
    EXPECT_EQ(txtinput->maxLength(), 16);
}

// Each key or choice recomputes the result to three decimals with trailing zeros dropped: 10 cm
// gives 3.937 in, 10 in gives 25.4 cm, and 10 °F gives -12.222 °C.
TEST_F(ConvertTest, ResultFollowsEachKeyAndEachChoice) {
    type(u"1"_qs);
    EXPECT_EQ(lblresult->text(), u"0.394 in"_qs);
    type(u"0"_qs);
    EXPECT_EQ(lblresult->text(), u"3.937 in"_qs);
    choose(u"Inches to centimetres"_qs);
    EXPECT_EQ(lblresult->text(), u"25.4 cm"_qs);
    choose(u"Fahrenheit to celsius"_qs);
    EXPECT_EQ(lblresult->text(), u"-12.222\u00b0C"_qs);
}

struct Keys {
    const char* typed;
    const char16_t* input;
};

class KeyFilterTest : public ConvertTest, public ::testing::WithParamInterface<Keys> {};

TEST_P(KeyFilterTest, LetsOnlyNumberKeysThrough) {
    type(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(txtinput->text(), QString::fromUtf16(GetParam().input));
}

// No name generator is given, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Typing, KeyFilterTest,
    ::testing::Values(Keys{"1a.2.3 e+", u"1.23"},  // letters and a second point
                      Keys{"-1-2", u"-1-2"},       // minus anywhere
                      Keys{"12345678901234567890", u"1234567890123456"}));  // 16 at most

// Unparseable text such as "-" or "1-" leaves the result empty. A paste skips the key filter, so
// "ten" is accepted into the field but gives no result.
TEST_F(ConvertTest, IncompleteOrOddInputLeavesTheResultEmpty) {
    type(u"-"_qs);
    EXPECT_EQ(lblresult->text(), QString());
    choose(u"Inches to centimetres"_qs);
    EXPECT_EQ(lblresult->text(), QString());
    type(u"1-"_qs);
    EXPECT_EQ(lblresult->text(), QString());
    // Pasted through the context menu, past the key filter.
    txtinput->clear();
    QGuiApplication::clipboard()->setText(u"ten"_qs);
    txtinput->paste();
    EXPECT_EQ(txtinput->text(), u"ten"_qs);
    EXPECT_EQ(lblresult->text(), QString());
    txtinput->clear();
    type(u"2"_qs);
    EXPECT_EQ(lblresult->text(), u"5.08 cm"_qs);
}

// The control shortcuts for paste and cut leave "10" as typed. Backspace leaves "1" (0.394 in),
// and Ctrl+U clears the field and the result.
TEST_F(ConvertTest, ControlKeysClearOrDoNothing) {
    QGuiApplication::clipboard()->setText(u"99"_qs);
    type(u"10"_qs);
    QTest::keyClick(txtinput, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(txtinput, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(txtinput->text(), u"10"_qs);
    QTest::keyClick(txtinput, Qt::Key_Backspace);
    EXPECT_EQ(lblresult->text(), u"0.394 in"_qs);
    QTest::keyClick(txtinput, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(txtinput->text(), QString());
    EXPECT_EQ(lblresult->text(), QString());
}

TEST_F(ConvertTest, CopyPutsTheResultOnTheClipboardEvenWhenEmpty) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"something else"_qs);
    btnclipboard->click();
    EXPECT_EQ(clipboard->text(), QString());
    choose(u"Inches to centimetres"_qs);
    type(u"10"_qs);
    btnclipboard->click();
    EXPECT_EQ(clipboard->text(), u"25.4 cm"_qs);
}

// Reshowing the open window keeps its contents. After Done and the deferred delete the window
// pointer is null, and a new window opens on the first conversion with empty fields.
TEST_F(ConvertTest, ReopenedWhileOpenKeepsItsContentsClosedStartsAfresh) {
    choose(u"Inches to centimetres"_qs);
    type(u"10"_qs);
    utility.showWindow();
    EXPECT_EQ(utility.window(), window);
    EXPECT_EQ(lblresult->text(), u"25.4 cm"_qs);

    btndone->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(utility.window(), nullptr);
    open();
    EXPECT_EQ(selconv->currentIndex(), 0);
    EXPECT_EQ(txtinput->text(), QString());
    EXPECT_EQ(lblresult->text(), QString());
}

}  // namespace
}  // namespace dorvane
