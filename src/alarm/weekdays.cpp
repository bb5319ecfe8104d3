// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/weekdays.h"

#include <QCoreApplication>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Index i holds day i+1. These untranslated names are what parsing accepts and what the editor's
// widget names are built from.
const std::array<QString, 7> kNames = {u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s,
                                       u"fri"_s, u"sat"_s, u"sun"_s};

// Only marked for translation here. shortDayName translates each one at call time, so the user's
// current language applies.
constexpr std::array<const char*, 7> kShortNames = {
    QT_TRANSLATE_NOOP("Weekdays", "Mon"), QT_TRANSLATE_NOOP("Weekdays", "Tue"),
    QT_TRANSLATE_NOOP("Weekdays", "Wed"), QT_TRANSLATE_NOOP("Weekdays", "Thu"),
    QT_TRANSLATE_NOOP("Weekdays", "Fri"), QT_TRANSLATE_NOOP("Weekdays", "Sat"),
    QT_TRANSLATE_NOOP("Weekdays", "Sun")};

// The day after, Sunday followed by Monday.
int following(int dayOfWeek) {
    // Expects 1..7: 7 % 7 + 1 = 1 turns Sunday into Monday, and 3 gives 4.
    return dayOfWeek % 7 + 1;
}

// 1..7 for "mon".."sun" in any case, else 0.
int dayFromName(const QString& name) {
    // Only the exact three-letter names match, so "monday" or "" gives 0.
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name.compare(kNames.at(i), Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// One item of a list: a day, a run of days ("fri-mon" goes on over Sunday)
// or a shortcut; nothing when it is none of them.
std::optional<Weekdays> parseItem(const QString& item) {
    // The shortcuts match only as a whole item, never as one end of a run.
    if (item.compare(u"weekdays"_s, Qt::CaseInsensitive) == 0) {
        return Weekdays::workdays();
    }
    if (item.compare(u"weekend"_s, Qt::CaseInsensitive) == 0) {
        return Weekdays::weekend();
    }
    // A single name gives one element, so front and back are the same day. "mon-tue-wed" is
    // refused, and "mon-" fails because its empty end has no day.
    const QStringList ends = item.split(u'-');
    if (ends.size() > 2) {
        return std::nullopt;
    }
    const int first = dayFromName(ends.front().trimmed());
    const int last = dayFromName(ends.back().trimmed());
    if (first == 0 || last == 0) {
        return std::nullopt;
    }
    Weekdays days;
    // Walks forward with wrap-around until it reaches the last day, so "fri-mon" sets 5, 6, 7, 1
    // and "mon-mon" sets Monday alone. Because following cycles through all seven days, the loop
    // ends within seven steps.
    for (int d = first;; d = following(d)) {
        days.set(d, true);
        if (d == last) {
            break;
        }
    }
    return days;
}

}  // namespace

// An out-of-range day gives an empty string rather than an error.
QString Weekdays::shortDayName(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7
               ? QCoreApplication::translate("Weekdays",
                                             kShortNames.at(static_cast<size_t>(dayOfWeek - 1)))
               : QString();
}

QString Weekdays::dayName(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? kNames.at(static_cast<size_t>(dayOfWeek - 1))
                                            : QString();
}

QStringList Weekdays::names() const {
    QStringList names;
    for (int d = 1; d <= 7; ++d) {
        if (contains(d)) {
            names << dayName(d);
        }
    }
    return names;
}

QString Weekdays::shortText() const {
    if (isEmpty()) {
        return {};
    }
    // Begin with the first day of a run, so that a run over Sunday stays one.
    int start = 1;
    // Looks for a day in the set whose day before, with Sunday before Monday, is not in the set.
    // No such day exists only when all seven days are set, because the empty set returned above.
    while (start <= 7 && !(contains(start) && !contains(start == 1 ? 7 : start - 1))) {
        ++start;
    }
    if (start > 7) {
        return shortDayName(1) + u'-' + shortDayName(7);
    }
    QStringList parts;
    int d = start;
    // `seen` counts the days visited, so the walk from `start` covers the week exactly once and
    // wraps over Sunday.
    for (int seen = 0; seen < 7;) {
        if (!contains(d)) {
            d = following(d);
            ++seen;
            continue;
        }
        int length = 0;
        int last = d;
        while (seen < 7 && contains(d)) {
            last = d;
            d = following(d);
            ++length;
            ++seen;
        }
        // The run's first day is counted back from its last, adding 7 when the run crossed Sunday.
        // For Fri-Mon, last is 1 and length is 4, so 1-4+1 is -2, and 1-4+8 gives 5 (Friday).
        const int first = last - length + 1 >= 1 ? last - length + 1 : last - length + 8;
        // Mon, Tue, Wed and Fri give "Mon-Wed, Fri", while Sat and Sun alone give "Sat, Sun".
        if (length >= 3) {
            parts << shortDayName(first) + u'-' + shortDayName(last);
        } else {
            for (int k = 0, day = first; k < length; ++k, day = following(day)) {
                parts << shortDayName(day);
            }
        }
    }
    return parts.join(u", "_s);
}

std::optional<Weekdays> Weekdays::parse(const QString& text, QString* refusal) {
    const auto refuse = [refusal](const QString& reason) -> std::optional<Weekdays> {
        // The reason is written only when the caller passed somewhere to keep it.
        if (refusal != nullptr) {
            *refusal = reason;
        }
        return std::nullopt;
    };
    // Whitespace-only text is refused like empty text.
    if (text.trimmed().isEmpty()) {
        return refuse(QCoreApplication::translate(
            "Weekdays",
            "The list of days is empty; give days such as mon-fri, mon,wed,fri or weekend."));
    }
    Weekdays days;
    for (const QString& item : text.split(u',')) {
        const std::optional<Weekdays> found = parseItem(item.trimmed());
        // An empty item, as in "mon,,tue" or a trailing comma, finds no day and refuses the whole
        // list.
        if (!found) {
            return refuse(
                QCoreApplication::translate(
                    "Weekdays",
                    R"("%1" is not a day of the week; use mon, tue, wed, thu, fri, sat, sun, )"
                    "a run such as mon-fri, weekdays or weekend.")
                    .arg(item.trimmed()));
        }
        // Items are united, so overlaps such as "mon,mon-wed" are harmless. Each accepted item
        // adds at least one day, so the result is never empty.
        days = fromBits(days.bits() | found->bits());
    }
    return days;
}

}  // namespace dorvane
