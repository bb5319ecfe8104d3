// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarminfo.h"

#include <QCoreApplication>
#include <array>

#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// "9:05 on 2009/07/26": the hour plain, everything else zero-padded.
QString timeAndDate(const AlarmTime& t) {
    return QCoreApplication::translate("AlarmInfo", "%1 on %2")
        .arg(QString::number(t.hour) + u':' + twoDigits(t.minute),
             slashedDate(t.year, t.month, t.day));
}

QString repeatSentence(Repeat repeat) {
    // The sentences are indexed by repeat code minus one, Hourly (1) at position 0 up to Yearly
    // (7) at position 6, so their order must follow the enum's codes; QT_TRANSLATE_NOOP only marks
    // them for extraction, and the lookup below translates them in the same context.
    static constexpr std::array<const char*, 7> kSentences = {
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats hourly."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats daily."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats weekly."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats fortnightly."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats monthly."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats quarterly."),
        QT_TRANSLATE_NOOP("AlarmInfo", "This alarm repeats yearly.")};
    // None is answered first because code 0 has no sentence; 0 - 1 would turn into a huge size_t
    // and at() would throw.
    if (repeat == Repeat::None) {
        return QCoreApplication::translate("AlarmInfo", "This alarm does not repeat.");
    }
    // None has already returned, so a known repeat here has a code from 1 to 7.
    if (isKnownRepeat(repeat)) {
        return QCoreApplication::translate(
            "AlarmInfo", kSentences.at(static_cast<size_t>(repeatCode(repeat) - 1)));
    }
    // A code from a damaged file that lies outside 0 to 7 is shown by its number, so code 9 reads
    // "This alarm repeats <invalid - 9>".
    return QCoreApplication::translate("AlarmInfo", "This alarm repeats <invalid - %1>")
        .arg(repeatCode(repeat));
}

}  // namespace

QString alarmInformationText(const AlarmRecord& r, int index) {
    // Two CR LF pairs leave a blank line between the report's sections.
    const QString paragraph = kCrLf + kCrLf;
    // The heading carries both the index passed in and the record's own id field.
    QString text = QCoreApplication::translate("AlarmInfo", "Information on alarm %1 (ID #%2):")
                       .arg(index)
                       .arg(r.id) +
                   paragraph;
    text += QCoreApplication::translate("AlarmInfo", "This alarm is set to trigger at ") + kCrLf +
            u'\t' + timeAndDate(r.trigger) + paragraph;
    if (r.expired) {
        text += QCoreApplication::translate("AlarmInfo", "THIS ALARM HAS EXPIRED!") + paragraph;
    }
    // The trigger time is always given; the on-screen time is added only when the tweak flag is
    // set.
    if (r.tweak) {
        text += QCoreApplication::translate(
                    "AlarmInfo", "This alarm has timezone tweak set, so the on-screen time is: ") +
                kCrLf + u'\t' + timeAndDate(r.display) + paragraph;
    }
    if (r.important) {
        text += QCoreApplication::translate("AlarmInfo", "This alarm is 'important'.") + paragraph;
    }
    // A daily alarm that leaves days out reads "This alarm repeats daily, Mon-Fri."; every other
    // alarm gets its repeat sentence.
    text += r.keepsToDays() ? QCoreApplication::translate("AlarmInfo", "This alarm repeats %1.")
                                  .arg(dailyDaysText(r))
                            : repeatSentence(r.repeat);
    // The trimmed message ends the text, with no line break after it.
    text += paragraph + QCoreApplication::translate("AlarmInfo", "The alarm message is:") + kCrLf +
            r.trimmedMessage();
    return text;
}

QString alarmInformationTitle(bool remindersHeld) {
    // A debugging title, its flag as the settings spell it: not translated.
    return u"Dorvane debug [suspend="_s + (remindersHeld ? u"True"_s : u"False"_s) + u']';
}

}  // namespace dorvane
