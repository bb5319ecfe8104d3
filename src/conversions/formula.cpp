// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace dorvane {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isOperator(QChar c) {
    // Each of these only sets the pending operator. "!" reaches integerOperation's default case
    // and gives the bitwise exclusive or.
    return QStringView(u"+-*/\\^%&|!").contains(c);
}

// Rounded to the nearest 32-bit integer, halves to the even neighbour;
// nothing when the rounded value does not fit.
std::optional<std::int64_t> toInt32(double v) {
    // Infinity and NaN have no integer value.
    if (!std::isfinite(v)) {
        return std::nullopt;
    }
    double r = std::round(v);
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, where
    // std::round alone would give 3 and -3.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        r = 2.0 * std::round(v / 2.0);
    }
    if (r < -2147483648.0 || r > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(r);
}

std::optional<double> integerOperation(QChar op, double a, double b) {
    const std::optional<std::int64_t> ia = toInt32(a);
    const std::optional<std::int64_t> ib = toInt32(b);
    if (!ia || !ib) {
        return std::nullopt;
    }
    // 64-bit arithmetic, so the one overflowing quotient (-2^31 by -1) is exact.
    switch (op.unicode()) {
        case u'\\': {
            if (*ib == 0) {
                return std::nullopt;
            }
            const std::int64_t quotient = *ia / *ib;  // whole-number division, meant
            return static_cast<double>(quotient);
        }
        case u'%':
            // The remainder takes the dividend's sign, so -7 % 2 gives -1; a zero divisor fails.
            return *ib == 0 ? std::nullopt : std::optional<double>(double(*ia % *ib));
        case u'&':
            return double(*ia & *ib);
        case u'|':
            return double(*ia | *ib);
        default:
            return double(*ia ^ *ib);
    }
}

std::optional<double> combine(QChar op, double a, double b) {
    switch (op.unicode()) {
        case u'+':
            return a + b;
        case u'-':
            return a - b;
        case u'*':
            return a * b;
        case u'/':
            return b == 0 ? std::nullopt : std::optional<double>(a / b);
        case u'^':
            // pow of a negative base with a fractional exponent is NaN, which applyPending turns
            // into a failure.
            return std::pow(a, b);
        default:
            return integerOperation(op, a, b);
    }
}

// A run of digits and points as a decimal number; several points or a point
// alone are not one.
std::optional<double> readNumberRun(QStringView run) {
    if (run.count(u'.') > 1 || run == u".") {
        return std::nullopt;
    }
    // The run holds only digits and points, so Latin-1 loses nothing. The fixed format refuses
    // exponents, and from_chars reads the same whatever the desktop's language.
    const QByteArray latin = run.toLatin1();
    double value = 0;
    const auto [end, error] =
        std::from_chars(latin.data(), latin.data() + latin.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != latin.data() + latin.size()) {
        return std::nullopt;
    }
    return value;
}

// The registers of one evaluation. Any step that has no finite answer
// fails the whole formula.
class Machine {
public:
    Machine(double x, double& conversionMemory) : x_(x), memory_(conversionMemory) {}

    std::optional<double> run(QStringView formula) {
        qsizetype i = 0;
        // Stops at the first failure; later characters are not read.
        while (i < formula.size() && !failed_) {
            const QChar c = formula[i];
            if (isDigit(c) || c == u'.') {
                qsizetype end = i;
                // Digits and points are taken greedily, so "2.5.1" is one run and fails rather
                // than reading as two numbers.
                while (end < formula.size() && (isDigit(formula[end]) || formula[end] == u'.')) {
                    ++end;
                }
                number(formula.mid(i, end - i));
                i = end;
                continue;
            }
            step(c);
            ++i;
        }
        // A trailing operator still combines, with whatever operand_ last held: "#*" gives x times
        // 0.
        if (pending_ != QChar()) {
            applyPending();
        }
        if (failed_ || !std::isfinite(accumulator_)) {
            return std::nullopt;
        }
        return accumulator_;
    }

private:
    void number(QStringView run) {
        const std::optional<double> value = readNumberRun(run);
        if (!value) {
            failed_ = true;
            return;
        }
        operand_ = *value;
        applyPending();
    }

