// SPDX-License-Identifier: GPL-3.0-or-later
// The table of commands against the bus server it names: a row whose method
// or arguments the server does not have would fail every call of it.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaType>

#include "remote/commands.h"
#include "remote/dbusservice.h"

namespace dorvane {
namespace {

QMetaMethod slotNamed(QStringView name) {
    const QMetaObject& service = DBusService::staticMetaObject;
    for (int i = service.methodOffset(); i < service.methodCount(); ++i) {
        const QMetaMethod method = service.method(i);
        if (method.methodType() == QMetaMethod::Slot &&
            QString::fromLatin1(method.name()) == name) {
            return method;
        }
    }
    return {};
}

int typeOf(const BusArgument& argument) {
    return std::visit(
        [](const auto& value) { return QMetaType::fromType<std::decay_t<decltype(value)>>().id(); },
        argument);
}

TEST(RemoteCommands, EveryCommandHasOneRowAndItsSlotTakesTheCallsArguments) {
    for (int c = static_cast<int>(Command::None); c <= static_cast<int>(Command::Quit); ++c) {
        const auto command = static_cast<Command>(c);
        const bool answeredHere =
            command == Command::None || command == Command::Help || command == Command::Version;
        EXPECT_EQ(commandEntry(command) == nullptr, answeredHere) << c;
    }
    for (const CommandEntry& row : commandTable()) {
        SCOPED_TRACE(row.method.toString().toStdString());
        EXPECT_EQ(commandEntry(row.command), &row);
        EXPECT_EQ(row.offline == Offline::Edit, row.edit != nullptr);
        const QMetaMethod slot = slotNamed(row.method);
        ASSERT_TRUE(slot.isValid());
        EXPECT_EQ(slot.returnType(), QMetaType::QString);
        const std::vector<BusArgument> arguments = row.arguments(CommandLine{});
        ASSERT_EQ(slot.parameterCount(), static_cast<int>(arguments.size()));
        for (int i = 0; i < slot.parameterCount(); ++i) {
            EXPECT_EQ(slot.parameterType(i), typeOf(arguments[static_cast<size_t>(i)])) << i;
        }
    }
}

}  // namespace
}  // namespace dorvane
