#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "alarm/alarmstore.h"
#include "platform/linux/inisettingsstore.h"
#include "support/fakes.h"

namespace dorvane {
namespace {

using testing::FakePlatform;

const QString kSettings = u"Settings"_qs;
const QString kAlarms = u"Alarms"_qs;

// A fresh XDG_CONFIG_HOME, set before anything asks for the settings path.
struct TemporaryConfigHome {
    TemporaryConfigHome() { qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }
    QString path() const { return folder.path(); }
    QTemporaryDir folder;
};

// A world whose store is a real INI file in a fresh XDG_CONFIG_HOME.
class IniStoreTest : public ::testing::Test {
protected:
    IniStoreTest() {
        p.dialogs.world = &world;
        world.contactaddress = u"support@dorvane.example"_qs;
    }

    TemporaryConfigHome configHome;
    FakePlatform p;
    IniSettingsStore ini{IniSettingsStore::defaultFilePath()};
    AlarmWorld world{Platform{p.clock, ini, p.dialogs, p.shutdown, p.sound, p.tray}};
};

TEST_F(IniStoreTest, LivesUnderXdgConfigHome) {
    EXPECT_EQ(ini.filePath(), configHome.path() + u"/Dorvane/Dorvane.ini"_qs);
}

// A load reads the file once; a read after a pause sees an edit made from
// outside meanwhile.
TEST_F(IniStoreTest, ReadsOfOneBurstShareOneLookAtTheFileALaterReadLooksAgain) {
    SettingsBatch batch;
    batch.set(kSettings, u"TimeZoneDebug"_qs, u"False"_qs);
    ASSERT_EQ(ini.commit(batch), QString());
    EXPECT_EQ(ini.get(kSettings, u"TimeZoneDebug"_qs), u"False"_qs);

    QFile outside(ini.filePath());
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly | QIODevice::Truncate));
    outside.write("[Settings]\nTimeZoneDebug=True\n");
    outside.close();
    EXPECT_EQ(ini.get(kSettings, u"TimeZoneDebug"_qs), u"False"_qs) << "same burst";
    QThread::msleep(250);
    EXPECT_EQ(ini.get(kSettings, u"TimeZoneDebug"_qs), u"True"_qs);
}

TEST_F(IniStoreTest, RoundTripKeepsRecordsButTrimsMessagesAndDropsExpired) {
    AlarmRecord plain;
    plain.year = 2024, plain.month = 3, plain.day = 5, plain.hour = 9, plain.minute = 0;
    plain.setDisplayFromTrigger();
    plain.message = u"  Dentist; bring the letter, please  "_qs;
    plain.id = 1;
    AlarmRecord tweaked = plain;
    tweaked.tweak = true, tweaked.important = true, tweaked.triggered = true;
    tweaked.expired = true;
    tweaked.disphour = 4;
    tweaked.repeat = RepeatYearly;
    tweaked.message = u"line one\nline two"_qs;
    tweaked.id = 2;
    AlarmRecord third = plain;
    third.repeat = RepeatHourly, third.id = 3;
    for (const AlarmRecord& a : {plain, tweaked, third}) {
        world.table.append(a);
    }
    ASSERT_TRUE(SaveAlarms(world));

    LoadAlarms(world);
    EXPECT_TRUE(p.dialogs.shown.empty());
    ASSERT_EQ(world.alarmcount(), 3);
    plain.message = third.message = u"Dentist; bring the letter, please"_qs;
    tweaked.expired = false;
    EXPECT_EQ(world.table.at(1), plain);
    EXPECT_EQ(world.table.at(2), tweaked);
    EXPECT_EQ(world.table.at(3), third);
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 001 Options"_qs), u"FFFXX!0!1"_qs);
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 002 Options"_qs), u"TTTXX!7!2"_qs);
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 002 Disp"_qs), u"2024/03/05-04:00"_qs);
}

TEST_F(IniStoreTest, SavingNoAlarmsChangesOnlyTheCount) {
    world.table.append(AlarmRecord{.year = 2030, .message = u"x"_qs, .id = 1});
    ASSERT_TRUE(SaveAlarms(world));
    world.table.clear();
    ASSERT_TRUE(SaveAlarms(world));
    EXPECT_EQ(ini.get(kSettings, u"Alarm count"_qs), u"0"_qs);
    EXPECT_TRUE(ini.contains(kAlarms, u"Alarm 001 Time"_qs));
}

