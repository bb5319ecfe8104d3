// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/quicktimer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;
// Alarms are kept up to the end of this year.
constexpr int kLastYear = 2100;
// Ten digits a field are more than any timer up to 2100 needs, and keep
// the sum far from overflowing.
constexpr int kMostDigits = 10;

QString text(const char* source) {
    return QCoreApplication::translate("QuickTimer", source);
}

}  // namespace

std::variant<qint64, QString> parseTimerDuration(const QString& duration) {
    // Compiled once; anchored, so the whole trimmed text must match, each unit at most once and in
    // the order h, m, s, with up to kMostDigits digits each.
    static const QRegularExpression kForm(QRegularExpression::anchoredPattern(
        u"(?:([0-9]{1,%1})h)?(?:([0-9]{1,%1})m)?(?:([0-9]{1,%1})s)?"_s.arg(kMostDigits)));
    const QString trimmed = duration.trimmed();
    // Caught before the pattern so a negative value gets its own sentence instead of the general
    // one.
    if (trimmed.startsWith(u'-')) {
        return text(QT_TRANSLATE_NOOP("QuickTimer",
                                      "A timer cannot run backwards: \"%1\" is negative."))
            .arg(duration);
    }
    const QRegularExpressionMatch match = kForm.match(trimmed);
    // Every group is optional, so the pattern also matches empty text; the isEmpty test sends
    // blank input to the not-a-duration sentence.
    if (trimmed.isEmpty() || !match.hasMatch()) {
        return text(QT_TRANSLATE_NOOP("QuickTimer",
                                      "\"%1\" is not a duration; give hours, minutes and seconds "
                                      "as in 25m, 1h30m, 90s or 2h."))
            .arg(duration);
    }
    // A group that did not match captures an empty string, which converts to 0. Trace: "1h30m"
    // gives 1 * 3600 + 30 * 60 + 0 = 5400.
    const auto field = [&match](int n) { return match.captured(n).toLongLong(); };
    // At most ten digits a field keeps the sum far inside qint64: the largest hour field times
    // 3600 is about 3.6e13.
    const qint64 seconds = field(1) * kSecondsPerHour + field(2) * kSecondsPerMinute + field(3);
    // A bus call carries the seconds as a 32-bit number.
    if (seconds > std::numeric_limits<qint32>::max()) {
        return text(QT_TRANSLATE_NOOP("QuickTimer",
                                      "\"%1\" is too long: a timer runs for at most 68 years, "
                                      "and Dorvane keeps alarms up to the year 2100."))
            .arg(duration);
    }
    // Reached by input such as "0s" or "0h0m", which the pattern accepts.
    if (seconds == 0) {
        return text(QT_TRANSLATE_NOOP("QuickTimer",
                                      "A timer must run for at least one second, not \"%1\"."))
            .arg(duration);
    }
    return seconds;
}

QString timerMessage(qint64 seconds) {
    // English has its singulars spelled out, since no catalogue is loaded
    // for it.
    const auto minutesText = [](int n) {
        return n == 1 ? QCoreApplication::translate("QuickTimer", "1 minute")
                      : QCoreApplication::translate("QuickTimer", "%n minutes", nullptr, n);
    };
    const auto secondsText = [](int n) {
        return n == 1 ? QCoreApplication::translate("QuickTimer", "1 second")
                      : QCoreApplication::translate("QuickTimer", "%n seconds", nullptr, n);
    };
    // The parser caps timers at the 32-bit maximum, so the minute count of such a timer fits an
    // int.
    const int minutes = static_cast<int>(seconds / kSecondsPerMinute);
    const int rest = static_cast<int>(seconds % kSecondsPerMinute);
    // Trace: 90 gives "Timer: 1 minute and 30 seconds"; 120 gives "Timer: 2 minutes"; 45 gives
    // "Timer: 45 seconds".
    if (minutes > 0 && rest > 0) {
        return QCoreApplication::translate("QuickTimer", "Timer: %1 and %2")
            .arg(minutesText(minutes), secondsText(rest));
    }
    return QCoreApplication::translate("QuickTimer", "Timer: %1")
        .arg(minutes > 0 ? minutesText(minutes) : secondsText(rest));
}

std::variant<AlarmRecord, QString> makeTimer(const TimerRequest& request, const LocalTime& now) {
    // Tested here as well, since the request's seconds may not have passed through
    // parseTimerDuration.
    if (request.seconds <= 0) {
        return text(QT_TRANSLATE_NOOP("QuickTimer", "A timer must run for at least one second."));
    }
    // Local time read back from the moment: the seconds pass on the real
    // clock whatever the zone's offset does meanwhile.
    const QDateTime start(QDate(now.year, now.month, now.day),
                          QTime(now.hour, now.minute, now.second));
    const qint64 lastSecond =
        QDateTime(QDate(kLastYear, 12, 31), QTime(23, 59, 59)).toSecsSinceEpoch();
    // Compared against the seconds left before the end of 2100, so start plus the request is never
    // formed when it would be too large.
    if (request.seconds > lastSecond - start.toSecsSinceEpoch()) {
        return text(QT_TRANSLATE_NOOP(
            "QuickTimer",
            "The timer would end after the year 2100, and Dorvane keeps alarms up "
            "to the year 2100."));
    }
    const QDateTime due = start.addSecs(request.seconds);
    AlarmRecord timer;
    // Fields read back from due, so the date carries: 3600 seconds from 23:30 gives 00:30 on the
    // next day.
    timer.trigger = {due.date().year(), due.date().month(),  due.date().day(),
                     due.time().hour(), due.time().minute(), due.time().second()};
    // A timer's shown time is its trigger time.
    timer.display = timer.trigger;
    const QString message = request.message.trimmed();
    // A blank or whitespace-only message is replaced by the generated "Timer: ..." text.
    timer.message = message.isEmpty() ? timerMessage(request.seconds) : message;
    timer.important = request.important;
    timer.sound = request.sound;
    return timer;
}

}  // namespace dorvane
