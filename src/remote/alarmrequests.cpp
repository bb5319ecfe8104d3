// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/alarmrequests.h"

#include <QVariantMap>
#include <array>
#include <cstdio>

#include "alarm/alarmactions.h"
#include "alarm/alarmeditor.h"
#include "alarm/alarminfo.h"
#include "alarm/alarmstore.h"
#include "alarm/alarmtext.h"
#include "alarm/deferral.h"
#include "alarm/timezonetweak.h"
#include "alarm/traypicture.h"
#include "remote/commandline.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kListVersion = 1;

// "YYYY-MM-DD HH:MM", as the command line reads it. In bytes: the JSON
// list writes two of them for each of up to 999 alarms.
QByteArray isoTimeBytes(const AlarmTime& t) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d", t.year,
                                     t.month, t.day, t.hour, t.minute);
    return {text.data(), length};
}

QString isoTime(const AlarmTime& t) {
    return QString::fromLatin1(isoTimeBytes(t));
}

char hexDigit(char16_t value) {
    constexpr char16_t kTen = 10;
    return static_cast<char>(value < kTen ? u'0' + value : u'a' + value - kTen);
}

// A JSON string as QJsonDocument escapes it: the quote, the backslash and
// control characters escaped, the rest in UTF-8 but for a lone surrogate, which
// is escaped by its code. Runs of plain text are converted whole.
void appendJsonString(QByteArray& out, QStringView text) {
    out += '"';
    qsizetype plainFrom = 0;
    const auto appendPlain = [&](qsizetype upTo) {
        if (upTo > plainFrom) {
            out += text.sliced(plainFrom, upTo - plainFrom).toUtf8();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u != u'"' && u != u'\\' && !QChar::isSurrogate(u)) {
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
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
    appendPlain(text.size());
    out += '"';
}

// One "key": value line of an alarm's object, twelve spaces in.
void appendJsonKey(QByteArray& out, const char* key) {
    out += "            \"";
    out += key;
    out += "\": ";
}

void appendJsonField(QByteArray& out, const char* key, const QString& value) {
    appendJsonKey(out, key);
    appendJsonString(out, value);
    out += ",\n";
}

void appendJsonField(QByteArray& out, const char* key, const AlarmTime& t) {
    appendJsonKey(out, key);
    out += '"';
    out += isoTimeBytes(t);
    out += "\",\n";
}

void appendJsonField(QByteArray& out, const char* key, int value) {
    appendJsonKey(out, key);
    out += QByteArray::number(value);
    out += ",\n";
}

void appendJsonField(QByteArray& out, const char* key, bool value, bool last = false) {
    appendJsonKey(out, key);
    out += value ? "true" : "false";
    out += last ? "\n" : ",\n";
}

// Replies go to terminals and scripts: plain line feeds.
QString plainLines(QString text) {
    return text.replace(kCrLf, u"\n"_s);
}

QString checkRequest(const AlarmWorld& world, const NewAlarmRequest& request) {
    if (world.alarmCount() >= kMostAlarms) {
        return u"The alarm table is full ("_s + QString::number(kMostAlarms) +
               u" alarms); delete an alarm before setting another."_s;
    }
    if (request.message.size() > kEditorMessageLimit) {
        return u"An alarm message can be at most "_s + QString::number(kEditorMessageLimit) +
               u" characters long; this one has "_s + QString::number(request.message.size()) +
               u"."_s;
    }
    if (!repeatFromName(request.repeat.isEmpty() ? u"none"_s : request.repeat)) {
        return u"\""_s + request.repeat + u"\" is not a repeat."_s;
    }
    return {};
}

EditorFields editorFields(const TypedTime& time, const NewAlarmRequest& request) {
    const Repeat repeat = *repeatFromName(request.repeat.isEmpty() ? u"none"_s : request.repeat);
    return {.date = time.date,
            .hourText = QString::number(time.hour),
            .minuteText = QString::number(time.minute),
            .tweak = request.tweak,
            .important = request.important,
            .repeat = repeat != Repeat::None,
            .repeatOption = repeat == Repeat::None ? -1 : repeatCode(repeat) - 1,
            .message = request.message};
}

void rebuildVisibleList(AlarmWorld& world) {
    if (!world.views().listVisible()) {
        return;
    }
    if (world.alarmCount() > 0) {
        world.views().buildAlarmTree();
    } else {
        world.views().hideList();
    }
}

}  // namespace

QString missingAlarm(const AlarmWorld& world, int number) {
    if (number >= 1 && number <= world.alarmCount()) {
        return {};
    }
    if (world.alarmCount() == 0) {
        return u"There is no alarm "_s + QString::number(number) + u": no alarms are set."_s;
    }
    return u"There is no alarm "_s + QString::number(number) +
           u"; the alarms are numbered 1 to "_s + QString::number(world.alarmCount()) + u"."_s;
}

RequestReply addAlarm(AlarmWorld& world, const NewAlarmRequest& request) {
    if (const QString refusal = checkRequest(world, request); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const auto typed = parseTypedTime(request.when);
    if (const auto* refusal = std::get_if<QString>(&typed)) {
        return RequestReply::refusal(*refusal);
    }
    // The editor reads the tweak afresh each time it opens.
    readTimeZoneTweak(world);
    const EditorVerdict verdict =
        judgeAlarm(world, editorFields(std::get<TypedTime>(typed), request));
    if (!verdict.accepted()) {
        return RequestReply::refusal(verdict.fieldRefusal.isEmpty() ? verdict.refusal
                                                                    : verdict.fieldRefusal);
    }
    const int index = storeEditedAlarm(world, -1, verdict.alarm);
    if (!saveAlarms(world)) {
        // The save has shown why; the caller's alarm must not linger unsaved.
        world.table().remove(index);
        return RequestReply::refusal(u"The alarm was not set: the alarms could not be saved."_s);
    }
    refreshTrayIcon(world, false);
    rebuildVisibleList(world);
    const QString notice = alarmSetNotice(world, world.table().at(index));
    world.views().showNotice(notice);
    return RequestReply::success(plainLines(notice));
}

RequestReply describeAlarm(const AlarmWorld& world, int number) {
    if (const QString refusal = missingAlarm(world, number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    return RequestReply::success(
        plainLines(alarmInformationText(world.table().at(number), number)));
}

RequestReply removeAlarm(AlarmWorld& world, int number) {
    if (const QString refusal = missingAlarm(world, number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    // The deletion lifts the hold on reminders when it ends; an open editor
    // still needs it.
    const bool suspended = world.suspended();
    const int before = world.alarmCount();
    const bool saved = deleteAlarm(world, number, /*noConfirm=*/true);
    world.setSuspended(suspended);
    refreshTrayIcon(world, false);
    if (world.alarmCount() != before) {
        rebuildVisibleList(world);
    }
    if (!saved) {
        return RequestReply::refusal(u"Alarm "_s + QString::number(number) +
                                     u" was deleted, but the alarms could not be saved."_s);
    }
    return RequestReply::success(u"Alarm "_s + QString::number(number) + u" deleted."_s);
}

RequestReply deferAlarmBy(AlarmWorld& world, int number, const QString& deferral) {
    if (const QString refusal = missingAlarm(world, number); !refusal.isEmpty()) {
        return RequestReply::refusal(refusal);
    }
    const int which = deferralFromName(deferral);
    if (which < 0) {
        return RequestReply::refusal(u"\""_s + deferral + u"\" is not a deferral; use one of: "_s +
                                     deferralCodes().join(u", "_s) + u"."_s);
    }
    const DeferralCommand& command = kDeferralCommands.at(static_cast<size_t>(which));
    const AlarmRecord before = world.table().at(number);
    deferAlarm(world, number, command.minutes, command.days, /*notify=*/true);
    const AlarmRecord& after = world.table().at(number);
    if (after.trigger == before.trigger) {
        return RequestReply::refusal(u"Alarm "_s + QString::number(number) +
                                     u" could not be deferred."_s);
    }
    return RequestReply::success(plainLines(deferralNotice(world, after)));
}

QVariantList alarmFields(const AlarmWorld& world) {
    QVariantList alarms;
    alarms.reserve(world.alarmCount());
    for (int i = 1; i <= world.alarmCount(); ++i) {
        const AlarmRecord& a = world.table().at(i);
        alarms.append(QVariantMap{{u"number"_s, i},
                                  {u"id"_s, a.id},
                                  {u"time"_s, isoTime(a.trigger)},
                                  {u"display_time"_s, isoTime(a.display)},
                                  {u"message"_s, a.trimmedMessage()},
                                  {u"important"_s, a.important},
                                  {u"triggered"_s, a.triggered},
                                  {u"expired"_s, a.expired},
                                  {u"tweak"_s, a.tweak},
                                  {u"repeat"_s, repeatName(a.repeat)}});
    }
    return alarms;
}

// Written straight from the table: a thousand maps taken through Qt's JSON
// classes cost the running program about 25 ms a listing.
QByteArray alarmListJson(const AlarmWorld& world) {
    constexpr int kBytesPerAlarm = 400;
    QByteArray out;
    out.reserve(64 + qsizetype{kBytesPerAlarm} * world.alarmCount());
    out += "{\n    \"alarms\": [";
    for (int i = 1; i <= world.alarmCount(); ++i) {
        const AlarmRecord& a = world.table().at(i);
        out += i == 1 ? "\n        {\n" : ",\n        {\n";
        appendJsonField(out, "display_time", a.display);
        appendJsonField(out, "expired", a.expired);
        appendJsonField(out, "id", a.id);
        appendJsonField(out, "important", a.important);
        appendJsonField(out, "message", a.trimmedMessage());
        appendJsonField(out, "number", i);
        appendJsonField(out, "repeat", repeatName(a.repeat));
        appendJsonField(out, "time", a.trigger);
        appendJsonField(out, "triggered", a.triggered);
        appendJsonField(out, "tweak", a.tweak, /*last=*/true);
        out += "        }";
    }
    out += "\n    ],\n";
    out += "    \"version\": ";
    out += QByteArray::number(kListVersion);
    out += "\n}\n";
    return out;
}

QString alarmListText(const QVariantList& alarms) {
    if (alarms.isEmpty()) {
        return u"No alarms are set."_s;
    }
    QStringList lines;
    for (const QVariant& entry : alarms) {
        const QVariantMap a = entry.toMap();
        QStringList notes;
        if (a.value(u"important"_s).toBool()) {
            notes << u"important"_s;
        }
        if (const QString repeat = a.value(u"repeat"_s).toString(); repeat != u"none"_s) {
            notes << repeat;
        }
        QString message = a.value(u"message"_s).toString();
        message.replace(kCrLf, u" / "_s).replace(u'\n', u" / "_s);
        lines << QStringLiteral("%1  %2  %3%4")
                     .arg(a.value(u"number"_s).toInt(), 3)
                     .arg(a.value(u"display_time"_s).toString(),
                          notes.isEmpty() ? QString() : u"("_s + notes.join(u", "_s) + u")  "_s,
                          message);
    }
    return lines.join(u'\n');
}

}  // namespace dorvane
