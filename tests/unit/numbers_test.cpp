// SPDX-License-Identifier: GPL-3.0-or-later
// The five fields kept in step: each row types (or pastes) one text into one
// field of a fresh set and gives all five fields afterwards, which of them
// are red, and the segment boxes shown on the way.

#include <gtest/gtest.h>

#include "numbers/numberfields.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using F = NumberField;

// These are the texts of the boxes raised when a segment address's parts or its sum are out of
// range; each row lists them in the order they appear.
const QString kSegmentTooLarge = u"Segment value is too large - 0x0000 to 0xFFFF..."_s;
const QString kOffsetTooLarge = u"Segment offset is too large - 0x0000 to 0xFFFF..."_s;
const QString kAddressTooLarge =
    u"Segment address is too large! You may only address up to a megabyte using 20 bit "
    u"segmented addressing; therefore the largest address is FFFF:000F or F000:FFFF, both of "
    u"which equal 1048575 (in base 10)."_s;

// The label "what" names the row in failures. An empty boxes list expects no box at all.
struct Row {
    const char* what;
    F field;
    QString typed;
    // Denary, hex, binary, octal, segment; "red:" marks a red field.
    std::array<QString, 5> expected;
    QStringList boxes = {};
};

// Lets gtest print a failing row by its label instead of dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.what;
}

// dialogs_ is declared before fields_ because NumberFields is built on it, and members are
// constructed in declaration order.
class FieldsFixture : public ::testing::Test {
protected:
    // Places each field at the index given by its enum value, so the values must run 0 to 4 in the
    // order denary, hex, binary, octal, segment; at() throws if a value were 5 or more.
    std::array<QString, 5> shown() const {
        std::array<QString, 5> out;
        for (const F field : kNumberFields) {
            const QString text = fields_.text(field);
            out.at(static_cast<size_t>(field)) = fields_.isRed(field) ? u"red:"_s + text : text;
        }
        return out;
    }

    testsupport::FakeDialogs dialogs_;
    NumberFields fields_{dialogs_};
};

class FieldTable : public FieldsFixture, public ::testing::WithParamInterface<Row> {};

// Every row gets a fresh fixture, so exactly one edit is judged. Any box shown must be an
// exclamation titled Dorvane, and the updating flag must be down again afterwards.
TEST_P(FieldTable, OneEditFillsTheOtherFields) {
    const Row& row = GetParam();
    fields_.fieldEdited(row.field, row.typed);
    EXPECT_EQ(shown(), row.expected) << row.what;
    EXPECT_EQ(dialogs_.texts(), row.boxes) << row.what;
    for (const auto& box : dialogs_.shown) {
        EXPECT_EQ(box.box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.box.title, u"Dorvane"_s);
    }
    EXPECT_FALSE(fields_.updatingFields());
}

// These are the texts a field shows when it has no value to show; the red: prefix marks the field
// as coloured red.
const QString kTooBigBinary = u"red:Number too big"_s;
const QString kTooBigSegment = u"red:Too big"_s;
const QString kOverflow = u"red:Overflow"_s;
const QString kNegative = u"red:Negative number"_s;

