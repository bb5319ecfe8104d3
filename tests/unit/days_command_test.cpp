// SPDX-License-Identifier: GPL-3.0-or-later
// --days, "--add HH:MM" and the days in the list and on the bus.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "alarm/alarmfile.h"
#include "remote/alarmrequests.h"
#include "remote/commandline.h"
#include "remote/dbusservice.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// A line of --add with extra arguments, and either the days and repeat it yields or the text that
// refuses it.
struct DaysLine {
    const char* name;
    QStringList arguments;  // after --add TIME MESSAGE
    QString days, repeat;   // what the line holds
    QString refusal;        // or how it is refused
};

class DaysOnTheCommandLine : public ::testing::TestWithParam<DaysLine> {};

// parseCommandLine returns a variant holding either a CommandLine or a refusal text; a refusal
// case stops once its text is checked.
TEST_P(DaysOnTheCommandLine, ImplyTheDailyRepeatAndGoWithNoOther) {
    const DaysLine& c = GetParam();
    // Every case starts with --add, a date and time, and the message Work, then its own arguments.
    const auto parsed =
        parseCommandLine(QStringList{u"--add"_s, u"2027-01-08 06:30"_s, u"Work"_s} + c.arguments);
    if (!c.refusal.isEmpty()) {
        ASSERT_TRUE(std::holds_alternative<QString>(parsed));
        EXPECT_EQ(std::get<QString>(parsed), c.refusal);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << std::get<QString>(parsed).toStdString();
    // --days without --repeat implies daily. Names such as weekend and weekdays, and runs such as
    // mon-fri, are spread into a comma list of three-letter days.
    EXPECT_EQ(std::get<CommandLine>(parsed).days, c.days);
    EXPECT_EQ(std::get<CommandLine>(parsed).repeat, c.repeat);
}

// "Missing" (--days with no value) is refused with the same text as an empty list. "NoDays" leaves
// both days and repeat empty.
INSTANTIATE_TEST_SUITE_P(
    Parser, DaysOnTheCommandLine,
    ::testing::Values(
        DaysLine{"Range", {u"--days"_s, u"mon-fri"_s}, u"mon,tue,wed,thu,fri"_s, u"daily"_s, {}},
        DaysLine{"List", {u"--days"_s, u"mon,wed,fri"_s}, u"mon,wed,fri"_s, u"daily"_s, {}},
        DaysLine{"Weekend", {u"--days"_s, u"weekend"_s}, u"sat,sun"_s, u"daily"_s, {}},
        DaysLine{
            "Weekdays", {u"--days"_s, u"weekdays"_s}, u"mon,tue,wed,thu,fri"_s, u"daily"_s, {}},
        DaysLine{"WithDaily",
                 {u"--repeat"_s, u"daily"_s, u"--days"_s, u"sat,sun"_s},
                 u"sat,sun"_s,
                 u"daily"_s,
                 {}},
        DaysLine{"NoDays", {}, {}, {}, {}},
        DaysLine{"WithWeekly",
                 {u"--days"_s, u"mon"_s, u"--repeat"_s, u"weekly"_s},
                 {},
                 {},
                 u"--days keeps a daily alarm to some days of the week; it cannot go with the "
                 u"repeat \"weekly\"."_s},
        DaysLine{"EmptyList",
                 {u"--days"_s, u""_s},
                 {},
                 {},
                 u"--days: The list of days is empty; give days such as mon-fri, mon,wed,fri or "
                 u"weekend."_s},
        DaysLine{"Missing",
                 {u"--days"_s},
                 {},
                 {},
                 u"--days: The list of days is empty; give days such as mon-fri, mon,wed,fri or "
                 u"weekend."_s},
        DaysLine{"UnknownName",
                 {u"--days"_s, u"mon,funday"_s},
                 {},
                 {},
                 u"--days: \"funday\" is not a day of the week; use mon, tue, wed, thu, fri, sat, "
                 u"sun, a run such as mon-fri, weekdays or weekend."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// --days is taken only after --add; after --list it counts as unknown or misplaced.
TEST(DaysOnTheCommandLine, BelongToAddOnly) {
    const auto parsed = parseCommandLine({u"--list"_s, u"--days"_s, u"mon"_s});
    ASSERT_TRUE(std::holds_alternative<QString>(parsed));
    EXPECT_EQ(std::get<QString>(parsed),
              u"Unknown or misplaced option \"--days\"; see dorvane --help."_s);
}

class DaysRequests : public ::testing::Test {
protected:
    // Passing nullopt for days means no days were given at all. An empty string is different and
    // is refused.
    RequestReply add(const QString& when, std::optional<QString> days = std::nullopt,
                     const QString& repeat = {}) {
        return requests_.add(
            {.when = when, .message = u"Work"_s, .repeat = repeat, .days = std::move(days)});
    }
    // Alarms are stored under keys built by alarmKeyPrefix from their index, counting from 1 in
    // the order they were added.
    QString storedTime(int index = 1) const {
        return p_.settings.get(kAlarmsSection, alarmKeyPrefix(index) + u"Time"_s);
    }
    FakePlatform p_;  // the clock reads Tuesday 2024-03-05 08:00
    // Members are built in the order they are declared, so p_.alarms already exists when requests_
    // takes it.
    dorvane::AlarmRequests requests_{p_.alarms};
};

// A time alone is its next coming: today while it is still to come, else
// tomorrow; with days, the first chosen day from then on.
TEST_F(DaysRequests, ATimeAloneIsTodayOrTomorrow) {
    const struct {
        const char* when;
        std::optional<QString> days;
        QString stored;
    } cases[] = {
        {"08:01", std::nullopt, u"2024/03/05-08:01"_s},
        {"23:59", std::nullopt, u"2024/03/05-23:59"_s},
        {"08:00", std::nullopt, u"2024/03/06-08:00"_s},  // this very minute has come
        {"00:00", std::nullopt, u"2024/03/06-00:00"_s},
        {"06:30", u"sat,sun"_s, u"2024/03/09-06:30"_s},
        {"09:00", u"tue"_s, u"2024/03/05-09:00"_s},
        {"07:00", u"tue"_s, u"2024/03/12-07:00"_s},
    };
    // Counts the accepted alarms, so each case reads back the time that it stored.
    int index = 0;
    for (const auto& c : cases) {
        const RequestReply reply = add(QString::fromLatin1(c.when), c.days);
        ASSERT_TRUE(reply.done) << c.when << ": " << reply.text.toStdString();
        // The clock reads Tuesday 08:00. "09:00" with tue is still to come today, but "07:00" with
        // tue has passed, so it becomes 03/12. sat,sun gives Saturday 03/09.
        EXPECT_EQ(storedTime(++index), c.stored) << c.when;
    }
    // Refused times add nothing, so the count stays at the number of accepted cases.
    EXPECT_EQ(add(u"24:00"_s).text, u"The hour value must be in the range 0 to 23..."_s);
    EXPECT_EQ(add(u"7:00"_s).text.left(24), u"The time must be given a"_s);
    EXPECT_EQ(p_.alarms.count(), index);
}

TEST_F(DaysRequests, TheDaysAreStoredListedAndRefusedWithTheirReason) {
    // The date given is a Saturday, outside mon-fri, so the alarm moves to Monday 03/11 at the
    // same time.
    const RequestReply set = add(u"2024-03-09 06:30"_s, u"mon-fri"_s);  // a Saturday
    ASSERT_TRUE(set.done) << set.text.toStdString();
    EXPECT_EQ(set.text, u"Alarm set for 2024/03/11,\nat 06:30"_s);
    EXPECT_EQ(storedTime(), u"2024/03/11-06:30"_s);
    EXPECT_EQ(p_.settings.get(kAlarmsSection, u"Alarm 001 Days"_s), u"mon,tue,wed,thu,fri"_s);
    EXPECT_EQ(p_.alarm(1).repeat, Repeat::Daily);
    ASSERT_TRUE(add(u"2024-03-09 07:00"_s).done);

    // listJson gives days as an array of day names. An alarm without days gets an empty array
    // rather than a missing key.
    const QJsonArray alarms =
        QJsonDocument::fromJson(requests_.listJson()).object().value(u"alarms"_s).toArray();
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms.at(0).toObject().value(u"days"_s).toArray(),
              QJsonArray({u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s}));
    EXPECT_TRUE(alarms.at(1).toObject().value(u"days"_s).isArray());
    EXPECT_TRUE(alarms.at(1).toObject().value(u"days"_s).toArray().isEmpty());
    // Only the alarm with days shows its repeat, with the days shortened to Mon-Fri.
    EXPECT_EQ(alarmListText(requests_.fields()),
              u"  1  2024-03-11 06:30  (daily, Mon-Fri)  Work\n"
              u"  2  2024-03-09 07:00  Work"_s);

    // The commit count is noted so the refusals below can be seen to write nothing to the
    // settings.
    const int commits = p_.settings.commits;
    EXPECT_EQ(add(u"2024-03-09 06:30"_s, u""_s).text,
              u"The list of days is empty; give days such as mon-fri, mon,wed,fri or weekend."_s);
    EXPECT_EQ(add(u"2024-03-09 06:30"_s, u"mo"_s).text,
              u"\"mo\" is not a day of the week; use mon, tue, wed, thu, fri, sat, sun, a run "
              u"such as mon-fri, weekdays or weekend."_s);
    // A repeat other than daily cannot go with days, and the refusal names that repeat.
    EXPECT_EQ(add(u"2024-03-09 06:30"_s, u"mon"_s, u"hourly"_s).text,
              u"--days keeps a daily alarm to some days of the week; it cannot go with the "
              u"repeat \"hourly\"."_s);
    EXPECT_EQ(p_.settings.commits, commits);
    EXPECT_EQ(p_.alarms.count(), 2);
}

// Over the bus, days must be a string. A string list is refused with a message naming its type,
// and leaving the option out leaves days empty.
TEST(DaysOnTheBus, AddAlarmWithOptionsTakesTheDaysAsAString) {
    const auto request = newAlarmRequest(u"06:30"_s, u"Work"_s, {{u"days"_s, u"mon-fri"_s}});
    ASSERT_TRUE(std::holds_alternative<NewAlarmRequest>(request));
    EXPECT_EQ(std::get<NewAlarmRequest>(request).days, std::optional(u"mon-fri"_s));
    const auto none = newAlarmRequest(u"06:30"_s, u"Work"_s, {});
    ASSERT_TRUE(std::holds_alternative<NewAlarmRequest>(none));
    EXPECT_FALSE(std::get<NewAlarmRequest>(none).days);
    const auto list = newAlarmRequest(u"06:30"_s, u"Work"_s, {{u"days"_s, QStringList{u"mon"_s}}});
    ASSERT_TRUE(std::holds_alternative<QString>(list));
    EXPECT_EQ(std::get<QString>(list),
              u"The option \"days\" must be a string (s), not QStringList."_s);
}

}  // namespace
}  // namespace dorvane::testsupport
