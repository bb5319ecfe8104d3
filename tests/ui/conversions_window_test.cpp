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
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// The utility over the default conversions, with its window open.
class ConvertTest : public ::testing::Test {
protected:
    ConvertTest() {
        utility.LoadConversions();
        open();
    }

    void open() {
        utility.showWindow();
        window = utility.window();
        selconv = window->findChild<QComboBox*>(u"selconv"_s);
        txtinput = window->findChild<QLineEdit*>(u"txtinput"_s);
        lblresult = window->findChild<QLabel*>(u"lblresult"_s);
        btnclipboard = window->findChild<QPushButton*>(u"btnclipboard"_s);
        btndone = window->findChild<QPushButton*>(u"btndone"_s);
        ASSERT_TRUE(selconv && txtinput && lblresult && btnclipboard && btndone);
    }
    void type(const QString& keys) { QTest::keyClicks(txtinput, keys); }
    void choose(const QString& name) { selconv->setCurrentIndex(selconv->findText(name)); }

    QTemporaryDir folder;
    testing::FakeDialogs dialogs;
    ConversionsUtility utility{folder.path(), dialogs};
    ConversionsWindow* window = nullptr;
    QComboBox* selconv = nullptr;
    QLineEdit* txtinput = nullptr;
    QLabel* lblresult = nullptr;
    QPushButton* btnclipboard = nullptr;
    QPushButton* btndone = nullptr;
};

TEST_F(ConvertTest, OpensWithTheTableListedAndEmptyFields) {
    EXPECT_EQ(window->windowTitle(), u"Conversions"_s);
    ASSERT_EQ(selconv->count(), 36);
    EXPECT_EQ(selconv->itemText(0), u"Centimetres to inches"_s);
    EXPECT_EQ(selconv->itemText(35), u"Miles/hour to kilometres/hour"_s);
    EXPECT_EQ(selconv->currentIndex(), 0);
    EXPECT_EQ(txtinput->text(), QString());
    EXPECT_EQ(lblresult->text(), QString());
    EXPECT_EQ(txtinput->maxLength(), 16);
}

TEST_F(ConvertTest, ResultFollowsEachKeyAndEachChoice) {
    type(u"1"_s);
    EXPECT_EQ(lblresult->text(), u"0.394 in"_s);
    type(u"0"_s);
    EXPECT_EQ(lblresult->text(), u"3.937 in"_s);
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(lblresult->text(), u"25.4 cm"_s);
    choose(u"Fahrenheit to celsius"_s);
    EXPECT_EQ(lblresult->text(), u"-12.222\u00b0C"_s);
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

INSTANTIATE_TEST_SUITE_P(
    Typing, KeyFilterTest,
    ::testing::Values(Keys{"1a.2.3 e+", u"1.23"},  // letters and a second point
                      Keys{"-1-2", u"-1-2"},       // minus anywhere
                      Keys{"12345678901234567890", u"1234567890123456"}));  // 16 at most

TEST_F(ConvertTest, IncompleteOrOddInputLeavesTheResultEmpty) {
    type(u"-"_s);
    EXPECT_EQ(lblresult->text(), QString());
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(lblresult->text(), QString());
    type(u"1-"_s);
    EXPECT_EQ(lblresult->text(), QString());
    // Pasted through the context menu, past the key filter.
    txtinput->clear();
    QGuiApplication::clipboard()->setText(u"ten"_s);
    txtinput->paste();
    EXPECT_EQ(txtinput->text(), u"ten"_s);
    EXPECT_EQ(lblresult->text(), QString());
    txtinput->clear();
    type(u"2"_s);
    EXPECT_EQ(lblresult->text(), u"5.08 cm"_s);
}

TEST_F(ConvertTest, ControlKeysClearOrDoNothing) {
    QGuiApplication::clipboard()->setText(u"99"_s);
    type(u"10"_s);
    QTest::keyClick(txtinput, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(txtinput, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(txtinput->text(), u"10"_s);
    QTest::keyClick(txtinput, Qt::Key_Backspace);
    EXPECT_EQ(lblresult->text(), u"0.394 in"_s);
    QTest::keyClick(txtinput, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(txtinput->text(), QString());
    EXPECT_EQ(lblresult->text(), QString());
}

TEST_F(ConvertTest, CopyPutsTheResultOnTheClipboardEvenWhenEmpty) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"something else"_s);
    btnclipboard->click();
    EXPECT_EQ(clipboard->text(), QString());
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    btnclipboard->click();
    EXPECT_EQ(clipboard->text(), u"25.4 cm"_s);
}

TEST_F(ConvertTest, ReopenedWhileOpenKeepsItsContentsClosedStartsAfresh) {
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    utility.showWindow();
    EXPECT_EQ(utility.window(), window);
    EXPECT_EQ(lblresult->text(), u"25.4 cm"_s);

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
