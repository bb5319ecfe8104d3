// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settingsstore.h"

#include <cmath>
#include <limits>

namespace dorvane {

// The single write goes through commit as a one-step batch; the text returned is commit's, empty
// on success.
QString SettingsStore::save(const QString& section, const QString& key, const QString& value) {
    SettingsBatch batch;
    batch.set(section, key, value);
    return commit(batch);
}

void SettingsStore::deleteKey(const QString& section, const QString& key) {
    SettingsBatch batch;
    batch.removeKey(section, key);
    commit(batch);
}

void SettingsStore::deleteSection(const QString& section) {
    SettingsBatch batch;
    batch.removeSection(section);
    commit(batch);
}

bool SettingsStore::getBool(const QString& section, const QString& key) const {
    // A missing key falls back to "False", so it reads as false.
    return settingToBool(get(section, key, QStringLiteral("False")));
}

bool settingToBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    // Other text counts as true only when it is a non-zero number: "-1" and "0.5" are true, "0.0"
    // and "yes" false.
    const double number = t.toDouble(&ok);
    return ok && number != 0.0;
}

int leadingNumber(const QString& text) {
    return leadingNumberIfAny(text).value_or(0);
}

std::optional<int> leadingNumberIfAny(const QString& text) {
    // Accept blanks, a sign, digits and one decimal point, the way a
    // leading-number conversion reads "2024/..." as 2024 and "-5!x" as -5.
    int pos = 0;
    const int n = static_cast<int>(text.size());
    // Only spaces and tabs are skipped; start is taken after them, so the sign stays in the text
    // that is converted.
    while (pos < n && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t'))) {
        ++pos;
    }
    const int start = pos;
    if (pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
        ++pos;
    }
    bool digits = false;
    bool point = false;
    while (pos < n) {
        const QChar c = text[pos];
        // isDigit also holds for other scripts' digits; the code point test keeps only ASCII 0 to
        // 9.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            // A second point ends the number: "1.2.3" converts "1.2", and "1e5" gives 1.
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!digits) {
        return std::nullopt;
    }
    // std::round takes halves away from zero: "2.5" gives 3, "-2.5" gives -3.
    const double value = std::round(text.mid(start, pos - start).toDouble());
    // Clamp so absurd stored values stay absurd instead of wrapping around.
    constexpr int kMax = std::numeric_limits<int>::max() / 2;
    // kMax is 1073741823, so "5000000000" returns that value rather than going through an
    // out-of-range cast.
    if (value > kMax) {
        return kMax;
    }
    if (value < -kMax) {
        return static_cast<int>(-kMax);
    }
    return static_cast<int>(value);
}

}  // namespace dorvane