    void step(QChar c) {
        if (isOperator(c)) {
            pending_ = c;
            return;
        }
        switch (c.unicode()) {
            case u'#':
                // A leading "#" loads x into the accumulator; after an operator it is the operand,
                // so "2*#" gives 2x.
                if (pending_ == QChar()) {
                    accumulator_ = x_;
                } else {
                    operand_ = x_;
                    applyPending();
                }
                break;
            case u'{':
                // Stores the running total in the caller's register, so a later step, or a later
                // formula, can recall it.
                memory_ = accumulator_;
                break;
            case u'}':
                // With no pending operator, applyPending simply copies the recalled value into the
                // accumulator.
                operand_ = memory_;
                applyPending();
                break;
            case u'A':
                // A, F and S change operand_, not the total; "#A" alone leaves x unchanged until a
                // "w" or "X" moves the operand into the accumulator.
                operand_ = std::fabs(operand_);
                break;
            case u'C':
                if (pending_ != QChar()) {
                    applyPending();
                }
                break;
            case u'F':
                operand_ = std::trunc(operand_);
                break;
            case u'S':
                operand_ = std::sqrt(operand_);
                break;
            case u'W':
                operand_ = accumulator_;
                break;
            case u'w':
                accumulator_ = operand_;
                break;
            case u'X':
                std::swap(accumulator_, operand_);
                break;
            case u'Z':
                accumulator_ = 0;
                break;
            default:
                // Unknown characters, spaces included, are skipped and bypass the finiteness
                // check.
                return;  // anything else is skipped
        }
        failed_ = failed_ || !std::isfinite(accumulator_) || !std::isfinite(operand_);
    }

    void applyPending() {
        if (pending_ == QChar()) {
            // With no operator, the operand replaces the total; this is how a leading number
            // starts it.
            accumulator_ = operand_;
            return;
        }
        const std::optional<double> result = combine(pending_, accumulator_, operand_);
        pending_ = QChar();
        if (!result || !std::isfinite(*result)) {
            failed_ = true;
            return;
        }
        accumulator_ = *result;
    }

    double accumulator_ = 0;
    double operand_ = 0;
    QChar pending_;
    double x_;
    double& memory_;
    bool failed_ = false;
};

// Up to three decimals, rounded, trailing zeros dropped but the point kept
// ("100." when the decimals round away); whole numbers have no point.
QString plainDigits(double r) {
    const bool whole = std::floor(r) == r;
    // The fixed notation of the largest double has about 309 digits before the point plus three
    // decimals, so this fits. If to_chars reports an error, the text is empty.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::fixed, whole ? 0 : 3);
    QString digits = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    if (!whole) {
        // 2.500 becomes "2.5" and 100.000 becomes "100."; whole numbers skip this step, so "100"
        // keeps its zeros.
        while (digits.endsWith(u'0')) {
            digits.chop(1);
        }
    }
    return digits;
}

QString grouped(const QString& digits) {
    const qsizetype sign = digits.startsWith(u'-') ? 1 : 0;
    qsizetype point = digits.indexOf(u'.');
    if (point < 0) {
        point = digits.size();
    }
    QString text = digits;
    // Commas go in from the point leftward, so each insertion leaves the positions still to come
    // unchanged. The loop stops before the sign, so "-1234567.5" becomes "-1,234,567.5".
    for (qsizetype at = point - 3; at > sign; at -= 3) {
        text.insert(at, u',');
    }
    return text;
}

// A plain decimal reading of the text's start: a sign, digits and one point;
// the first other character (a group comma, the unit) ends it.
bool readsAsZero(QStringView text) {
    // A leading sign is skipped, since plainDigits gives "-0." for -0.0004.
    qsizetype i = (text.startsWith(u'-') || text.startsWith(u'+')) ? 1 : 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (!isDigit(c)) {
            break;
        } else if (c != u'0') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<double> readInputNumber(QStringView text) {
    // Only one leading minus is taken off: "--5" leaves "-5", which the digit check refuses.
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(),
                                         [](QChar c) { return isDigit(c) || c == u'.'; })) {
        return std::nullopt;
    }
    const std::optional<double> value = readNumberRun(digits);
    if (!value) {
        return std::nullopt;
    }
    return negative ? -*value : *value;
}

std::optional<double> evaluateFormula(QStringView formula, double x, double& conversionMemory) {
    // An empty formula fails before the machine runs, leaving the memory register as it was.
    if (formula.isEmpty()) {
        return std::nullopt;
    }
    return Machine(x, conversionMemory).run(formula);
}

QString resultText(std::optional<double> result, const QString& unit) {
    if (!result || !std::isfinite(*result)) {
        return kCannotConvert.toString();
    }
    const QString text = grouped(plainDigits(*result)) + unit;
    // The test is made on the finished text, so 0.0004, shown as "0.", counts as zero, while
    // 0.0005, shown as "0.001", does not.
    return readsAsZero(text) ? kZeroOrTooSmall.toString() : text;
}

}  // namespace dorvane
