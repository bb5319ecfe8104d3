// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace dorvane {

// What the result label shows when a formula gives no number (a division by
// zero, a malformed number, a value out of range, an empty formula).
inline constexpr QStringView kCannotConvert = u"(cannot convert)";
// What it shows for a result that is 0 at three decimals.
inline constexpr QStringView kZeroOrTooSmall = u"(zero, or too small)";

// Runs a formula on x, strictly left to right. conversionMemory is the register
// that "{" stores and "}" recalls; it outlives the evaluation. Gives nothing
// where the arithmetic has no finite answer.
std::optional<double> evaluateFormula(QStringView formula, double x, double& conversionMemory);

// The number the user typed: an optional leading minus sign, then digits
// with at most one point ("5.", ".5"); nothing for anything else, including
// the empty text and a lone "-".
std::optional<double> readInputNumber(QStringView text);

// The number with "," between groups of three and up to three decimals ("."
// as the point, whatever the desktop's language), followed by the unit.
QString resultText(std::optional<double> result, const QString& unit);

}  // namespace dorvane
