// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

#include "conversions/formula.h"
#include "conversions/unitconversions.h"
#include "support/casenames.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// One formula case: the formula text, the value used for #, and the result, or nullopt when
// evaluation fails.
struct Evaluation {
    const char16_t* formula;
    double x;
    std::optional<double> expected;  // nothing: the formula gives no number
};

// gtest finds PrintTo by argument-dependent lookup and uses it to show a failing case as its
// formula and x.
void PrintTo(const Evaluation& e, std::ostream* os) {
    *os << QString::fromUtf16(e.formula).toStdString() << " on " << e.x;
}

class FormulaTest : public ::testing::TestWithParam<Evaluation> {};

TEST_P(FormulaTest, GivesItsValue) {
    const Evaluation& e = GetParam();
    // Memory starts at 0 in every case, so no case sees a value that a "{" stored in another.
    double memory = 0;
    const std::optional<double> result = evaluateFormula(QStringView(e.formula), e.x, memory);
    // When the outcomes differ, the result that was got is printed, or 0 if there is none.
    ASSERT_EQ(result.has_value(), e.expected.has_value()) << (result ? *result : 0.0);
    if (e.expected) {
        EXPECT_DOUBLE_EQ(*result, *e.expected);
    }
}

// NaN or infinity in x must give no number rather than be carried through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The evaluator goes strictly left to right with no precedence. For "9/5*#+32" on 100: 9/5 is 1.8,
// times 100 is 180, plus 32 is 212.
INSTANTIATE_TEST_SUITE_P(
    LeftToRight, FormulaTest,
    ::testing::Values(
        Evaluation{u"9/5*#+32", 100, 212}, Evaluation{u"9/5*#+32", -40, -40},
        Evaluation{u"#-32*0.5555556", 212, 100.000008}, Evaluation{u"#+#", 3, 6},  // x doubled
        Evaluation{u"#++3", 4, 7},     // the second "+" replaces the first
        Evaluation{u"#*", 5, 0},       // times the operand's starting 0
        Evaluation{u"#2", 9, 2},       // a value after a value replaces it
        Evaluation{u"#+2Z", 5, 0},     // a run followed by one more character
        Evaluation{u"#+2", 5, 7},      // a run that ends the formula
        Evaluation{u"#*WC", 7, 49},    // squares x
        Evaluation{u"#WSw", 49, 7},    // square root of x
        Evaluation{u"#*WFC", 2.5, 5},  // F truncates the operand
        Evaluation{u"#*WAC", -3, -9},  // A: its absolute value
        Evaluation{u"#X", 3, 0},       // X exchanges the registers
        Evaluation{u"7.5%2", 0, 0},    // 7.5 rounds to 8
        Evaluation{u"6.5%4", 0, 2},    // 6.5 rounds to the even 6
        Evaluation{u"-7%2", 0, -1},    // the sign of the dividend
        Evaluation{u"#\\2", 7, 3}, Evaluation{u"#\\2", -7, -3}, Evaluation{u"#^2", 3, 9},
        Evaluation{u"#&6", 5, 4}, Evaluation{u"#|6", 5, 7}, Evaluation{u"#!6", 5, 3},
        Evaluation{u"# ( + ) 1 q", 1, 2},  // blanks, brackets and other letters skipped
        Evaluation{u"5.", 0, 5}, Evaluation{u".5", 0, 0.5},
        Evaluation{u"#\\1", -2147483648.0, -2147483648.0},
        Evaluation{u"#/0Z", 1, std::nullopt},  // a failure is not undone later
        Evaluation{u"", 1, std::nullopt}, Evaluation{u"1..2", 1, std::nullopt},
        Evaluation{u"#+.", 1, std::nullopt}, Evaluation{u"#/0", 1, std::nullopt},
        Evaluation{u"#\\0.4", 1, std::nullopt}, Evaluation{u"#%0", 1, std::nullopt},
        Evaluation{u"#&3", 3e9, std::nullopt},
        Evaluation{u"#%2", 2147483647.5, std::nullopt},  // rounds to 2^31
        Evaluation{u"#|1", -2147483649.0, std::nullopt}, Evaluation{u"#WSw", -1, std::nullopt},
        Evaluation{u"#^0.5", -8, std::nullopt}, Evaluation{u"#*#", 1e200, std::nullopt},
        Evaluation{u"9^999", 0, std::nullopt}, Evaluation{u"#", kNaN, std::nullopt},
        Evaluation{u"#+1", kInf, std::nullopt}, Evaluation{u"#!1", kNaN, std::nullopt}),
    [](const ::testing::TestParamInfo<Evaluation>& info) {
        // Case names combine the index with the formula, since formulas repeat ("#\\2" appears
        // twice) and hold characters a name cannot.
        return testsupport::caseName(info.index, QString::fromUtf16(info.param.formula));
    });

