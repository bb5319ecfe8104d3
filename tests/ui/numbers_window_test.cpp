// SPDX-License-Identifier: GPL-3.0-or-later
// The number window driven by keys: each field's filter, the reset of a red
// field on a key press, Ctrl+X, pasted text, and "&Done" with and without
// the battery window's key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "numbers/numbersutility.h"
#include "numbers/numberswindow.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace dorvane {
namespace {

const QStringList kFields = {u"txtden"_s, u"txthex"_s, u"txtbin"_s, u"txtoct"_s, u"txtseg"_s};

// The fake dialogs are declared before the utility that holds them by reference, so they are built
// first and destroyed last.
struct NumConvFixture : ::testing::Test {
    testsupport::FakeDialogs dialogs;
    NumbersUtility numbers{dialogs};

    // Each test starts with the window already shown. field() goes through window(), so after a
    // close a test must call showWindow() again before touching any field.
    NumConvFixture() { numbers.showWindow(); }

    QLineEdit* field(const QString& name) const {
        QLineEdit* edit = numbers.window()->findChild<QLineEdit*>(name);
        // EXPECT_NE marks the test as failed but still returns the null pointer, so a wrong name
        // fails the test and then usually crashes on first use.
        EXPECT_NE(edit, nullptr) << name.toStdString();
        return edit;
    }
    // "red:" before the text of a red field.
    QStringList shown() const {
        QStringList out;
        for (const QString& name : kFields) {
            const QLineEdit* edit = field(name);
            // A field counts as red only when its palette text colour is exactly 255,0,0. Emptying
            // a field leaves that colour as it was.
            const bool red = edit->palette().color(QPalette::Text) == QColor(255, 0, 0);
            out << (red ? u"red:"_s : QString()) + edit->text();
        }
        return out;
    }
    // keyClicks sends one key event per character, so every character passes the field's key
    // filter one at a time.
    void type(const QString& name, const QString& keys) { QTest::keyClicks(field(name), keys); }
    void key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(field(name), key, modifiers);
    }
    void paste(const QString& name, const QString& text) {
        // Pasting goes through the clipboard and QLineEdit::paste, not key events, so the key
        // filter never sees the text.
        QApplication::clipboard()->setText(text);
        field(name)->paste();  // what the field's context menu does
    }
};