// The segment form splits a value as value/16 : value%16, so 255 gives 000F:000F and 16 gives
// 0001:0000. Binary is padded to 20 digits unless it was typed. Going the other way, parts past
// FFFF are clamped first: 10000:0 gives FFFF*16 = 1048560, and 1:10000 gives 16+65535 = 65551. A
// sum past 1048575 is clamped to that, so FFFF:FFFF (1114095) shows as 1048575. Values past 2^20-1
// make binary and segment red, and values past 2147483647 overflow hex and octal.
INSTANTIATE_TEST_SUITE_P(
    TypedOrPasted, FieldTable,
    ::testing::Values(
        Row{"denary 255",
            F::Denary,
            u"255"_s,
            {u"255"_s, u"FF"_s, u"00000000000011111111"_s, u"377"_s, u"000F:000F"_s}},
        Row{"denary 0",
            F::Denary,
            u"0"_s,
            {u"0"_s, u"0"_s, u"00000000000000000000"_s, u"0"_s, u"0000:0000"_s}},
        Row{"denary past the address space",
            F::Denary,
            u"1048576"_s,
            {u"1048576"_s, u"100000"_s, kTooBigBinary, u"4000000"_s, kTooBigSegment}},
        Row{"denary past the integer range",
            F::Denary,
            u"2147483648"_s,
            {u"2147483648"_s, kOverflow, kTooBigBinary, kOverflow, kTooBigSegment}},
        Row{"denary keeps leading zeros as typed",
            F::Denary,
            u"0016"_s,
            {u"0016"_s, u"10"_s, u"00000000000000010000"_s, u"20"_s, u"0001:0000"_s}},
        Row{"hex 7FFFFFFF",
            F::Hex,
            u"7FFFFFFF"_s,
            {u"2147483647"_s, u"7FFFFFFF"_s, kTooBigBinary, u"17777777777"_s, kTooBigSegment}},
        Row{"hex FFFF",
            F::Hex,
            u"FFFF"_s,
            {u"65535"_s, u"FFFF"_s, u"00001111111111111111"_s, u"177777"_s, u"0FFF:000F"_s}},
        Row{"hex FFFFFFFF overflows",
            F::Hex,
            u"FFFFFFFF"_s,
            {QString(), kOverflow, QString(), QString(), QString()}},
        Row{"octal 17777777777",
            F::Octal,
            u"17777777777"_s,
            {u"2147483647"_s, u"7FFFFFFF"_s, kTooBigBinary, u"17777777777"_s, kTooBigSegment}},
        Row{"octal 77777777777 overflows",
            F::Octal,
            u"77777777777"_s,
            {QString(), QString(), QString(), kOverflow, QString()}},
        Row{"binary 1 stays one character",
            F::Binary,
            u"1"_s,
            {u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"0000:0001"_s}},
        Row{"binary of twenty ones",
            F::Binary,
            u"11111111111111111111"_s,
            {u"1048575"_s, u"FFFFF"_s, u"11111111111111111111"_s, u"3777777"_s, u"FFFF:000F"_s}},
        Row{"segment FFFF:000F",
            F::Segment,
            u"FFFF:000F"_s,
            {u"1048575"_s, u"FFFFF"_s, u"11111111111111111111"_s, u"3777777"_s, u"FFFF:000F"_s}},
        Row{"segment F000:FFFF",
            F::Segment,
            u"F000:FFFF"_s,
            {u"1048575"_s, u"FFFFF"_s, u"11111111111111111111"_s, u"3777777"_s, u"F000:FFFF"_s}},
        Row{"segment FFFF:FFFF is clamped to the last address",
            F::Segment,
            u"FFFF:FFFF"_s,
            {u"1048575"_s, u"FFFFF"_s, u"11111111111111111111"_s, u"3777777"_s, u"FFFF:FFFF"_s},
            {kAddressTooLarge}},
        Row{"segment part past FFFF",
            F::Segment,
            u"10000:0"_s,
            {u"1048560"_s, u"FFFF0"_s, u"11111111111111110000"_s, u"3777760"_s, u"10000:0"_s},
            {kSegmentTooLarge}},
        Row{"offset past FFFF",
            F::Segment,
            u"1:10000"_s,
            {u"65551"_s, u"1000F"_s, u"00010000000000001111"_s, u"200017"_s, u"1:10000"_s},
            {kOffsetTooLarge}},
        Row{"both parts past FFFF: three boxes in order",
            F::Segment,
            u"10000:1FFFF"_s,
            {u"1048575"_s, u"FFFFF"_s, u"11111111111111111111"_s, u"3777777"_s, u"10000:1FFFF"_s},
            {kSegmentTooLarge, kOffsetTooLarge, kAddressTooLarge}},
        Row{"a lone colon is zero",
            F::Segment,
            u":"_s,
            {u"0"_s, u"0"_s, u"00000000000000000000"_s, u"0"_s, u":"_s}},
        Row{"no colon: all offset",
            F::Segment,
            u"1234"_s,
            {u"4660"_s, u"1234"_s, u"00000001001000110100"_s, u"11064"_s, u"1234"_s}},
        Row{"empty segment part",
            F::Segment,
            u":A"_s,
            {u"10"_s, u"A"_s, u"00000000000000001010"_s, u"12"_s, u":A"_s}},
        Row{"a second colon",
            F::Segment,
            u"1:2:3"_s,
            {QString(), QString(), QString(), QString(), u"red:Not a segment address"_s}},
        Row{"segment part past the integer range",
            F::Segment,
            u"FFFFFFFF:"_s,
            {QString(), QString(), QString(), QString(), kOverflow}},
        // Text pasted past the key filters.
        Row{"pasted negative denary",
            F::Denary,
            u"-5"_s,
            {u"-5"_s, kNegative, kNegative, kNegative, kNegative}},
        Row{"pasted halves round to even",
            F::Denary,
            u"2.5"_s,
            {u"2.5"_s, u"2"_s, u"00000000000000000010"_s, u"2"_s, u"0000:0002"_s}},
        Row{"pasted fraction rounds up",
            F::Denary,
            u"254.6"_s,
            {u"254.6"_s, u"FF"_s, u"00000000000011111111"_s, u"377"_s, u"000F:000F"_s}},
        Row{"pasted spaces around a number",
            F::Denary,
            u" 12 "_s,
            {u" 12 "_s, u"C"_s, u"00000000000000001100"_s, u"14"_s, u"0000:000C"_s}},
        Row{"pasted exponent",
            F::Denary,
            u"1e5"_s,
            {u"red:Not a denary number"_s, QString(), QString(), QString(), QString()}},
        Row{"pasted letters in denary",
            F::Denary,
            u"12ab"_s,
            {u"red:Not a denary number"_s, QString(), QString(), QString(), QString()}},
        Row{"pasted small hex letters read",
            F::Hex,
            u"ff"_s,
            {u"255"_s, u"ff"_s, u"00000000000011111111"_s, u"377"_s, u"000F:000F"_s}},
        Row{"pasted sign in hex",
            F::Hex,
            u"-1"_s,
            {QString(), u"red:Not a hex number"_s, QString(), QString(), QString()}},
        Row{"pasted 8 in octal",
            F::Octal,
            u"78"_s,
            {QString(), QString(), QString(), u"red:Not an octal number"_s, QString()}},
        Row{"pasted 2 in binary",
            F::Binary,
            u"102"_s,
            {QString(), QString(), u"red:Not a binary number"_s, QString(), QString()}},
        Row{"only spaces",
            F::Binary,
            u"  "_s,
            {QString(), QString(), u"red:Not a binary number"_s, QString(), QString()}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::to_string(info.index); });

// The field is refilled with 255 before each emptying, so every field has text to lose.
TEST_F(FieldsFixture, EmptyingAnyFieldEmptiesAllFive) {
    for (const F field : kNumberFields) {
        fields_.fieldEdited(F::Denary, u"255"_s);
        fields_.fieldEdited(field, QString());
        EXPECT_EQ(shown(), (std::array<QString, 5>{})) << static_cast<int>(field);
    }
}

// Writers turn their own field black again when they succeed; the denary
// writer never touches the colour.
TEST_F(FieldsFixture, SuccessfulWritersTurnBlackButDenaryStaysRed) {
    // 2^32 leaves hex and octal overflowing, and the next edit makes denary red. After that, octal
    // 7 rewrites the other four fields, and only denary keeps its red.
    fields_.fieldEdited(F::Denary, u"4294967296"_s);
    fields_.fieldEdited(F::Denary, u"x"_s);
    fields_.fieldEdited(F::Octal, u"7"_s);
    EXPECT_EQ(shown(), (std::array<QString, 5>{u"red:7"_s, u"7"_s, u"00000000000000000111"_s,
                                               u"7"_s, u"0000:0007"_s}));
}

// Pasting (no key, so no reset) a number over a failure shows it in black.
TEST_F(FieldsFixture, ANumberPastedOverAFailureIsBlack) {
    // This text is not hex, so the hex field turns red; the pasted FF then has its own writer turn
    // the field black again.
    fields_.fieldEdited(F::Hex, u"xyz"_s);
    ASSERT_TRUE(fields_.isRed(F::Hex));
    fields_.fieldEdited(F::Hex, u"FF"_s);
    EXPECT_EQ(shown(), (std::array<QString, 5>{u"255"_s, u"FF"_s, u"00000000000011111111"_s,
                                               u"377"_s, u"000F:000F"_s}));
}

// Each write raises the written field's change at once; the flag keeps it
// from being read again.
TEST_F(FieldsFixture, OwnWritesAreNotReadAgain) {
    int written = 0;
    // The slot feeds each written text straight back in as an edit. Because updatingFields is up
    // during the write, that re-entry is ignored; if it were read, each write would start another
    // round, and the count would pass four.
    QObject::connect(&fields_, &NumberFields::textWritten, [&](F field) {
        ++written;
        EXPECT_TRUE(fields_.updatingFields());
        fields_.fieldEdited(field, fields_.text(field));
    });
    fields_.fieldEdited(F::Hex, u"10"_s);
    EXPECT_EQ(written, 4);
    // Hex 10 read as 16 confirms the value survived the re-entrant calls.
    EXPECT_EQ(fields_.text(F::Denary), u"16"_s);
    EXPECT_FALSE(fields_.updatingFields());
}

// The hex field's own text is kept while its failure shows in its place, and
// forgotten once a value of ours replaces it.
TEST_F(FieldsFixture, EnteredHexOutlivesItsFailure) {
    // Since 0xD4C18E39 is past 0x7FFFFFFF, the field shows Overflow, while the typed text stays
    // available through enteredHex.
    fields_.fieldEdited(F::Hex, u"D4C18E39"_s);
    EXPECT_EQ(fields_.text(F::Hex), u"Overflow"_s);
    EXPECT_EQ(fields_.enteredHex(), u"D4C18E39"_s);
    // A denary edit writes a value into hex, and that replaces and clears the kept text.
    fields_.fieldEdited(F::Denary, u"1"_s);
    EXPECT_EQ(fields_.enteredHex(), QString());
}

}  // namespace
}  // namespace dorvane
