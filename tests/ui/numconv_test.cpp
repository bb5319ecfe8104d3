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

#include "numbers/numberconversions.h"
#include "numbers/numconv.h"
#include "support/fakes.h"

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace dorvane {
namespace {

const QStringList kFields = {u"txtden"_qs, u"txthex"_qs, u"txtbin"_qs, u"txtoct"_qs, u"txtseg"_qs};

struct NumConvFixture : ::testing::Test {
    testing::FakeDialogs dialogs;
    NumberConversions numbers{dialogs};

    NumConvFixture() { numbers.showWindow(); }

    QLineEdit* field(const QString& name) const {
        QLineEdit* edit = numbers.window()->findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name.toStdString();
        // A missing child only records a failure. The null pointer is still returned to the
        // caller.
        return edit;
    }
    // "red:" before the text of a red field.
    QStringList shown() const {
        QStringList out;
        for (const QString& name : kFields) {
            const QLineEdit* edit = field(name);
            // Red means the text colour is exactly 255,0,0, and emptying a field does not change
            // that colour.
            const bool red = edit->palette().color(QPalette::Text) == QColor(255, 0, 0);
            out << (red ? u"red:"_qs : QString()) + edit->text();
        }
        return out;
    }
    // Every character is sent as its own key event, so the field's key filter decides on each one.
    void type(const QString& name, const QString& keys) { QTest::keyClicks(field(name), keys); }
    void key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(field(name), key, modifiers);
    }
    void paste(const QString& name, const QString& text) {
        // The text goes onto the clipboard and then into the field through paste(), with no key
        // events, so the filter is bypassed.
        QApplication::clipboard()->setText(text);
        field(name)->paste();  // what the field's context menu does
    }
};

TEST_F(NumConvFixture, OpensEmptyWithTheCursorInTheDenaryField) {
    NumConv* window = numbers.window();
    EXPECT_EQ(window->windowTitle(), u"Number conversions"_qs);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(window->focusWidget(), field(u"txtden"_qs));
    EXPECT_EQ(window->findChild<QLabel*>(u"lblseg"_qs)->text(), u"x86 segment addr."_qs);
    EXPECT_EQ(field(u"txthex"_qs)->accessibleName(), u"Hex (base 16)"_qs);
}

// Holds the target field, the keys to type in it, and the expected output of shown() across all
// five fields.
struct Typing {
    const char* field;
    const char* keys;
    QStringList expected;
};

// Worked case, "12345678901" in denary: the 10-character limit keeps 1234567890, which is
// 0x499602D2. That needs more than 20 binary digits, so binary shows "Number too big" and segment
// shows "Too big". In "1:f;" the ; is dropped, and 0x1*16+0xF = 31.
TEST_F(NumConvFixture, EachFieldTakesOnlyItsDigits) {
    const Typing cases[] = {
        {"txtden",
         "2x5-5.",
         {u"255"_qs, u"FF"_qs, u"00000000000011111111"_qs, u"377"_qs, u"000F:000F"_qs}},
        {"txthex",
         "ag",
         {u"10"_qs, u"A"_qs, u"00000000000000001010"_qs, u"12"_qs, u"0000:000A"_qs}},
        {"txtseg", "a", {u"10"_qs, u"A"_qs, u"00000000000000001010"_qs, u"12"_qs, u"A"_qs}},
        {"txtseg", "1:f;", {u"31"_qs, u"1F"_qs, u"00000000000000011111"_qs, u"37"_qs, u"1:F"_qs}},
        {"txtoct", "8", QStringList(5, QString())},
        {"txtbin", "2", QStringList(5, QString())},
        {"txtbin", "1012", {u"5"_qs, u"5"_qs, u"101"_qs, u"5"_qs, u"0000:0005"_qs}},
        // The limits: 10, 8, 20, 11 and 9 characters.
        {"txtden",
         "12345678901",
         {u"1234567890"_qs, u"499602D2"_qs, u"red:Number too big"_qs, u"11145401322"_qs,
          u"red:Too big"_qs}},
        {"txthex",
         "123456789",
         {u"305419896"_qs, u"12345678"_qs, u"red:Number too big"_qs, u"2215053170"_qs,
          u"red:Too big"_qs}},
        {"txtseg",
         "1234:5678A",
         {u"96696"_qs, u"179B8"_qs, u"00010111100110111000"_qs, u"274670"_qs, u"1234:5678"_qs}},
    };
    for (const Typing& c : cases) {
        // Pressing Ctrl+X in the denary field clears all five fields, so one case cannot leak into
        // the next.
        key(u"txtden"_qs, Qt::Key_X, Qt::ControlModifier);
        type(QString::fromLatin1(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(shown(), c.expected) << c.field << " " << c.keys;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(NumConvFixture, AKeyInARedFieldFirstEmptiesAllFive) {
    // 1048576 = 2^20 needs 21 binary digits, so the binary field turns red.
    type(u"txtden"_qs, u"1048576"_qs);
    ASSERT_EQ(shown()[2], u"red:Number too big"_qs);
    type(u"txtbin"_qs, u"1"_qs);
    EXPECT_EQ(shown(), QStringList({u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"0000:0001"_qs}));

    type(u"txtden"_qs, u"048576"_qs);  // 1048576 again
    type(u"txtbin"_qs, u"7"_qs);       // refused by the filter, still a key
    // Emptying leaves colours alone: the empty segment field is still red.
    EXPECT_EQ(shown(), QStringList({QString(), QString(), QString(), QString(), u"red:"_qs}));
}

TEST_F(NumConvFixture, CtrlXInAnyFieldEmptiesAllFive) {
    for (const QString& name : kFields) {
        type(u"txtden"_qs, u"255"_qs);
        key(name, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(shown(), QStringList(5, QString())) << name.toStdString();
    }
}

TEST_F(NumConvFixture, EditingKeysPassAndEnterIsDropped) {
    type(u"txtden"_qs, u"125"_qs);
    // Backspace makes "12". Home then Delete removes the leading 1, leaving "2".
    key(u"txtden"_qs, Qt::Key_Backspace);
    key(u"txtden"_qs, Qt::Key_Home);
    key(u"txtden"_qs, Qt::Key_Delete);
    EXPECT_EQ(shown()[0], u"2"_qs);
    EXPECT_EQ(shown()[1], u"2"_qs);
    // Neither Return nor a typed Ctrl+V changes anything: the window stays open and the text stays
    // "2".
    key(u"txtden"_qs, Qt::Key_Return);
    key(u"txtden"_qs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(numbers.window()->isVisible());
    EXPECT_EQ(shown()[0], u"2"_qs);
}

TEST_F(NumConvFixture, PastedTextThatIsNoNumberIsShownRedInItsField) {
    paste(u"txthex"_qs, u"xyz"_qs);
    EXPECT_EQ(shown(), QStringList({QString(), u"red:Not a hex number"_qs, QString(), QString(),
                                    QString()}));
    key(u"txthex"_qs, Qt::Key_1);
    EXPECT_EQ(shown()[1], u"1"_qs);

    key(u"txthex"_qs, Qt::Key_X, Qt::ControlModifier);
    // A pasted negative stays as text in the denary field, while each of the other four shows the
    // red negative message.
    paste(u"txtden"_qs, u"-42"_qs);
    const QString negative = u"red:Negative number"_qs;
    EXPECT_EQ(shown(), QStringList({u"-42"_qs, negative, negative, negative, negative}));
}

TEST_F(NumConvFixture, DoneWithTheBatteryKeyAsksForTheBatteryWindow) {
    // Only the number of requests is checked here. The signal's arguments are not looked at.
    QSignalSpy asked(&numbers, &NumberConversions::batteryMonitorRequested);
    type(u"txthex"_qs, u"d4c18e39"_qs);  // typed in small letters: the filter makes capitals
    // Done with the key typed in small letters sends the request, because the filter has already
    // turned them into capitals.
    QTest::mouseClick(numbers.window()->findChild<QPushButton*>(u"btndone"_qs), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
}

TEST_F(NumConvFixture, DoneWithAnythingElseOnlyCloses) {
    QSignalSpy asked(&numbers, &NumberConversions::batteryMonitorRequested);
    // The paste keeps the letters small, so the key does not match and no request is sent.
    paste(u"txthex"_qs, u"d4c18e39"_qs);
    QTest::mouseClick(numbers.window()->findChild<QPushButton*>(u"btndone"_qs), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));

    numbers.showWindow();
    type(u"txthex"_qs, u"D4C18E39"_qs);
    numbers.window()->close();  // the close box
    EXPECT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(NumConvFixture, TheMenuItemBringsTheOpenWindowForwardAndLoadsAClosedOneAfresh) {
    NumConv* first = numbers.window();
    type(u"txtden"_qs, u"7"_qs);
    numbers.showWindow();
    // A second showWindow() on an open window brings back the same object, and its text survives.
    EXPECT_EQ(numbers.window(), first);
    EXPECT_EQ(shown()[0], u"7"_qs);

    first->close();
    // The pointer clears only after the event loop has run past the close, so the test waits for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return numbers.window() == nullptr; }));
    numbers.showWindow();
    EXPECT_EQ(shown(), QStringList(5, QString()));
}

}  // namespace
}  // namespace dorvane
