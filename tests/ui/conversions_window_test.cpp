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
        conversionChooser = window->findChild<QComboBox*>(u"selconv"_s);
        inputField = window->findChild<QLineEdit*>(u"txtinput"_s);
        resultLabel = window->findChild<QLabel*>(u"lblresult"_s);
        clipboardButton = window->findChild<QPushButton*>(u"btnclipboard"_s);
        doneButton = window->findChild<QPushButton*>(u"btndone"_s);
        ASSERT_TRUE(conversionChooser && inputField && resultLabel && clipboardButton && doneButton);
    }
    void type(const QString& keys) { QTest::keyClicks(inputField, keys); }
    void choose(const QString& name) { conversionChooser->setCurrentIndex(conversionChooser->findText(name)); }

    QTemporaryDir folder;
    testing::FakeDialogs dialogs;
    ConversionsUtility utility{folder.path(), dialogs};
    ConversionsWindow* window = nullptr;
    QComboBox* conversionChooser = nullptr;
    QLineEdit* inputField = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* clipboardButton = nullptr;
    QPushButton* doneButton = nullptr;
};

TEST_F(ConvertTest, OpensWithTheTableListedAndEmptyFields) {
    EXPECT_EQ(window->windowTitle(), u"Conversions"_s);
    ASSERT_EQ(conversionChooser->count(), 36);
    EXPECT_EQ(conversionChooser->itemText(0), u"Centimetres to inches"_s);
    EXPECT_EQ(conversionChooser->itemText(35), u"Miles/hour to kilometres/hour"_s);
    EXPECT_EQ(conversionChooser->currentIndex(), 0);
    EXPECT_EQ(inputField->text(), QString());
    EXPECT_EQ(resultLabel->text(), QString());
    EXPECT_EQ(inputField->maxLength(), 16);
}

TEST_F(ConvertTest, ResultFollowsEachKeyAndEachChoice) {
    type(u"1"_s);
    EXPECT_EQ(resultLabel->text(), u"0.394 in"_s);
    type(u"0"_s);
    EXPECT_EQ(resultLabel->text(), u"3.937 in"_s);
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(resultLabel->text(), u"25.4 cm"_s);
    choose(u"Fahrenheit to celsius"_s);
    EXPECT_EQ(resultLabel->text(), u"-12.222\u00b0C"_s);
}

struct Keys {
    const char* typed;
    const char16_t* input;
};

class KeyFilterTest : public ConvertTest, public ::testing::WithParamInterface<Keys> {};

TEST_P(KeyFilterTest, LetsOnlyNumberKeysThrough) {
    type(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(inputField->text(), QString::fromUtf16(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, KeyFilterTest,
    ::testing::Values(Keys{"1a.2.3 e+", u"1.23"},  // letters and a second point
                      Keys{"-1-2", u"-1-2"},       // minus anywhere
                      Keys{"12345678901234567890", u"1234567890123456"}));  // 16 at most

TEST_F(ConvertTest, IncompleteOrOddInputLeavesTheResultEmpty) {
    type(u"-"_s);
    EXPECT_EQ(resultLabel->text(), QString());
    choose(u"Inches to centimetres"_s);
    EXPECT_EQ(resultLabel->text(), QString());
    type(u"1-"_s);
    EXPECT_EQ(resultLabel->text(), QString());
    // Pasted through the context menu, past the key filter.
    inputField->clear();
    QGuiApplication::clipboard()->setText(u"ten"_s);
    inputField->paste();
    EXPECT_EQ(inputField->text(), u"ten"_s);
    EXPECT_EQ(resultLabel->text(), QString());
    inputField->clear();
    type(u"2"_s);
    EXPECT_EQ(resultLabel->text(), u"5.08 cm"_s);
}

TEST_F(ConvertTest, ControlKeysClearOrDoNothing) {
    QGuiApplication::clipboard()->setText(u"99"_s);
    type(u"10"_s);
    QTest::keyClick(inputField, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(inputField, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(inputField->text(), u"10"_s);
    QTest::keyClick(inputField, Qt::Key_Backspace);
    EXPECT_EQ(resultLabel->text(), u"0.394 in"_s);
    QTest::keyClick(inputField, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(inputField->text(), QString());
    EXPECT_EQ(resultLabel->text(), QString());
}

TEST_F(ConvertTest, CopyPutsTheResultOnTheClipboardEvenWhenEmpty) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"something else"_s);
    clipboardButton->click();
    EXPECT_EQ(clipboard->text(), QString());
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    clipboardButton->click();
    EXPECT_EQ(clipboard->text(), u"25.4 cm"_s);
}

TEST_F(ConvertTest, ReopenedWhileOpenKeepsItsContentsClosedStartsAfresh) {
    choose(u"Inches to centimetres"_s);
    type(u"10"_s);
    utility.showWindow();
    EXPECT_EQ(utility.window(), window);
    EXPECT_EQ(resultLabel->text(), u"25.4 cm"_s);

    doneButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(utility.window(), nullptr);
    open();
    EXPECT_EQ(conversionChooser->currentIndex(), 0);
    EXPECT_EQ(inputField->text(), QString());
    EXPECT_EQ(resultLabel->text(), QString());
}

}  // namespace
}  // namespace dorvane
