// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/dbusservice.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>

#include "remote/dbusnames.h"
#include "remote/remotecontrol.h"

namespace dorvane {

// NOLINTBEGIN(readability-identifier-naming)

DBusService::DBusService(RemoteControl& control, QObject* parent)
    : QObject(parent), control_(control) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
    connect(&control.clock(), &AlarmClock::alarmsChanged, this, &DBusService::AlarmsChanged);
}

QString DBusService::publish(QDBusConnection connection) {
    if (!connection.isConnected()) {
        return QStringLiteral("no session bus: ") + connection.lastError().message();
    }
    if (!connection.registerObject(
            kDBusPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        return QStringLiteral("the object path is taken");
    }
    // Queued name requests would make a second owner wait in line; the lock
    // already keeps a second copy from running, so only take a free name.
    const auto reply = connection.interface()->registerService(
        kDBusService, QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection.unregisterObject(kDBusPath);
        return QStringLiteral("the name %1 is taken").arg(kDBusService);
    }
    return {};
}

QString DBusService::answer(const RequestReply& reply) {
    if (!reply.done && calledFromDBus()) {
        sendErrorReply(reply.busy ? kDBusBusy : kDBusRefused, reply.text);
    }
    return reply.text;
}

QString DBusService::AddAlarm(const QString& time, const QString& message, bool important,
                              const QString& repeat, bool tweak) {
    return answer(control_.add({.when = time,
                                .message = message,
                                .important = important,
                                .repeat = repeat,
                                .tweak = tweak}));
}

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
