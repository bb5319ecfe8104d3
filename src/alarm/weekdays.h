// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace dorvane {

// A set of days of the week, Monday (1) to Sunday (7) as QDate counts them.
// On an alarm, an empty set and the full week both mean "every day": only a
// daily alarm with some days left out is limited.
class Weekdays {
public:
    constexpr Weekdays() = default;
    static constexpr Weekdays fromBits(unsigned bits) { return Weekdays(bits & kAllBits); }
    static constexpr Weekdays everyDay() { return Weekdays(kAllBits); }
    static constexpr Weekdays workdays() { return Weekdays(0x1fU); }
    static constexpr Weekdays weekend() { return Weekdays(0x60U); }

    constexpr unsigned bits() const { return bits_; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    // Some days, not all: the set leaves days out.
    constexpr bool limits() const { return bits_ != 0 && bits_ != kAllBits; }
    constexpr bool contains(int dayOfWeek) const {
        return dayOfWeek >= 1 && dayOfWeek <= 7 && (bits_ & bitOf(dayOfWeek)) != 0;
    }
    constexpr void set(int dayOfWeek, bool on) {
        if (dayOfWeek >= 1 && dayOfWeek <= 7) {
            bits_ = on ? (bits_ | bitOf(dayOfWeek)) : (bits_ & ~bitOf(dayOfWeek));
        }
    }

    // "mon", "tue", ... "sun" of the set, in week order: the names of the
    // command line, the JSON list and the settings file.
    QStringList names() const;
    // "Mon-Fri", "Mon, Wed, Fri", "Fri-Mon" in the user's language: runs of
    // three days or more are shortened, and a run may go on over Sunday.
    QString shortText() const;

    // "mon-fri", "mon,wed,fri", "sat,sun", "weekdays", "weekend", "fri-mon",
    // in any case; nothing for an empty list or an unknown name, with the
    // reason in refusal when given.
    static std::optional<Weekdays> parse(const QString& text, QString* refusal = nullptr);
    // The name of one day: 1 "mon" ... 7 "sun".
    static QString dayName(int dayOfWeek);
    // The short name of one day in the user's language: 1 "Mon" ... 7 "Sun".
    static QString shortDayName(int dayOfWeek);

    bool operator==(const Weekdays&) const = default;

private:
    static constexpr unsigned kAllBits = 0x7fU;
    constexpr explicit Weekdays(unsigned bits) : bits_(bits) {}
    static constexpr unsigned bitOf(int dayOfWeek) { return 1U << (dayOfWeek - 1); }
    unsigned bits_ = 0;
};

}  // namespace dorvane
