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
    // Setting the error up here means the destructor can free it whether or not any libdbus call
    // ever filled it in.
    BusError() { dbus_error_init(&error_); }
    ~BusError() { dbus_error_free(&error_); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;

    DBusError* get() { return &error_; }
    // Meaningful only after a libdbus call has failed and left its error name and message here; it
    // turns them into a failed answer.
    BusAnswer answer() const {
        return {.failed = true,
                .errorName = QString::fromUtf8(error_.name),
                .text = QString::fromUtf8(error_.message)};
    }

private:
    DBusError error_{};
};

// The string is converted to UTF-8 first because libdbus refuses anything that is not valid UTF-8.
bool appendString(DBusMessageIter& iter, const QString& value) {
    // Valid UTF-8 whatever the text holds: libdbus refuses anything else.
    const QByteArray text = value.toUtf8();
    const char* data = text.constData();
    // For strings, libdbus takes the address of the char pointer rather than the pointer itself,
    // so the pointer is held in a named variable.
    return dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &data) != 0;
}

// An int goes on the bus as a 32-bit signed number and a bool as a D-Bus boolean of 1 or 0. The
// returned value is false when libdbus could not append.
bool appendValue(DBusMessageIter& iter, const BusValue& value) {
    return std::visit(
        [&iter](const auto& v) -> bool {
            using Value = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<Value, QString>) {
                return appendString(iter, v);
            } else if constexpr (std::is_same_v<Value, int>) {
                const dbus_int32_t number = v;
                return dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &number) != 0;
            } else {
                const dbus_bool_t truth = v ? 1 : 0;
                return dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &truth) != 0;
            }
        },
        value);
}

// This must pick the same type appendValue writes. The variant container is opened with this
// signature before its value goes in, and libdbus refuses a value that does not match it.
const char* signatureOf(const BusValue& value) {
    return std::holds_alternative<QString>(value) ? DBUS_TYPE_STRING_AS_STRING
           : std::holds_alternative<int>(value)   ? DBUS_TYPE_INT32_AS_STRING
                                                  : DBUS_TYPE_BOOLEAN_AS_STRING;
}

// a{sv}: every entry a name and its value wrapped in a variant. A failed
// container is abandoned, so the message is never left half open.
bool appendOptions(DBusMessageIter& iter, const BusOptions& options) {
    DBusMessageIter dict;
    if (dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &dict) == 0) {
        return false;
    }
    for (const auto& [name, value] : options.entries) {
        DBusMessageIter entry;
        DBusMessageIter variant;
        if (dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) == 0) {
            dbus_message_iter_abandon_container(&iter, &dict);
            return false;
        }
        // Because of the short-circuit, the variant is opened only once the entry's name has been
        // appended.
        const bool ok = appendString(entry, name) &&
                        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT,
                                                         signatureOf(value), &variant) != 0;
        // The inner containers are closed before the outer ones: the variant first, then the
        // entry. Any failure abandons the whole dictionary.
        if (!ok || !appendValue(variant, value) ||
            dbus_message_iter_close_container(&entry, &variant) == 0 ||
            dbus_message_iter_close_container(&dict, &entry) == 0) {
            dbus_message_iter_abandon_container(&iter, &dict);
            return false;
        }
    }
    // With no entries this closes an empty a{sv} array, which is still a valid argument.
    return dbus_message_iter_close_container(&iter, &dict) != 0;
}

bool append(DBusMessageIter& iter, const BusArgument& argument) {
    // Options are handled before the visit because appendValue accepts only BusValue, which cannot
    // hold a dictionary.
    if (const auto* options = std::get_if<BusOptions>(&argument)) {
        return appendOptions(iter, *options);
    }
    return std::visit(
        [&iter](const auto& value) -> bool {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, BusOptions>) {
                return false;  // handled above
            } else {
                return appendValue(iter, BusValue(value));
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
    // A private connection belongs to this object alone, so the destructor may close it. When it
    // fails, connection_ stays null and call reports that there is no session bus.
    connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, error.get());
    if (connection_ != nullptr) {
        // libdbus would end the whole process if the bus went away.
        dbus_connection_set_exit_on_disconnect(connection_, 0);
    }
}

BusClient::~BusClient() {
    if (connection_ != nullptr) {
        // A private connection has to be closed before its last reference is dropped.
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
    // The temporary UTF-8 arrays last until the end of this full expression, so their data
    // pointers stay valid throughout the call.
    DBusMessage* message =
        dbus_message_new_method_call(service.toUtf8().constData(), path.toUtf8().constData(),
                                     interface.toUtf8().constData(), method.toUtf8().constData());
    if (message == nullptr) {
        return failure(u"org.freedesktop.DBus.Error.NoMemory"_s, u"Out of memory."_s);
    }
    DBusMessageIter iter;
    dbus_message_iter_init_append(message, &iter);
    for (const BusArgument& argument : arguments) {
        // Any failure to append frees the message and is reported as running out of memory,
        // whatever its actual cause.
        if (!append(iter, argument)) {
            dbus_message_unref(message);
            return failure(u"org.freedesktop.DBus.Error.NoMemory"_s, u"Out of memory."_s);
        }
    }
    BusError error;
    // This blocks for up to timeoutMs. A timeout, an error reply or a lost bus all give a null
    // reply, with the reason left in error.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection_, message, timeoutMs, error.get());
    // The message is freed on both paths; the reply is a separate object and is freed further
    // down.
    dbus_message_unref(message);
    if (reply == nullptr) {
        return error.answer();
    }
    // On success, failed stays false. The text is filled only when the reply's first argument is a
    // string; any other reply gives an empty text.
    BusAnswer answer;
    DBusMessageIter replied;
    if (dbus_message_iter_init(reply, &replied) != 0 &&
        dbus_message_iter_get_arg_type(&replied) == DBUS_TYPE_STRING) {
        const char* text = nullptr;
        // The pointer refers into the reply, so it is copied into a QString before the reply is
        // freed.
        dbus_message_iter_get_basic(&replied, &text);
        answer.text = QString::fromUtf8(text);
    }
    dbus_message_unref(reply);
    return answer;
}

}  // namespace dorvane
