// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/alarmrequests.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVariantMap>
#include <array>
#include <cstdio>

#include "alarm/alarmeditor.h"
#include "alarm/alarminfo.h"
#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "alarm/deferral.h"
#include "remote/commandline.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Written as the "version" field at the end of listJson's object.
constexpr int kListVersion = 1;

// "YYYY-MM-DD HH:MM", as the command line reads it. In bytes: the JSON
// list writes two of them for each of up to 999 alarms.
QByteArray isoTimeBytes(const AlarmTime& t) {
    std::array<char, 64> text{};
    // The returned length is used directly as the byte count of the result.
    const int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d", t.year,
                                     t.month, t.day, t.hour, t.minute);
    return {text.data(), length};
}

QString isoTime(const AlarmTime& t) {
    return QString::fromLatin1(isoTimeBytes(t));
}

// Lower-case hex digit: 11 gives 'b', 3 gives '3'.
char hexDigit(char16_t value) {
    constexpr char16_t kTen = 10;
    return static_cast<char>(value < kTen ? u'0' + value : u'a' + value - kTen);
}

// A JSON string as QJsonDocument escapes it: the quote, the backslash and
// control characters escaped, the rest in UTF-8 but for a lone surrogate, which
// is escaped by its code. Runs of plain text are converted whole.
void appendJsonString(QByteArray& out, QStringView text) {
    out += '"';
    // plainFrom marks the start of the run that has not yet been copied to out.
    qsizetype plainFrom = 0;
    const auto appendPlain = [&](qsizetype upTo) {
        if (upTo > plainFrom) {
            out += text.sliced(plainFrom, upTo - plainFrom).toUtf8();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Ordinary characters extend the plain run; surrogates still need the pairing check below.
        if (u >= 0x20 && u != u'"' && u != u'\\' && !QChar::isSurrogate(u)) {
            continue;
        }
        // A valid pair stays in the plain run and is converted to UTF-8 with it, so U+1F600 (D83D
        // DE00) becomes four UTF-8 bytes, not two escapes.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        // Copies the pending run before the escape, so the output keeps the text's order.
        appendPlain(i);
        plainFrom = i + 1;
        out += '\\';
        switch (u) {
            case u'"':
                out += '"';
                break;
            case u'\\':
                out += '\\';
                break;
            case u'\b':
                out += 'b';
                break;
            case u'\f':
                out += 'f';
                break;
            case u'\n':
                out += 'n';
                break;
            case u'\r':
                out += 'r';
                break;
            case u'\t':
                out += 't';
                break;
            default:
                out += 'u';
                for (const int shift : {12, 8, 4, 0}) {
                    out += hexDigit((u >> shift) & 0xf);
                }
        }
    }
    // Copies the run after the last escape, or the whole text when nothing needed escaping.
    appendPlain(text.size());
    out += '"';
}

// One "key":value of an alarm's object.
void appendJsonKey(QByteArray& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

// Each field ends with a comma; listJson writes volume by hand, without one, so that the object
// can close.
void appendJsonField(QByteArray& out, const char* key, const QString& value) {
    appendJsonKey(out, key);
    appendJsonString(out, value);
    out += ',';
}

// The time needs no escaping, since it holds only digits, '-', ' ' and ':'.
void appendJsonField(QByteArray& out, const char* key, const AlarmTime& t) {
    appendJsonKey(out, key);
    out += '"';
    out += isoTimeBytes(t);
    out += "\",";
}

void appendJsonField(QByteArray& out, const char* key, int value) {
    appendJsonKey(out, key);
    out += QByteArray::number(value);
    out += ',';
}

void appendJsonField(QByteArray& out, const char* key, const QStringList& values) {
    appendJsonKey(out, key);
    out += '[';
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, values.at(i));
    }
    out += "],";
}

// "mon" ... "sun" for a daily alarm that keeps to some days, else none.
QStringList dayNames(const AlarmRecord& a) {
    return a.keepsToDays() ? a.days.names() : QStringList();
}