TEST_F(NumConvFixture, OpensEmptyWithTheCursorInTheDenaryField) {
    NumbersWindow* window = numbers.window();
    EXPECT_EQ(window->windowTitle(), u"Number conversions"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(window->focusWidget(), field(u"txtden"_s));
    EXPECT_EQ(window->findChild<QLabel*>(u"lblseg"_s)->text(), u"x86 segment addr."_s);
    EXPECT_EQ(field(u"txthex"_s)->accessibleName(), u"Hex (base 16)"_s);
}

// One typing case: the field that gets the keys, the keys, and the five columns shown() should
// then return.
struct Typing {
    const char* field;
    const char* keys;
    QStringList expected;
};

// Worked case, "2x5-5." in denary: the filter drops x, - and ., leaving 255. Hex shows FF, binary
// shows 20 digits, octal shows 377 and segment shows 000F:000F, since 0x000F*16+0x000F = 255. In
// "1234:5678A" the ninth-character limit drops the A, and 0x1234*16+0x5678 = 96696 = 0x179B8.
TEST_F(NumConvFixture, EachFieldTakesOnlyItsDigits) {
    const Typing cases[] = {
        {"txtden",
         "2x5-5.",
         {u"255"_s, u"FF"_s, u"00000000000011111111"_s, u"377"_s, u"000F:000F"_s}},
        {"txthex", "ag", {u"10"_s, u"A"_s, u"00000000000000001010"_s, u"12"_s, u"0000:000A"_s}},
        {"txtseg", "a", {u"10"_s, u"A"_s, u"00000000000000001010"_s, u"12"_s, u"A"_s}},
        {"txtseg", "1:f;", {u"31"_s, u"1F"_s, u"00000000000000011111"_s, u"37"_s, u"1:F"_s}},
        {"txtoct", "8", QStringList(5, QString())},
        {"txtbin", "2", QStringList(5, QString())},
        {"txtbin", "1012", {u"5"_s, u"5"_s, u"101"_s, u"5"_s, u"0000:0005"_s}},
        // The limits: 10, 8, 20, 11 and 9 characters.
        {"txtden",
         "12345678901",
         {u"1234567890"_s, u"499602D2"_s, u"red:Number too big"_s, u"11145401322"_s,
          u"red:Too big"_s}},
        {"txthex",
         "123456789",
         {u"305419896"_s, u"12345678"_s, u"red:Number too big"_s, u"2215053170"_s,
          u"red:Too big"_s}},
        {"txtseg",
         "1234:5678A",
         {u"96696"_s, u"179B8"_s, u"00010111100110111000"_s, u"274670"_s, u"1234:5678"_s}},
    };
    for (const Typing& c : cases) {
        // Ctrl+X empties all five fields, so each case starts from blank fields whatever the case
        // before it left.
        key(u"txtden"_s, Qt::Key_X, Qt::ControlModifier);
        type(QString::fromLatin1(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(shown(), c.expected) << c.field << " " << c.keys;
    }
    // No case opens a dialog: too-big values show up in red in their own fields.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(NumConvFixture, AKeyInARedFieldFirstEmptiesAllFive) {
    // 1048576 is 2^20 and needs 21 binary digits, one more than the binary field's 20.
    type(u"txtden"_s, u"1048576"_s);
    ASSERT_EQ(shown()[2], u"red:Number too big"_s);
    type(u"txtbin"_s, u"1"_s);
    EXPECT_EQ(shown(), QStringList({u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"0000:0001"_s}));

    type(u"txtden"_s, u"048576"_s);  // 1048576 again
    type(u"txtbin"_s, u"7"_s);       // refused by the filter, still a key
    // Emptying leaves colours alone: the empty segment field is still red.
    EXPECT_EQ(shown(), QStringList({QString(), QString(), QString(), QString(), u"red:"_s}));
}

TEST_F(NumConvFixture, CtrlXInAnyFieldEmptiesAllFive) {
    for (const QString& name : kFields) {
        type(u"txtden"_s, u"255"_s);
        key(name, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(shown(), QStringList(5, QString())) << name.toStdString();
    }
}

// "125", then Backspace, gives "12". Home and then Delete remove the 1, leaving "2", and hex
// follows it.
TEST_F(NumConvFixture, EditingKeysPassAndEnterIsDropped) {
    type(u"txtden"_s, u"125"_s);
    key(u"txtden"_s, Qt::Key_Backspace);
    key(u"txtden"_s, Qt::Key_Home);
    key(u"txtden"_s, Qt::Key_Delete);
    EXPECT_EQ(shown()[0], u"2"_s);
    EXPECT_EQ(shown()[1], u"2"_s);
    // Return does not close the window. Ctrl+V typed as a key leaves the text at "2", whatever the
    // clipboard holds.
    key(u"txtden"_s, Qt::Key_Return);
    key(u"txtden"_s, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(numbers.window()->isVisible());
    EXPECT_EQ(shown()[0], u"2"_s);
}

TEST_F(NumConvFixture, PastedTextThatIsNoNumberIsShownRedInItsField) {
    // Pasted text skips the key filter. Only the pasted field turns red, and the other four stay
    // empty.
    paste(u"txthex"_s, u"xyz"_s);
    EXPECT_EQ(shown(),
              QStringList({QString(), u"red:Not a hex number"_s, QString(), QString(), QString()}));
    key(u"txthex"_s, Qt::Key_1);
    EXPECT_EQ(shown()[1], u"1"_s);

    key(u"txthex"_s, Qt::Key_X, Qt::ControlModifier);
    // The denary field keeps the pasted "-42" as it is, and each of the other four shows the red
    // message.
    paste(u"txtden"_s, u"-42"_s);
    const QString negative = u"red:Negative number"_s;
    EXPECT_EQ(shown(), QStringList({u"-42"_s, negative, negative, negative, negative}));
}

TEST_F(NumConvFixture, DoneWithTheBatteryKeyAsksForTheBatteryWindow) {
    // The spy records the id passed with each window request. Exactly one request, for
    // "battery-monitor", must come from Done.
    QSignalSpy asked(&numbers, &Utility::windowRequested);
    type(u"txthex"_s, u"d4c18e39"_s);  // typed in small letters: the filter makes capitals
    QTest::mouseClick(numbers.window()->findChild<QPushButton*>(u"btndone"_s), Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), u"battery-monitor"_s);
    // window() turns null only once the event loop has run after the close, so the test waits for
    // it instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
}

TEST_F(NumConvFixture, DoneWithAnythingElseOnlyCloses) {
    QSignalSpy asked(&numbers, &Utility::windowRequested);
    // Pasted, the small letters skip the filter that makes capitals, so the key does not match and
    // Done only closes the window.
    paste(u"txthex"_s, u"d4c18e39"_s);
    QTest::mouseClick(numbers.window()->findChild<QPushButton*>(u"btndone"_s), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));

    numbers.showWindow();
    type(u"txthex"_s, u"D4C18E39"_s);
    // With the correct capital key typed, closing by the close box still asks for nothing. Only
    // Done checks the key.
    numbers.window()->close();  // the close box
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(NumConvFixture, TheMenuItemBringsTheOpenWindowForwardAndLoadsAClosedOneAfresh) {
    // showWindow() on an open window returns the same object with its text kept. After a close it
    // builds a new window with all five fields empty.
    NumbersWindow* first = numbers.window();
    type(u"txtden"_s, u"7"_s);
    numbers.showWindow();
    EXPECT_EQ(numbers.window(), first);
    EXPECT_EQ(shown()[0], u"7"_s);

    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
    numbers.showWindow();
    EXPECT_EQ(shown(), QStringList(5, QString()));
}

}  // namespace
}  // namespace dorvane
