// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>
#include <variant>
#include <vector>

struct DBusConnection;

namespace dorvane {

// One value of a method call: a string, a 32-bit number or a truth value.
using BusValue = std::variant<QString, int, bool>;
// Named values, sent as a dictionary of variants (a{sv}).
struct BusOptions {
    std::vector<std::pair<QString, BusValue>> entries;
};
// One argument of a method call: a value or a dictionary of them.
using BusArgument = std::variant<QString, int, bool, BusOptions>;

// What came back: the reply's first string, or the error's name and text
// (the call's own failure, such as no bus or no answer in time, included).
struct BusAnswer {
    bool failed = false;
    QString errorName;
    QString text;
};

// Blocking method calls on the session bus through libdbus alone. A command
// line makes one call and exits; Qt's bus thread and event machinery cost it
// several times what the call itself does.
class BusClient {
public:
    BusClient();
    ~BusClient();
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    bool connected() const { return connection_ != nullptr; }
    BusAnswer call(const QString& service, const QString& path, const QString& interface,
                   const QString& method, const std::vector<BusArgument>& arguments, int timeoutMs);

private:
    DBusConnection* connection_ = nullptr;
};

}  // namespace dorvane