void appendJsonField(QByteArray& out, const char* key, bool value) {
    appendJsonKey(out, key);
    out += value ? "true" : "false";
    out += ',';
}

// Replies go to terminals and scripts: plain line feeds.
QString plainLines(QString text) {
    // kCrLf pairs become single line feeds.
    return text.replace(kCrLf, u"\n"_s);
}

// The same limits as the editor's; a relative path would be read from
// whatever folder the running copy happens to be in.
QString checkSound(const AlarmSoundSettings& sound) {
    // QT_TRANSLATE_NOOP only marks the source text for extraction; the lookup happens at run time
    // through translate.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("dorvane::AlarmRequests", source);
    };
    if (!AlarmSoundSettings::volumeAllowed(sound.volumePercent)) {
        return text(QT_TRANSLATE_NOOP("dorvane::AlarmRequests",
                                      "The volume must be from 10 to 100 percent, not %1."))
            .arg(sound.volumePercent);
    }
    if (!AlarmSoundSettings::fadeAllowed(sound.fadeSeconds)) {
        return text(QT_TRANSLATE_NOOP("dorvane::AlarmRequests",
                                      "The fade-in must be from 0 to 120 seconds, not %1."))
            .arg(sound.fadeSeconds);
    }
    // A suffix of one to five letters or digits after a dot, as in "bell.ogg", makes a name look
    // like a file; "alarm-clock-elapsed" does not.
    static const QRegularExpression kExtension(u"\\.[A-Za-z0-9]{1,5}$"_s);
    const bool looksLikeFile =
        sound.sound.contains(u'/') || kExtension.match(sound.sound).hasMatch();
    // Refuses relative file names such as "bell.ogg" or "sounds/bell.ogg", and any name with
    // surrounding whitespace. Full paths and theme sound names pass.
    if ((looksLikeFile && !sound.sound.startsWith(u'/')) || sound.sound != sound.sound.trimmed()) {
        return text(QT_TRANSLATE_NOOP(
                        "dorvane::AlarmRequests",
                        "\"%1\" is neither a sound file's full path nor the name of a sound of the "
                        "desktop's sound theme."))
            .arg(sound.sound);
    }
    // An empty string means accepted; every caller tests for isEmpty.
    return {};
}

QString checkRequest(int alarmCount, const NewAlarmRequest& request) {
    // The table limit is checked first, so a full table refuses even a request that is malformed
    // in other ways.
    if (alarmCount >= kMostAlarms) {
        return QCoreApplication::translate(
                   "dorvane::AlarmRequests",
                   "The alarm table is full (%1 alarms); delete an alarm before setting another.")
            .arg(kMostAlarms);
    }
    if (request.message.size() > kEditorMessageLimit) {
        return QCoreApplication::translate(
                   "dorvane::AlarmRequests",
                   "An alarm message can be at most %1 characters long; this one has %2.")
            .arg(kEditorMessageLimit)
            .arg(request.message.size());
    }
    // An empty repeat stands for "none". repeatFromName gives an empty optional for an unknown
    // name.
    if (!repeatFromName(request.repeat.isEmpty() ? u"none"_s : request.repeat)) {
        return QCoreApplication::translate("dorvane::AlarmRequests", R"("%1" is not a repeat.)")
            .arg(request.repeat);
    }
    // Days must parse, and they may only go with an empty repeat or the daily one.
    if (request.days) {
        QString refusal;
        if (!Weekdays::parse(*request.days, &refusal)) {
            return refusal;
        }
        if (!request.repeat.isEmpty() && request.repeat != repeatName(Repeat::Daily)) {
            return daysWithOtherRepeat(request.repeat);
        }
    }
    // The sound check comes last, and its result (empty when accepted) is the function's result.
    return checkSound(request.sound);
}

