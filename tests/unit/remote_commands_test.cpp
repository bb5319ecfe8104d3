// SPDX-License-Identifier: GPL-3.0-or-later
// The table of commands against the bus server it names: a row whose method
// or arguments the server does not have would fail every call of it.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaType>

#include "remote/commands.h"
#include "remote/dbusservice.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// Scans only DBusService's own methods (from methodOffset, skipping inherited ones) and returns
// the first slot with this name. It returns an invalid QMetaMethod when there is none, which the
// caller asserts against.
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

// Maps the variant's current alternative to the QMetaType id that the matching slot parameter must
// have, so the two can be compared directly.
int typeOf(const BusArgument& argument) {
    return std::visit(
        [](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            // A dictionary of variants reaches the slot as a QVariantMap.
            if constexpr (std::is_same_v<Value, BusOptions>) {
                return QMetaType::fromType<QVariantMap>().id();
            } else {
                return QMetaType::fromType<Value>().id();
            }
        },
        argument);
}

TEST(RemoteCommands, EveryCommandHasOneRowAndItsSlotTakesTheCallsArguments) {
    // Walks every enum value from None to Quit as integers. Only None, Help and Version may lack a
    // row; every other command must have one.
    for (int c = static_cast<int>(Command::None); c <= static_cast<int>(Command::Quit); ++c) {
        const auto command = static_cast<Command>(c);
        const bool answeredHere =
            command == Command::None || command == Command::Help || command == Command::Version;
        EXPECT_EQ(commandEntry(command) == nullptr, answeredHere) << c;
    }
    for (const CommandEntry& row : commandTable()) {
        SCOPED_TRACE(row.method.toString().toStdString());
        // commandEntry must return this very row. If two rows named the same command, the second
        // would fail here.
        EXPECT_EQ(commandEntry(row.command), &row);
        // A row has an edit function exactly when its offline mode is Offline::Edit.
        EXPECT_EQ(row.offline == Offline::Edit, row.edit != nullptr);
        const QMetaMethod slot = slotNamed(row.method);
        ASSERT_TRUE(slot.isValid());
        EXPECT_EQ(slot.returnType(), QMetaType::QString);
        // The arguments come from a default CommandLine; only their number and types are checked
        // against the slot, not their values.
        const std::vector<BusArgument> arguments = row.arguments(CommandLine{});
        ASSERT_EQ(slot.parameterCount(), static_cast<int>(arguments.size()));
        for (int i = 0; i < slot.parameterCount(); ++i) {
            EXPECT_EQ(slot.parameterType(i), typeOf(arguments[static_cast<size_t>(i)])) << i;
        }
    }
}

// The bus's options by name: each of its own type; an unknown name or
// another type is refused, whatever else the call holds.
TEST(AddAlarmWithOptions, ReadsEachOptionByNameAndType) {
    // The time and message are fixed so only the options vary. The result is either the request or
    // the refusal text.
    const auto requestOf = [](const QVariantMap& options) {
        return newAlarmRequest(u"2027-01-05 09:30"_s, u"Wake"_s, options);
    };
    const auto none = requestOf({});
    ASSERT_TRUE(std::holds_alternative<NewAlarmRequest>(none));
    EXPECT_TRUE(std::get<NewAlarmRequest>(none).sound.isPlainBeep());
    EXPECT_FALSE(std::get<NewAlarmRequest>(none).important);

    // Every accepted option with its proper type: ring maps to ringUntilAnswered, volume to
    // volumePercent and fade to fadeSeconds.
    const auto all = requestOf({{u"important"_s, true},
                                {u"tweak"_s, true},
                                {u"ring"_s, true},
                                {u"repeat"_s, u"daily"_s},
                                {u"sound"_s, u"bell"_s},
                                {u"volume"_s, 40},
                                {u"fade"_s, 5}});
    ASSERT_TRUE(std::holds_alternative<NewAlarmRequest>(all));
    const NewAlarmRequest& r = std::get<NewAlarmRequest>(all);
    EXPECT_EQ(r.when, u"2027-01-05 09:30"_s);
    EXPECT_TRUE(r.important && r.tweak);
    EXPECT_EQ(r.repeat, u"daily"_s);
    EXPECT_EQ(
        r.sound,
        (AlarmSoundSettings{
            .sound = u"bell"_s, .ringUntilAnswered = true, .volumePercent = 40, .fadeSeconds = 5}));

    // Types are matched exactly: a numeric string, a 64-bit integer or an int given for a boolean
    // are all refused. In the last case a valid volume does not save the call from a bad sound.
    const std::pair<QVariantMap, QString> refused[] = {
        {{{u"loud"_s, true}},
         u"Unknown option \"loud\"; the options are important, tweak, ring, repeat, sound, "
         u"volume, fade and days."_s},
        {{{u"volume"_s, u"50"_s}},
         u"The option \"volume\" must be a 32-bit integer (i), not QString."_s},
        {{{u"ring"_s, 1}}, u"The option \"ring\" must be a boolean (b), not int."_s},
        {{{u"fade"_s, qint64{3}}},
         u"The option \"fade\" must be a 32-bit integer (i), not qlonglong."_s},
        {{{u"sound"_s, true}, {u"volume"_s, 50}},
         u"The option \"sound\" must be a string (s), not bool."_s},
    };
    for (const auto& [options, refusal] : refused) {
        const auto request = requestOf(options);
        ASSERT_TRUE(std::holds_alternative<QString>(request));
        EXPECT_EQ(std::get<QString>(request), refusal);
    }
}

// A timer takes the alarm's options but the two it has not.
TEST(AddTimerWithOptions, TakesTheSharedOptionsAndRefusesRepeatAndTweak) {
    // A timer keeps its seconds and message as given and takes important, sound and volume like an
    // alarm.
    const auto taken = newTimerRequest(
        90, u"Tea"_s, {{u"important"_s, true}, {u"sound"_s, u"bell"_s}, {u"volume"_s, 40}});
    ASSERT_TRUE(std::holds_alternative<TimerRequest>(taken));
    const TimerRequest& timer = std::get<TimerRequest>(taken);
    EXPECT_EQ(timer.seconds, 90);
    EXPECT_EQ(timer.message, u"Tea"_s);
    EXPECT_TRUE(timer.important);
    EXPECT_EQ(timer.sound.sound, u"bell"_s);
    EXPECT_EQ(timer.sound.volumePercent, 40);
    // repeat and tweak are refused whatever value they carry.
    for (const QString& name : {u"repeat"_s, u"tweak"_s}) {
        const auto refused = newTimerRequest(
            90, {}, {{name, name == u"tweak"_s ? QVariant(false) : QVariant(u"none"_s)}});
        ASSERT_TRUE(std::holds_alternative<QString>(refused)) << name.toStdString();
    }
    // A wrongly typed shared option is refused for a timer just as for an alarm.
    EXPECT_TRUE(std::holds_alternative<QString>(newTimerRequest(90, {}, {{u"ring"_s, 1}})));
}

}  // namespace
}  // namespace dorvane