TEST_F(IniStoreTest, ASaveIntoAReadOnlyFolderIsReportedAndKeepsTheTable) {
    world.table.append(AlarmRecord{.year = 2030, .message = u"keep me"_qs, .id = 1});
    ASSERT_TRUE(SaveAlarms(world));
    const QString folder = configHome.path() + u"/Dorvane"_qs;
    const QByteArray before = [&] {
        QFile f(ini.filePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(ini.filePath(), QFile::ReadOwner);
    if (QFileInfo(ini.filePath()).isWritable()) {
        GTEST_SKIP() << "running as a user who ignores file permissions";
    }

    world.table.append(AlarmRecord{.year = 2031, .message = u"second"_qs, .id = 2});
    EXPECT_FALSE(SaveAlarms(world));
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    const auto& report = p.dialogs.shown[0];
    EXPECT_TRUE(report.inmsgbox);
    EXPECT_EQ(report.box.icon, MessageIcon::None);
    EXPECT_TRUE(report.box.text.startsWith(u"Error while saving alarm data: \r\n\t"_qs));
    EXPECT_TRUE(report.box.text.contains(ini.filePath()));
    EXPECT_TRUE(
        report.box.text.endsWith(u"\r\n\r\nPlease report this to support@dorvane.example"_qs));
    EXPECT_EQ(world.alarmcount(), 2);

    QFile after(ini.filePath());
    after.open(QIODevice::ReadOnly);
    EXPECT_EQ(after.readAll(), before);

    // Once the folder is writable again the next save writes everything.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(ini.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(SaveAlarms(world));
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 002 Message"_qs), u"second"_qs);
}

// Root ignores permissions, so block the folder with a plain file instead:
// this failure path runs for every user.
TEST_F(IniStoreTest, ASaveThatCannotReachTheFolderIsReportedAndRetried) {
    const QString folder = configHome.path() + u"/Dorvane"_qs;
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    world.table.append(AlarmRecord{.year = 2030, .message = u"keep me"_qs, .id = 1});
    EXPECT_FALSE(SaveAlarms(world));
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p.dialogs.shown[0].box.text.contains(u"Dorvane.ini"_qs));
    EXPECT_EQ(world.alarmcount(), 1);

    ASSERT_TRUE(QFile::remove(folder));
    EXPECT_TRUE(SaveAlarms(world));
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 001 Message"_qs), u"keep me"_qs);
}

TEST_F(IniStoreTest, IndexesAbove999GetWiderKeysAndNeverCollide) {
    for (int i = 1; i <= 1001; ++i) {
        world.table.append(AlarmRecord{.year = 2030, .message = QString::number(i), .id = i});
    }
    ASSERT_TRUE(SaveAlarms(world));
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 001 Message"_qs), u"1"_qs);
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 999 Message"_qs), u"999"_qs);
    EXPECT_EQ(ini.get(kAlarms, u"Alarm 1000 Message"_qs), u"1000"_qs);
    LoadAlarms(world);
    ASSERT_EQ(world.alarmcount(), 1001);
    EXPECT_EQ(world.table.at(1).message, u"1"_qs);
    EXPECT_EQ(world.table.at(1001).message, u"1001"_qs);
}

TEST(AlarmKeyPrefix, KeepsThreeDigitsUpTo999) {
    EXPECT_EQ(AlarmKeyPrefix(1), u"Alarm 001 "_qs);
    EXPECT_EQ(AlarmKeyPrefix(42), u"Alarm 042 "_qs);
    EXPECT_EQ(AlarmKeyPrefix(999), u"Alarm 999 "_qs);
    EXPECT_EQ(AlarmKeyPrefix(1000), u"Alarm 1000 "_qs);
}

// One stored alarm with a fault, and what loading it must say and repair.
struct LoadFault {
    const char* name;
    QString time, disp, options;
    QString firstLine;  // empty: no repair box
    QString repeatLine;
};

class LoadFaultTest : public ::testing::TestWithParam<LoadFault> {};

TEST_P(LoadFaultTest, ReportsTheFaultAndRepairs) {
    const LoadFault& f = GetParam();
    FakePlatform p;
    p.clock.set(2024, 2, 29, 15, 30);  // midnight tonight is 1 March 2024
    p.settings.put(kSettings, u"Alarm count"_qs, u"1"_qs);
    p.settings.put(kAlarms, u"Alarm 001 Time"_qs, f.time);
    p.settings.put(kAlarms, u"Alarm 001 Disp"_qs, f.disp);
    p.settings.put(kAlarms, u"Alarm 001 Options"_qs, f.options);
    p.settings.put(kAlarms, u"Alarm 001 Message"_qs, u"  Call home  "_qs);

    LoadAlarms(p.world);
    ASSERT_EQ(p.world.alarmcount(), 1);
    const AlarmRecord& a = p.world.table.at(1);
    const QString tail =
        u"\r\nPlease edit this alarm to set the desired alarm time...\r\n\r\nThe message "
        u"provided with this alarm is:\r\n\r\n\tCall home"_qs;
    QStringList expected;
    if (!f.firstLine.isEmpty()) {
        expected << f.firstLine +
                        u", so this alarm will be reset to go off at midnight tonight."_qs + tail;
        EXPECT_EQ(FormatStoredTime(a.year, a.month, a.day, a.hour, a.minute),
                  u"2024/03/01-00:00"_qs);
        EXPECT_EQ(FormatStoredTime(a.dispyear, a.dispmonth, a.dispday, a.disphour, a.dispminute),
                  u"2024/03/01-00:00"_qs);
        EXPECT_FALSE(a.tweak);
        EXPECT_EQ(p.dialogs.shown.at(0).box.icon, MessageIcon::Information);
    }
    if (!f.repeatLine.isEmpty()) {
        expected << f.repeatLine + tail;
        EXPECT_EQ(a.repeat, 0);
    }
    EXPECT_EQ(p.dialogs.texts(), expected);
    for (const auto& shown : p.dialogs.shown) {
        EXPECT_TRUE(shown.inmsgbox);
    }
    EXPECT_EQ(p.settings.commits, 0) << "repairs stay in memory until the next save";
}

const QString kGood = u"2030/06/15-10:00"_qs;

INSTANTIATE_TEST_SUITE_P(
    Store, LoadFaultTest,
    ::testing::Values(
        LoadFault{"Sound", kGood, kGood, u"FFFXX!0!1"_qs, {}, {}},
        LoadFault{"MissingTime",
                  {},
                  kGood,
                  u"FFFXX!0!1"_qs,
                  u"The year specified in alarm 1 is invalid (it is 0)"_qs,
                  {}},
        LoadFault{"YearTooLate",
                  u"2101/06/15-10:00"_qs,
                  kGood,
                  u"FFTXX!0!1"_qs,
                  u"The year specified in alarm 1 is invalid (it is 2101)"_qs,
                  {}},
        LoadFault{"Month13",
                  u"2030/13/15-10:00"_qs,
                  kGood,
                  u"FFFXX!0!1"_qs,
                  u"The month specified in alarm 1 is invalid (it is 13)"_qs,
                  {}},
        LoadFault{"Minute60",
                  u"2030/06/15-10:60"_qs,
                  kGood,
                  u"FFFXX!0!1"_qs,
                  u"The minute specified in alarm 1 is invalid (it is 60)"_qs,
                  {}},
        LoadFault{"DayThirtyOfFebruary",
                  u"2024/02/30-10:00"_qs,
                  kGood,
                  u"FFFXX!0!1"_qs,
                  u"The day specified in alarm 1 is invalid (it is 30)"_qs,
                  {}},
        LoadFault{"DisplayFaultReplacesTriggerFault",
                  u"2030/06/15-24:00"_qs,
                  u"2030/00/15-10:00"_qs,
                  u"FFFXX!0!1"_qs,
                  u"The display month specified in alarm 1 is invalid (it is 0)"_qs,
                  {}},
        LoadFault{"DisplayDay",
                  kGood,
                  u"2030/06/31-10:00"_qs,
                  u"FFFXX!0!1"_qs,
                  u"The display day specified in alarm 1 is invalid (it is 31)"_qs,
                  {}},
        LoadFault{"BadRepeatOnly",
                  kGood,
                  kGood,
                  u"FFFXX!9!1"_qs,
                  {},
                  u"The repeat option specified in alarm 1 is invalid (it is 9), so the repeat "
                  u"will be disabled."_qs},
        LoadFault{"BothFaults", u"2030/06/15-25:00"_qs, kGood, u"FFFXX!300!1"_qs,
                  u"The hour specified in alarm 1 is invalid (it is 25)"_qs,
                  u"The repeat option specified in alarm 1 is invalid (it is 300), so the repeat "
                  u"will be disabled."_qs}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    QString count;
    int keysPresent;
    int loaded;
    int repairBoxes;
};

TEST(LoadAlarms, ReadsTheCountLeniently) {
    const CountCase cases[] = {
        {u"2"_qs, 2, 2, 0},
        {u"-3"_qs, 2, 0, 0},
        {u"5"_qs, 2, 2, 0},
        {u"99999"_qs, 1, 1, 0},
        {u"3"_qs, 3, 3, 0},
        {u"0"_qs, 3, 0, 0},
        {u"3x"_qs, 3, 3, 0},
        {u"3.0"_qs, 3, 3, 0},
        {u"2147483648"_qs, 3, 3, 0},
        // Every stored alarm is loaded, with one notice, when the count is
        // unreadable or lower than the alarms present.
        {u"abc"_qs, 2, 2, 1},
        {u""_qs, 2, 2, 1},
        {u"1"_qs, 3, 3, 1},
        {u"2x"_qs, 3, 3, 1},
        {u"abc"_qs, 0, 0, 0},
    };
    for (const CountCase& c : cases) {
        FakePlatform p;
        p.settings.put(kSettings, u"Alarm count"_qs, c.count);
        for (int i = 1; i <= c.keysPresent; ++i) {
            p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Time"_qs, kGood);
            p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Disp"_qs, kGood);
            p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Options"_qs,
                           u"FFFXX!0!"_qs + QString::number(i));
            p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Message"_qs, u"m"_qs);
        }
        LoadAlarms(p.world);
        EXPECT_EQ(p.world.alarmcount(), c.loaded) << c.count.toStdString();
        ASSERT_EQ(p.dialogs.shown.size(), size_t(c.repairBoxes)) << c.count.toStdString();
        if (c.repairBoxes > 0) {
            EXPECT_EQ(p.dialogs.shown[0].box.text,
                      u"The alarm count in the settings file is invalid (it is \""_qs + c.count +
                          u"\"), but alarms up to number %1 are stored there, so all %1 alarms "
                          u"were loaded.\r\nPlease check your alarms; the next save stores the "
                          u"right count."_qs.arg(c.keysPresent));
            EXPECT_EQ(p.dialogs.shown[0].box.icon, MessageIcon::Information);
        }
    }
}

TEST(LoadAlarms, AGapInTheKeysIsRepairedNotSkipped) {
    FakePlatform p;
    p.clock.set(2024, 12, 31, 12, 0);
    p.settings.put(kSettings, u"Alarm count"_qs, u"3"_qs);
    for (int i : {1, 3}) {
        p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Time"_qs, kGood);
        p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Disp"_qs, kGood);
        p.settings.put(kAlarms, AlarmKeyPrefix(i) + u"Message"_qs, u"m"_qs);
    }
    LoadAlarms(p.world);
    ASSERT_EQ(p.world.alarmcount(), 3);
    EXPECT_EQ(p.world.table.at(2).message, u"<this alarm has no message>"_qs);
    EXPECT_EQ(p.world.table.at(2).year, 2025);  // midnight after New Year's Eve
    EXPECT_EQ(p.world.table.at(2).month, 1);
    EXPECT_EQ(p.world.table.at(2).day, 1);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    // With no keys at all the display time fails last, so its fault is the one told.
    EXPECT_TRUE(p.dialogs.shown[0].box.text.startsWith(
        u"The display year specified in alarm 2 is invalid (it is 0)"_qs));
    EXPECT_EQ(p.tray.iconName(), u"alarm_waiting.ico"_qs);
}

TEST(LoadAlarms, CutsLongMessagesAndReadsOptionsByPosition) {
    FakePlatform p;
    p.settings.put(kSettings, u"Alarm count"_qs, u"1"_qs);
    p.settings.put(kAlarms, u"Alarm 001 Time"_qs, kGood);
    p.settings.put(kAlarms, u"Alarm 001 Disp"_qs, kGood);
    p.settings.put(kAlarms, u"Alarm 001 Options"_qs, u"TFTXX!3!7"_qs);
    p.settings.put(kAlarms, u"Alarm 001 Message"_qs, QString(2000, u'x'));
    LoadAlarms(p.world);
    const AlarmRecord& a = p.world.table.at(1);
    EXPECT_EQ(a.message.size(), 1024);
    EXPECT_TRUE(a.important);
    EXPECT_FALSE(a.triggered);
    EXPECT_TRUE(a.tweak);
    EXPECT_EQ(a.repeat, 3);
    EXPECT_EQ(a.id, 7);
}

struct NumberCase {
    const char* text;
    int value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfText) {
    const NumberCase cases[] = {{"2024/03", 2024}, {"-5!New York", -5}, {"3", 3},
                                {"  7x", 7},       {"x7", 0},           {"", 0},
                                {"2.6", 3},        {"+4", 4},           {"-", 0}};
    for (const NumberCase& c : cases) {
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(SettingToBool, ReadsTrueFalseAndNumbers) {
    EXPECT_TRUE(settingToBool(u"True"_qs));
    EXPECT_TRUE(settingToBool(u"true"_qs));
    EXPECT_TRUE(settingToBool(u"-1"_qs));
    EXPECT_FALSE(settingToBool(u"False"_qs));
    EXPECT_FALSE(settingToBool(u"no"_qs));
    EXPECT_FALSE(settingToBool(u""_qs));
    EXPECT_FALSE(settingToBool(u"0"_qs));
}

TEST_F(IniStoreTest, DeletingMissingKeysAndSectionsIsHarmless) {
    ini.deleteKey(kSettings, u"GammaFailed"_qs);
    ini.deleteSection(u"Nothing"_qs);
    EXPECT_EQ(ini.get(kSettings, u"Alarm count"_qs, u"0"_qs), u"0"_qs);
    EXPECT_FALSE(ini.getBool(kSettings, u"TimeZoneDebug"_qs));
}

}  // namespace
}  // namespace dorvane