// The repeat asked for: days of the week imply the daily one.
Repeat requestedRepeat(const NewAlarmRequest& request) {
    // Call only after checkRequest has accepted the request: the optional is dereferenced without
    // a test.
    if (request.repeat.isEmpty()) {
        return request.days ? Repeat::Daily : Repeat::None;
    }
    return *repeatFromName(request.repeat);
}

// "HH:MM" alone is the next such minute on screen: today, or tomorrow once
// today's has come.
TypedTime nextTimeOfDay(TypedTime time, const NewAlarmRequest& request, const TimeZoneTweak& tweak,
                        const LocalTime& now) {
    // Starts from today. When the trigger time that the tweak gives for today has been reached,
    // tomorrow is used: at 14:30, "09:00" means tomorrow and "15:00" means today.
    time.date = now.date();
    AlarmRecord today;
    today.display = {time.date.year(), time.date.month(), time.date.day(), time.hour, time.minute};
    today.tweak = request.tweak;
    if (timeReached(now, tweak.triggerTimeOf(today))) {
        time.date = time.date.addDays(1);
    }
    return time;
}

AlarmDraft draftOf(const TypedTime& time, const NewAlarmRequest& request) {
    return {.date = time.date,
            .hour = time.hour,
            .minute = time.minute,
            .tweak = request.tweak,
            .important = request.important,
            .repeat = requestedRepeat(request),
            .message = request.message,
            .sound = request.sound,
            .days = request.days ? *Weekdays::parse(*request.days) : Weekdays::everyDay()};
}

// What a change that could not be saved tells the caller: what did not
// happen, and the store's reason.
RequestReply notSaved(const QString& whatFailed, const ChangeOutcome& outcome) {
    return RequestReply::refusal(
        QCoreApplication::translate("dorvane::AlarmRequests",
                                    "%1: the alarms could not be saved (%2).")
            .arg(whatFailed, outcome.text()));
}

}  // namespace

// Returns an empty string when alarm number exists; alarms are numbered from 1 to count().
QString AlarmRequests::missingAlarm(int number) const {
    if (clock_.contains(number)) {
        return {};
    }
    if (clock_.count() == 0) {
        return QCoreApplication::translate("dorvane::AlarmRequests",
                                           "There is no alarm %1: no alarms are set.")
            .arg(number);
    }
    return QCoreApplication::translate("dorvane::AlarmRequests",
                                       "There is no alarm %1; the alarms are numbered 1 to %2.")
        .arg(number)
        .arg(clock_.count());
}

