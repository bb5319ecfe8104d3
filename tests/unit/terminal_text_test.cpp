// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line prints of a text: controls that would act on the
// terminal written out, line breaks and tabs kept, everything else as given.

#include <gtest/gtest.h>

#include <QString>

#include "remote/terminaltext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// text is what goes in, and shown is the exact string expected back from terminalText.
struct TextCase {
    const char* name;
    QString text;
    QString shown;
};

class TerminalText : public ::testing::TestWithParam<TextCase> {};

// Comparing std::string copies makes gtest print both texts readably when they differ.
TEST_P(TerminalText, EscapesWhatWouldActOnTheTerminal) {
    const TextCase& c = GetParam();
    EXPECT_EQ(terminalText(c.text).toStdString(), c.shown.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalText,
    ::testing::Values(
        TextCase{"PlainTextUnchanged", u"Wake up! Caf\u00e9 \u65e5\u672c \\e"_s,
                 u"Wake up! Caf\u00e9 \u65e5\u672c \\e"_s},
        TextCase{"TabAndLineBreaksKept", u"a\tb\nc\r\nd"_s, u"a\tb\nc\r\nd"_s},
        TextCase{"EscapeSequence", u"\x1b[2J\x1b]0;title\a"_s, u"\\e[2J\\e]0;title\\a"_s},
        TextCase{"LoneCarriageReturns", u"done\rOVERWRITTEN\r"_s, u"done\\rOVERWRITTEN\\r"_s},
        TextCase{"CarriageReturnBeforeCarriageReturnLineFeed", u"a\r\r\nb"_s, u"a\\r\r\nb"_s},
        TextCase{"NamedControls", u"\b\v\f"_s, u"\\b\\v\\f"_s},
        TextCase{"OtherC0InHex", QString(QChar(0)) + u"\x01\x1f"_s, u"\\x00\\x01\\x1f"_s},
        TextCase{"Delete", u"x\x7fy"_s, u"x\\x7fy"_s},
        TextCase{"C1Controls", u"\u0080\u009b2J\u0085\u009f"_s,
                 u"\\u0080\\u009b2J\\u0085\\u009f"_s},
        TextCase{"FirstAfterC1Kept", u"\u00a0\u00ff"_s, u"\u00a0\u00ff"_s}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dorvane
