// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <variant>

#include "remote/alarmrequests.h"

namespace dorvane {

class RemoteControl;

// AddTimerWithOptions' arguments as a request, or why they cannot be one: the
// options of AddAlarmWithOptions that a timer has (important, ring, sound,
// volume, fade).
std::variant<TimerRequest, QString> newTimerRequest(int seconds, const QString& message,
                                                    const QVariantMap& options);

// AddAlarmWithOptions' arguments as a request, or why they cannot be one.
std::variant<NewAlarmRequest, QString> newAlarmRequest(const QString& time, const QString& message,
                                                       const QVariantMap& options);

// The running program's interface on the session bus. D-Bus method names
// are PascalCase by the bus's convention, and QtDBus exports slot names as
// they are written.
// NOLINTBEGIN(readability-identifier-naming)
class DBusService final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.dorvane.Dorvane.Alarms")
public:
    DBusService(RemoteControl& control, QObject* parent = nullptr);

    // Exports the interface and takes the well-known name; empty when done,
    // else why not.
    QString publish(QDBusConnection connection);

public slots:
    QString AddAlarm(const QString& time, const QString& message, bool important,
                     const QString& repeat, bool tweak);
    // AddAlarm with its options by name: important, tweak, ring (booleans),
    // repeat, sound (strings), volume, fade (32-bit integers); any left out
    // takes its default. An unknown name or a value of another type is an
    // error of the call.
    QString AddAlarmWithOptions(const QString& time, const QString& message,
                                const QVariantMap& options);
    QList<QVariantMap> ListAlarms();
    // The same as --list --json prints it: one string is far cheaper to send
    // and read than a thousand dictionaries.
    QString ListAlarmsJson();
    QString DescribeAlarm(int number);
    QString DeleteAlarm(int number);
    QString DeferAlarm(int number, const QString& deferral);
    QString SkipAlarm(int number);
    // A timer that rings seconds from now, at its second; an empty message
    // gives "Timer: 25 minutes".
    QString AddTimer(int seconds, const QString& message);
    // AddTimer with AddAlarmWithOptions' options but repeat and tweak.
    QString AddTimerWithOptions(int seconds, const QString& message, const QVariantMap& options);
    QString AnswerReminder(const QString& answer);
    QString OpenWindow(const QString& window);
    QString Quit();

signals:
    // Once per change of the alarms, so an applet can watch instead of poll.
    void AlarmsChanged();

private:
    // The reply's text; a refusal goes back as a D-Bus error instead.
    QString answer(const RequestReply& reply);

    RemoteControl& control_;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace dorvane