RequestReply AlarmRequests::add(const NewAlarmRequest& request) {
    // Checked against the current count before the time is parsed, so a full table is reported
    // first.
    if (const QString refusal = checkRequest(clock_.count(), request); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const auto typed = parseTypedTime(request.when);
    if (const auto* refusal = std::get_if<QString>(&typed)) {
        return RequestReply::refusal(*refusal);
    }
    // The editor reads the tweak afresh each time it opens.
    clock_.readTweak();
    TypedTime time = std::get<TypedTime>(typed);
    // A null date means only "HH:MM" was typed.
    if (time.date.isNull()) {
        time = nextTimeOfDay(time, request, clock_.tweak(), clock_.now());
    }
    // The editor's own verdict is the final check; a refusal about a particular field is preferred
    // over the general one.
    const EditorVerdict verdict = judgeAlarm(draftOf(time, request), clock_.tweak(), clock_.now());
    if (!verdict.accepted()) {
        return RequestReply::refusal(verdict.fieldRefusal.isEmpty() ? verdict.refusal
                                                                    : verdict.fieldRefusal);
    }
    const ChangeOutcome outcome = clock_.add(verdict.alarm);
    if (!outcome.isDone()) {
        return notSaved(
            QCoreApplication::translate("dorvane::AlarmRequests", "The alarm was not set"),
            outcome);
    }
    return RequestReply::success(plainLines(outcome.text()));
}

RequestReply AlarmRequests::describe(int number) const {
    if (const QString refusal = missingAlarm(number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    return RequestReply::success(plainLines(alarmInformationText(clock_.alarm(number), number)));
}

RequestReply AlarmRequests::remove(int number) {
    if (const QString refusal = missingAlarm(number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const ChangeOutcome outcome = clock_.remove(number);
    if (!outcome.isDone()) {
        return notSaved(
            QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 was not deleted")
                .arg(number),
            outcome);
    }
    return RequestReply::success(
        QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 deleted.").arg(number));
}

RequestReply AlarmRequests::defer(int number, const QString& deferral) {
    if (const QString refusal = missingAlarm(number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    // A negative value means an unknown name; otherwise it indexes kDeferralCommands.
    const int which = deferralFromName(deferral);
    if (which < 0) {
        return RequestReply::refusal(u"\""_s + deferral + u"\" is not a deferral; use one of: "_s +
                                     deferralCodes().join(u", "_s) + u"."_s);
    }
    const DeferralCommand& command = kDeferralCommands.at(static_cast<size_t>(which));
    const ChangeOutcome outcome = clock_.defer(number, command.minutes, command.days);
    // A failed save reports the store's reason; any other outcome that is not done gets a generic
    // refusal.
    if (outcome.result() == ChangeOutcome::Result::NotSaved) {
        return notSaved(
            QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 was not deferred")
                .arg(number),
            outcome);
    }
    if (!outcome.isDone()) {
        return RequestReply::refusal(
            QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 could not be deferred.")
                .arg(number));
    }
    return RequestReply::success(plainLines(outcome.text()));
}

RequestReply AlarmRequests::skip(int number) {
    if (const QString refusal = missingAlarm(number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const ChangeOutcome outcome = clock_.skipNextTime(number);
    if (outcome.result() == ChangeOutcome::Result::NotSaved) {
        return notSaved(
            QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 was not skipped")
                .arg(number),
            outcome);
    }
    if (!outcome.isDone()) {
        return RequestReply::refusal(
            QCoreApplication::translate("dorvane::AlarmRequests", "Alarm %1 was not skipped: %2")
                .arg(number)
                .arg(outcome.text()));
    }
    return RequestReply::success(plainLines(outcome.text()));
}

RequestReply AlarmRequests::addTimer(const TimerRequest& request) {
    // Only the message and sound are checked. Repeat stays empty and days stay unset, so those
    // checks pass, while the table limit still applies.
    NewAlarmRequest asAlarm;
    asAlarm.message = request.message;
    asAlarm.sound = request.sound;
    if (const QString refusal = checkRequest(clock_.count(), asAlarm); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const auto timer = makeTimer(request, clock_.now());
    if (const auto* refusal = std::get_if<QString>(&timer)) {
        return RequestReply::refusal(*refusal);
    }
    const ChangeOutcome outcome = clock_.add(std::get<AlarmRecord>(timer));
    if (!outcome.isDone()) {
        return notSaved(
            QCoreApplication::translate("dorvane::AlarmRequests", "The timer was not set"),
            outcome);
    }
    return RequestReply::success(plainLines(outcome.text()));
}

// The same keys and values that listJson writes, for callers that want maps instead of bytes.
QVariantList AlarmRequests::fields() const {
    QVariantList alarms;
    alarms.reserve(clock_.count());
    for (int i = 1; i <= clock_.count(); ++i) {
        const AlarmRecord& a = clock_.alarm(i);
        alarms.append(QVariantMap{{u"number"_s, i},
                                  {u"days"_s, dayNames(a)},
                                  {u"id"_s, a.id},
                                  {u"time"_s, isoTime(a.trigger)},
                                  {u"display_time"_s, isoTime(a.display)},
                                  {u"second"_s, a.trigger.second},
                                  {u"message"_s, a.trimmedMessage()},
                                  {u"important"_s, a.important},
                                  {u"triggered"_s, a.triggered},
                                  {u"expired"_s, a.expired},
                                  {u"tweak"_s, a.tweak},
                                  {u"repeat"_s, repeatName(a.repeat)},
                                  {u"sound"_s, a.sound.sound},
                                  {u"ring"_s, a.sound.ringUntilAnswered},
                                  {u"volume"_s, a.sound.volumePercent},
                                  {u"fade"_s, a.sound.fadeSeconds}});
    }
    return alarms;
}

// Written straight from the table: a thousand maps taken through Qt's JSON
// classes cost the running program about 25 ms a listing.
QByteArray AlarmRequests::listJson() const {
    // A rough size per alarm for the reservation; QByteArray grows past it if needed.
    constexpr int kBytesPerAlarm = 250;
    QByteArray out;
    out.reserve(64 + qsizetype{kBytesPerAlarm} * clock_.count());
    out += "{\"alarms\":[";
    for (int i = 1; i <= clock_.count(); ++i) {
        const AlarmRecord& a = clock_.alarm(i);
        // A comma goes before every object except the first.
        out += i == 1 ? "{" : ",{";
        // Keys are in alphabetical order, with volume last so it can close the object without the
        // trailing comma the other fields write.
        appendJsonField(out, "days", dayNames(a));
        appendJsonField(out, "display_time", a.display);
        appendJsonField(out, "expired", a.expired);
        appendJsonField(out, "fade", a.sound.fadeSeconds);
        appendJsonField(out, "id", a.id);
        appendJsonField(out, "important", a.important);
        appendJsonField(out, "message", a.trimmedMessage());
        appendJsonField(out, "number", i);
        appendJsonField(out, "repeat", repeatName(a.repeat));
        appendJsonField(out, "ring", a.sound.ringUntilAnswered);
        appendJsonField(out, "second", a.trigger.second);
        appendJsonField(out, "sound", a.sound.sound);
        appendJsonField(out, "time", a.trigger);
        appendJsonField(out, "triggered", a.triggered);
        appendJsonField(out, "tweak", a.tweak);
        appendJsonKey(out, "volume");
        out += QByteArray::number(a.sound.volumePercent);
        out += '}';
    }
    out += "],\"version\":";
    out += QByteArray::number(kListVersion);
    out += '}';
    return out;
}

// Expects maps shaped as fields() makes them.
QString alarmListText(const QVariantList& alarms) {
    if (alarms.isEmpty()) {
        return QCoreApplication::translate("dorvane::AlarmRequests", "No alarms are set.");
    }
    QStringList lines;
    for (const QVariant& entry : alarms) {
        const QVariantMap a = entry.toMap();
        QStringList notes;
        if (a.value(u"important"_s).toBool()) {
            notes << QCoreApplication::translate("dorvane::AlarmRequests", "important");
        }
        // Repeating alarms get a note, followed by the days when the alarm keeps to some.
        if (const QString repeat = a.value(u"repeat"_s).toString(); repeat != u"none"_s) {
            const QStringList days = a.value(u"days"_s).toStringList();
            const std::optional<Weekdays> kept =
                days.isEmpty() ? std::nullopt : Weekdays::parse(days.join(u','));
            notes << (kept ? repeat + u", "_s + kept->shortText() : repeat);
        }
        QString message = a.value(u"message"_s).toString();
        // Line breaks become " / " so that each alarm takes one line. CRLF is replaced first, so a
        // pair gives one separator, not two.
        message.replace(kCrLf, u" / "_s).replace(u'\n', u" / "_s);
        QString time = a.value(u"display_time"_s).toString();
        if (const int second = a.value(u"second"_s).toInt(); second != 0) {
            time += u':' + twoDigits(second);  // a timer rings at its second
        }
        // The number is right-aligned in three columns, then the time, the notes in parentheses
        // (when any), and the message, each separated by two spaces.
        lines << QStringLiteral("%1  %2  %3%4")
                     .arg(a.value(u"number"_s).toInt(), 3)
                     .arg(time,
                          notes.isEmpty() ? QString() : u"("_s + notes.join(u", "_s) + u")  "_s,
                          message);
    }
    return lines.join(u'\n');
}

}  // namespace dorvane
