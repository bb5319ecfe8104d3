// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <span>
#include <vector>

#include "remote/alarmrequests.h"
#include "remote/busclient.h"
#include "remote/commandline.h"

namespace dorvane {

// What a command does with no copy running.
enum class Offline {
    Edit,     // carried out on the settings file under the lock
    Start,    // a copy is started and then asked
    Refused,  // only a running copy can do it
};

// One command a script can give: the running copy's method on the bus and
// the arguments the call carries, and what is done when no copy runs. The
// command line's call, its run on the settings file and the bus server's
// method names all come from this one table, so a new command is one row
// here (and its slot on DBusService, which the unit test holds to the row).
struct CommandEntry {
    Command command;
    QStringView method;  // on kDBusInterface
    std::vector<BusArgument> (*arguments)(const CommandLine& line);
    Offline offline;
    // Offline::Edit: the change on the settings file.
    RequestReply (*edit)(AlarmRequests& requests, const CommandLine& line);
    // The running copy's answer as the command line prints it; null: as it is.
    RequestReply (*answer)(const QString& text, const CommandLine& line);
};

// Every command that reaches the alarms, in --help's order.
std::span<const CommandEntry> commandTable();
// Its row; null for the commands the command line answers itself (--help,
// --version).
const CommandEntry* commandEntry(Command command);

}  // namespace dorvane
