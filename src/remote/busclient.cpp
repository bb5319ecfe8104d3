// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/busclient.h"

#include <dbus/dbus.h>

#include <QByteArray>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Frees libdbus's error however the function it was passed to returns.
class BusError {
public:
    BusError() { dbus_error_init(&error_); }
    ~BusError() { dbus_error_free(&error_); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;

    DBusError* get() { return &error_; }
    BusAnswer answer() const {
        return {.failed = true,
                .errorName = QString::fromUtf8(error_.name),
                .text = QString::fromUtf8(error_.message)};
    }

private:
    DBusError error_{};
};

bool append(DBusMessageIter& iter, const BusArgument& argument) {
    return std::visit(
        [&iter](const auto& value) -> bool {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, QString>) {
                // Valid UTF-8 whatever the text holds: libdbus refuses anything else.
                const QByteArray text = value.toUtf8();
                const char* data = text.constData();
                return dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &data) != 0;
            } else if constexpr (std::is_same_v<Value, int>) {
                const dbus_int32_t number = value;
                return dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &number) != 0;
            } else {
                const dbus_bool_t truth = value ? 1 : 0;
                return dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &truth) != 0;
            }
        },
        argument);
}

BusAnswer failure(const QString& name, const QString& text) {
    return {.failed = true, .errorName = name, .text = text};
}

}  // namespace

BusClient::BusClient() {
    BusError error;
    connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, error.get());
    if (connection_ != nullptr) {
        // libdbus would end the whole process if the bus went away.
        dbus_connection_set_exit_on_disconnect(connection_, 0);
    }
}

BusClient::~BusClient() {
    if (connection_ != nullptr) {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
}

BusAnswer BusClient::call(const QString& service, const QString& path, const QString& interface,
                          const QString& method, const std::vector<BusArgument>& arguments,
                          int timeoutMs) {
    if (connection_ == nullptr) {
        return failure(u"org.freedesktop.DBus.Error.Disconnected"_s, u"No session bus."_s);
    }
    DBusMessage* message =
        dbus_message_new_method_call(service.toUtf8().constData(), path.toUtf8().constData(),
                                     interface.toUtf8().constData(), method.toUtf8().constData());
    if (message == nullptr) {
        return failure(u"org.freedesktop.DBus.Error.NoMemory"_s, u"Out of memory."_s);
    }
    DBusMessageIter iter;
    dbus_message_iter_init_append(message, &iter);
    for (const BusArgument& argument : arguments) {
        if (!append(iter, argument)) {
            dbus_message_unref(message);
            return failure(u"org.freedesktop.DBus.Error.NoMemory"_s, u"Out of memory."_s);
        }
    }
    BusError error;
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection_, message, timeoutMs, error.get());
    dbus_message_unref(message);
    if (reply == nullptr) {
        return error.answer();
    }
    BusAnswer answer;
    DBusMessageIter replied;
    if (dbus_message_iter_init(reply, &replied) != 0 &&
        dbus_message_iter_get_arg_type(&replied) == DBUS_TYPE_STRING) {
        const char* text = nullptr;
        dbus_message_iter_get_basic(&replied, &text);
        answer.text = QString::fromUtf8(text);
    }
    dbus_message_unref(reply);
    return answer;
}

}  // namespace dorvane
