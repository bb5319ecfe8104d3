// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/dbusservice.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <algorithm>
#include <array>

#include "remote/dbusnames.h"
#include "remote/remotecontrol.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Every option's name and exact type is checked before any is read. The first unknown or mistyped
// one ends the call with a sentence naming it. Options left out take defaults: false, an empty
// string, full volume, no fade, and no days.
std::variant<NewAlarmRequest, QString> newAlarmRequest(const QString& time, const QString& message,
                                                       const QVariantMap& options) {
    NewAlarmRequest request;
    request.when = time;
    request.message = message;
    struct Known {
        QLatin1StringView name;
        QMetaType type;
        const char* typeName;
    };
    // The type names are only marked for translation here. The lookup happens when a refusal is
    // built, through the same context the markers use.
    const std::array<Known, 8> known{{
        {"important"_L1, QMetaType::fromType<bool>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a boolean (b)")},
        {"tweak"_L1, QMetaType::fromType<bool>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a boolean (b)")},
        {"ring"_L1, QMetaType::fromType<bool>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a boolean (b)")},
        {"repeat"_L1, QMetaType::fromType<QString>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a string (s)")},
        {"sound"_L1, QMetaType::fromType<QString>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a string (s)")},
        {"volume"_L1, QMetaType::fromType<int>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a 32-bit integer (i)")},
        {"fade"_L1, QMetaType::fromType<int>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a 32-bit integer (i)")},
        {"days"_L1, QMetaType::fromType<QString>(),
         QT_TRANSLATE_NOOP("dorvane::DBusService", "a string (s)")},
    }};
    // The context must match the QT_TRANSLATE_NOOP markers' context, or the catalogue finds
    // nothing.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("dorvane::DBusService", source);
    };
    for (auto it = options.begin(); it != options.end(); ++it) {
        // An exact, case-sensitive match: "Volume" is unknown.
        const auto* entry = std::ranges::find(known, it.key(), &Known::name);
        if (entry == known.end()) {
            return text(QT_TRANSLATE_NOOP(
                            "dorvane::DBusService",
                            "Unknown option \"%1\"; the options are important, tweak, ring, "
                            "repeat, sound, volume, fade and days."))
                .arg(it.key());
        }
        // The meta types must be equal, with no conversion. A volume sent as an unsigned integer
        // is refused with "...must be a 32-bit integer (i), not uint" instead of being converted.
        if (it.value().metaType() != entry->type) {
            return text(QT_TRANSLATE_NOOP("dorvane::DBusService",
                                          "The option \"%1\" must be %2, not %3."))
                .arg(it.key(), text(entry->typeName), QLatin1StringView(it.value().typeName()));
        }
    }
    // Every present option has passed its type check, so these conversions are exact. An absent
    // key gives an invalid QVariant, which reads as false or empty.
    request.important = options.value(u"important"_s).toBool();
    request.tweak = options.value(u"tweak"_s).toBool();
    request.repeat = options.value(u"repeat"_s).toString();
    request.sound.sound = options.value(u"sound"_s).toString();
    request.sound.ringUntilAnswered = options.value(u"ring"_s).toBool();
    // No volume given means kMaxVolumePercent; no fade given means 0 seconds.
    request.sound.volumePercent =
        options.value(u"volume"_s, AlarmSoundRequest::kMaxVolumePercent).toInt();
    request.sound.fadeSeconds = options.value(u"fade"_s, 0).toInt();
    // Days stay unset when absent. A given empty string is still passed on, so a later check sees
    // it.
    if (options.contains(u"days"_s)) {
        request.days = options.value(u"days"_s).toString();
    }
    return request;
}

std::variant<TimerRequest, QString> newTimerRequest(int seconds, const QString& message,
                                                    const QVariantMap& options) {
    // Checked before the shared checks, so this sentence comes first even when an unknown option
    // is also present.
    if (options.contains(u"repeat"_s) || options.contains(u"tweak"_s)) {
        return QCoreApplication::translate(
            "dorvane::DBusService",
            "A timer neither repeats nor takes the time-zone tweak; its options are important, "
            "ring, sound, volume and fade.");
    }
    // The alarm checks are reused with an empty time. From the result, only important and the
    // sound settings go into the timer.
    const auto alarm = newAlarmRequest({}, message, options);
    if (const auto* refusal = std::get_if<QString>(&alarm)) {
        return *refusal;
    }
    const auto& request = std::get<NewAlarmRequest>(alarm);
    return TimerRequest{.seconds = seconds,
                        .message = message,
                        .important = request.important,
                        .sound = request.sound};
}

// NOLINTBEGIN(readability-identifier-naming)

DBusService::DBusService(RemoteControl& control, QObject* parent)
    : QObject(parent), control_(control) {
    // Lets QtDBus marshal ListAlarms' return type as an array of dictionaries.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // Each alarmsChanged of the clock goes out as the bus signal.
    connect(&control.clock(), &AlarmClock::alarmsChanged, this, &DBusService::AlarmsChanged);
}

// The object is registered before the name is taken, so a caller that sees the name can already
// reach the path. An unconnected bus is reported with its last error.
QString DBusService::publish(QDBusConnection connection) {
    if (!connection.isConnected()) {
        return QCoreApplication::translate("dorvane::DBusService", "no session bus: %1")
            .arg(connection.lastError().message());
    }
    if (!connection.registerObject(
            kDBusPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        return QCoreApplication::translate("dorvane::DBusService", "the object path is taken");
    }
    // Queued name requests would make a second owner wait in line; the lock
    // already keeps a second copy from running, so only take a free name.
    const auto reply = connection.interface()->registerService(
        kDBusService, QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    // The reply is invalid on a bus error. Any result other than ServiceRegistered means the name
    // is owned, since queuing is refused. The object is unregistered so the connection is left as
    // it was found.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection.unregisterObject(kDBusPath);
        return QCoreApplication::translate("dorvane::DBusService", "the name %1 is taken")
            .arg(kDBusService);
    }
    return {};
}

// For a bus caller, a refusal is sent as an error: kDBusBusy when the request must wait for the
// user, else kDBusRefused. The returned text then goes unused. Called directly, it returns the
// text with no error, and the caller must look at reply.done itself.
QString DBusService::answer(const RequestReply& reply) {
    if (!reply.done && calledFromDBus()) {
        sendErrorReply(reply.busy ? kDBusBusy : kDBusRefused, reply.text);
    }
    return reply.text;
}

// The fixed-argument form: the sound settings and days take the request's defaults.
QString DBusService::AddAlarm(const QString& time, const QString& message, bool important,
                              const QString& repeat, bool tweak) {
    return answer(control_.add({.when = time,
                                .message = message,
                                .important = important,
                                .repeat = repeat,
                                .tweak = tweak}));
}

// Malformed options are InvalidArgs, kept apart from Refused and Busy, so a script can tell a bad
// call from a refused request.
QString DBusService::AddAlarmWithOptions(const QString& time, const QString& message,
                                         const QVariantMap& options) {
    const auto request = newAlarmRequest(time, message, options);
    if (const auto* refusal = std::get_if<QString>(&request)) {
        if (calledFromDBus()) {
            sendErrorReply(QDBusError::InvalidArgs, *refusal);
        }
        return *refusal;
    }
    return answer(control_.add(std::get<NewAlarmRequest>(request)));
}

// Each entry is converted with toMap; an entry that holds no map becomes an empty dictionary.
QList<QVariantMap> DBusService::ListAlarms() {
    QList<QVariantMap> alarms;
    for (const QVariant& alarm : control_.list()) {
        alarms.append(alarm.toMap());
    }
    return alarms;
}

QString DBusService::ListAlarmsJson() {
    return QString::fromUtf8(control_.listJson());
}

QString DBusService::DescribeAlarm(int number) {
    return answer(control_.describe(number));
}

QString DBusService::DeleteAlarm(int number) {
    return answer(control_.remove(number));
}

QString DBusService::DeferAlarm(int number, const QString& deferral) {
    return answer(control_.defer(number, deferral));
}

QString DBusService::SkipAlarm(int number) {
    return answer(control_.skip(number));
}

// No options: the timer takes the request's default importance and sound.
QString DBusService::AddTimer(int seconds, const QString& message) {
    return answer(control_.addTimer({.seconds = seconds, .message = message}));
}

QString DBusService::AddTimerWithOptions(int seconds, const QString& message,
                                         const QVariantMap& options) {
    const auto request = newTimerRequest(seconds, message, options);
    if (const auto* refusal = std::get_if<QString>(&request)) {
        if (calledFromDBus()) {
            sendErrorReply(QDBusError::InvalidArgs, *refusal);
        }
        return *refusal;
    }
    return answer(control_.addTimer(std::get<TimerRequest>(request)));
}

// this-> is needed because the parameter named answer hides the member function.
QString DBusService::AnswerReminder(const QString& answer) {
    return this->answer(control_.answerReminder(answer));
}

QString DBusService::OpenWindow(const QString& window) {
    return answer(control_.open(window));
}

QString DBusService::Quit() {
    return answer(control_.quit());
}

// NOLINTEND(readability-identifier-naming)

}  // namespace dorvane