// "}" recalls what the latest "{" of any evaluation stored; 0 before any.
TEST(ConvMemory, CarriesAValueAcrossEvaluationsAndConversions) {
    // Conversion 1 stores x with "{" and has no unit. Conversion 2 recalls the stored value and
    // adds 1, so memory lives in the UnitConversions object across calls.
    UnitConversions conversions(
        {{u"Store"_s, QString(), u"#{"_s}, {u"Recall"_s, u" m"_s, u"}+1"_s}});
    // The second argument picks a conversion, counting from 1. Nothing has been stored yet, so
    // recall gives 0 and 0+1 is 1.
    EXPECT_EQ(conversions.evaluateConversion(5, 2), u"1 m"_s);
    // Stores 41 and shows it with no unit, because conversion 1 has an empty unit.
    EXPECT_EQ(conversions.evaluateConversion(41, 1), u"41"_s);
    // Recall now gives 41, and 41+1 is 42.
    EXPECT_EQ(conversions.evaluateConversion(0, 2), u"42 m"_s);
    // 3 and 0 are both outside the two conversions, and each gives the cannot-convert text.
    EXPECT_EQ(conversions.evaluateConversion(0, 3), kCannotConvert.toString());
    EXPECT_EQ(conversions.evaluateConversion(0, 0), kCannotConvert.toString());
}

// A result of nullopt stands for a failed evaluation.
struct Formatting {
    std::optional<double> result;
    const char16_t* unit;
    const char16_t* text;
};

class ResultTextTest : public ::testing::TestWithParam<Formatting> {};

// The unit follows the number directly, so any blank before it must come from the unit itself.
TEST_P(ResultTextTest, ShowsTheNumberThenTheUnit) {
    const Formatting& f = GetParam();
    EXPECT_EQ(resultText(f.result, QString::fromUtf16(f.unit)), QString::fromUtf16(f.text));
}

// Shows at most three decimals with trailing zeros dropped, so 100.000008 gives "100." and keeps
// the point. A magnitude of 0.0004 or less shows as too small, while 0.0005 rounds up to 0.001.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ResultTextTest,
    ::testing::Values(Formatting{212, u"F", u"212F"}, Formatting{-40, u"F", u"-40F"},
                      Formatting{1234567, u"", u"1,234,567"},
                      Formatting{-1234.5678, u" in", u"-1,234.568 in"},
                      Formatting{1234.5, u" in", u"1,234.5 in"},  // the comma is no zero
                      Formatting{100.000008, u"\u00b0C", u"100.\u00b0C"},
                      Formatting{0.3937007874, u" in", u"0.394 in"},
                      Formatting{0.0005, u" in", u"0.001 in"},
                      Formatting{0.0004, u" in", u"(zero, or too small)"},
                      Formatting{-0.0004, u"", u"(zero, or too small)"},
                      Formatting{0, u"kg", u"(zero, or too small)"},
                      Formatting{1e21, u"", u"1,000,000,000,000,000,000,000"},
                      Formatting{std::nullopt, u" in", u"(cannot convert)"},
                      Formatting{kInf, u" in", u"(cannot convert)"}),
    [](const ::testing::TestParamInfo<Formatting>& info) {
        // Cases are named from the expected text, which repeats ("(zero, or too small)"), so the
        // index keeps the names apart.
        return testsupport::caseName(info.index, QString::fromUtf16(info.param.text));
    });

// Groups and point stay "," and "." under a desktop language that swaps them.
TEST(ResultText, IgnoresTheDesktopsLanguage) {
    // The locale in force before is restored right after the call, so the German default cannot
    // leak into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = resultText(1234.5, u" in"_s);
    QLocale::setDefault(before);
    EXPECT_EQ(text, u"1,234.5 in"_s);
}

// Typed text and the number it gives, or nullopt where the text is refused.
struct Typed {
    const char16_t* text;
    std::optional<double> value;
};

class InputNumberTest : public ::testing::TestWithParam<Typed> {};

// Accepts only an optional leading minus, digits, at most one point and at least one digit.
// Blanks, a second sign or letters are all refused.
TEST_P(InputNumberTest, ReadsOnlyPlainDecimals) {
    EXPECT_EQ(readInputNumber(QStringView(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputNumberTest,
                         ::testing::Values(Typed{u"10", 10}, Typed{u"-12.5", -12.5},
                                           Typed{u"5.", 5}, Typed{u".5", 0.5}, Typed{u"-.5", -0.5},
                                           Typed{u"", std::nullopt}, Typed{u"-", std::nullopt},
                                           Typed{u".", std::nullopt}, Typed{u"-.", std::nullopt},
                                           Typed{u"1-", std::nullopt}, Typed{u"--1", std::nullopt},
                                           Typed{u"1.2.3", std::nullopt},
                                           Typed{u" 1", std::nullopt},
                                           Typed{u"abc", std::nullopt}),
                         [](const ::testing::TestParamInfo<Typed>& info) {
                             return testsupport::caseName(info.index,
                                                          QString::fromUtf16(info.param.text));
                         });

}  // namespace
}  // namespace dorvane
