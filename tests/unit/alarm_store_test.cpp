// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "alarm/alarmfile.h"
#include "alarm/traypicture.h"
#include "storage/inisettingsstore.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;

// Section names shared by the store tests: counts and program options go under Settings, and
// per-alarm keys under Alarms.
const QString kSettings = u"Settings"_s;
const QString kAlarms = u"Alarms"_s;

// A fresh XDG_CONFIG_HOME, set before anything asks for the settings path.
struct TemporaryConfigHome {
    // The variable is set before any settings path is computed, so the store lands inside this
    // temporary folder. QTemporaryDir removes the folder when the fixture ends.
    TemporaryConfigHome() { qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }
    QString path() const { return folder.path(); }
    QTemporaryDir folder;
};

// An alarm clock whose store is a real INI file in a fresh XDG_CONFIG_HOME.
class IniStoreTest : public ::testing::Test {
protected:
    // The fake dialogs ask the clock whether its own box is open. Each saveFailed reason is
    // collected, so tests can compare what the clock reported with what a change returned.
    IniStoreTest() {
        p_.dialogs.boxOpen = [this] { return alarms_.boxOpen(); };
        alarms_.setContactAddress(u"support@dorvane.example"_s);
        QObject::connect(&alarms_, &AlarmClock::saveFailed,
                         [this](const QString& reason) { saveFailures_ << reason; });
    }
    // Puts alarms in memory as a load would, unsaved.
    void append(const AlarmRecord& alarm) {
        // adopt() takes the whole table without a save, so the file changes only through save() or
        // a change the clock makes.
        AlarmTable table = alarms_.alarms();
        table.append(alarm);
        alarms_.adopt(std::move(table));
    }
    // Writes the whole table as every change does; the store's reason on failure.
    QString save() { return AlarmFile(ini_).save(alarms_.alarms()); }
    QByteArray fileBytes() const {
        QFile f(ini_.filePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // configHome_ must stay first. Members are built in declaration order, so XDG_CONFIG_HOME is
    // set before ini_ calls defaultFilePath(). alarms_ comes after p_ and ini_ because its
    // services refer to them.
    TemporaryConfigHome configHome_;
    FakePlatform p_;
    IniSettingsStore ini_{IniSettingsStore::defaultFilePath()};
    AlarmClock alarms_{AlarmServices{p_.clock, ini_, p_.dialogs, p_.shutdown}};
    QStringList saveFailures_;
};

TEST_F(IniStoreTest, LivesUnderXdgConfigHome) {
    // The file sits at XDG_CONFIG_HOME/Dorvane/Dorvane.ini.
    EXPECT_EQ(ini_.filePath(), configHome_.path() + u"/Dorvane/Dorvane.ini"_s);
}

// A load reads the file once; a read after a pause sees an edit made from
// outside meanwhile.
TEST_F(IniStoreTest, ReadsOfOneBurstShareOneLookAtTheFileALaterReadLooksAgain) {
    SettingsBatch batch;
    batch.set(kSettings, u"TimeZoneDebug"_s, u"False"_s);
    ASSERT_EQ(ini_.commit(batch), QString());
    EXPECT_EQ(ini_.get(kSettings, u"TimeZoneDebug"_s), u"False"_s);

    QFile outside(ini_.filePath());
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly | QIODevice::Truncate));
    outside.write("[Settings]\nTimeZoneDebug=True\n");
    outside.close();
    // The outside edit is on disk, but a read moments after the last one still answers from the
    // earlier look at the file.
    EXPECT_EQ(ini_.get(kSettings, u"TimeZoneDebug"_s), u"False"_s) << "same burst";
    // After a pause of 250 ms the store looks at the file again and sees the edit.
    QThread::msleep(250);
    EXPECT_EQ(ini_.get(kSettings, u"TimeZoneDebug"_s), u"True"_s);
}

TEST_F(IniStoreTest, RoundTripKeepsRecordsButTrimsMessagesAndDropsExpired) {
    AlarmRecord plain;
    plain.trigger = {2024, 3, 5, 9, 0};
    plain.display = plain.trigger;
    plain.message = u"  Dentist; bring the letter, please  "_s;
    plain.id = 1;
    AlarmRecord tweaked = plain;
    // tweaked sets every flag the Options key carries, plus expired, a display hour that differs
    // from the trigger, and a yearly repeat.
    tweaked.tweak = true, tweaked.important = true, tweaked.triggered = true;
    tweaked.expired = true;
    tweaked.display.hour = 4;
    tweaked.repeat = Repeat::Yearly;
    tweaked.message = u"line one\nline two"_s;
    tweaked.id = 2;
    AlarmRecord third = plain;
    third.repeat = Repeat::Hourly, third.id = 3;
    for (const AlarmRecord& a : {plain, tweaked, third}) {
        append(a);
    }
    ASSERT_EQ(save(), QString());

    // Loading replaces the adopted table with what the file holds, and a clean file raises no
    // repair box.
    alarms_.load();
    EXPECT_TRUE(p_.dialogs.shown.empty());
    ASSERT_EQ(alarms_.count(), 3);
    // Loading trims blanks from both ends of a message but keeps inner text, including the newline
    // in tweaked's message. expired comes back false because it is not stored.
    plain.message = third.message = u"Dentist; bring the letter, please"_s;
    tweaked.expired = false;
    EXPECT_EQ(alarms_.alarm(1), plain);
    EXPECT_EQ(alarms_.alarm(2), tweaked);
    EXPECT_EQ(alarms_.alarm(3), third);
    // Read with the load test further down, the Options letters give important, triggered and
    // tweak in that order as T or F. After "!" come the repeat code and then the id. Here Yearly
    // is 7 and the id is 2.
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 001 Options"_s), u"FFFXX!0!1"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Options"_s), u"TTTXX!7!2"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Disp"_s), u"2024/03/05-04:00"_s);
}

// A change that empties the table writes a count of 0 but leaves the old alarm keys in the file. A
// count of 0 loads no alarms, as the count table below shows.
TEST_F(IniStoreTest, SavingNoAlarmsChangesOnlyTheCount) {
    AlarmRecord alarm;
    alarm.trigger = {2030, 1, 1, 9, 0};
    alarm.display = alarm.trigger;
    alarm.message = u"x"_s;
    ASSERT_TRUE(alarms_.add(alarm).isDone());
    ASSERT_TRUE(alarms_.remove(1).isDone());
    EXPECT_EQ(ini_.get(kSettings, u"Alarm count"_s), u"0"_s);
    EXPECT_TRUE(ini_.contains(kAlarms, u"Alarm 001 Time"_s));
}

// The change that could not be saved is undone, so memory and file agree;
// the store's reason goes to whoever reports it (the program's box).
TEST_F(IniStoreTest, ASaveIntoAReadOnlyFolderIsReportedAndUndone) {
    AlarmRecord alarm;
    alarm.trigger = {2030, 1, 1, 9, 0};
    alarm.display = alarm.trigger;
    alarm.message = u"keep me"_s;
    ASSERT_TRUE(alarms_.add(alarm).isDone());
    const QString folder = configHome_.path() + u"/Dorvane"_s;
    const QByteArray before = fileBytes();
    // The folder loses its write bit, and the file keeps only read. When the check below still
    // finds the file writable, the user ignores modes and the test is skipped.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(ini_.filePath(), QFile::ReadOwner);
    if (QFileInfo(ini_.filePath()).isWritable()) {
        GTEST_SKIP() << "running as a user who ignores file permissions";
    }

    alarm.message = u"second"_s;
    // The second add cannot be saved. Its outcome carries the same reason the clock sent through
    // saveFailed, that reason names the file, and the clock shows no box itself.
    const ChangeOutcome outcome = alarms_.add(alarm);
    EXPECT_EQ(outcome.result(), ChangeOutcome::Result::NotSaved);
    ASSERT_EQ(saveFailures_.size(), 1);
    EXPECT_TRUE(saveFailures_[0].contains(ini_.filePath())) << saveFailures_[0].toStdString();
    EXPECT_EQ(outcome.text(), saveFailures_[0]);
    EXPECT_TRUE(p_.dialogs.shown.empty()) << "the clock shows no box of its own";
    // The failed add is undone, so memory still holds one alarm and the file's bytes are
    // unchanged.
    EXPECT_EQ(alarms_.count(), 1);
    EXPECT_EQ(fileBytes(), before);

    // Once the folder is writable again the next change writes everything.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(ini_.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(alarms_.add(alarm).isDone());
    // The next change rewrites the whole table, so the second alarm lands at index 002.
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Message"_s), u"second"_s);
}

// Root ignores permissions, so block the folder with a plain file instead:
// this failure path runs for every user. A new alarm that cannot be saved
// is undone; an answered reminder is kept and saved at the next minute.
TEST_F(IniStoreTest, ASaveThatCannotReachTheFolderIsReportedAndRetried) {
    const QString folder = configHome_.path() + u"/Dorvane"_s;
    // A plain file where the Dorvane folder should be stops the store from creating the folder,
    // whatever the user's permissions.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // A triggered daily reminder for 07:00 on 5 March stands for an alarm that was answered but
    // not yet saved.
    append(AlarmRecord{.trigger = {2024, 3, 5, 7, 0},
                       .display = {2024, 3, 5, 7, 0},
                       .message = u"keep me"_s,
                       .triggered = true,
                       .repeat = Repeat::Daily,
                       .id = 1});
    AlarmRecord added;
    added.trigger = {2030, 1, 1, 9, 0};
    added.display = added.trigger;
    added.message = u"not kept"_s;
    // A new alarm that cannot be saved is dropped again, leaving only the reminder.
    EXPECT_EQ(alarms_.add(added).result(), ChangeOutcome::Result::NotSaved);
    ASSERT_EQ(saveFailures_.size(), 1);
    EXPECT_TRUE(saveFailures_[0].contains(u"Dorvane.ini"_s)) << saveFailures_[0].toStdString();
    EXPECT_EQ(alarms_.count(), 1);

    // Advancing the repeat moves the trigger to the same time on the next day. Unlike the add, the
    // change stays in memory even though the save failed, and it adds a second reason.
    EXPECT_EQ(alarms_.advanceRepeat(1).result(), ChangeOutcome::Result::NotSaved);
    EXPECT_EQ(formatStoredTime(alarms_.alarm(1).trigger), u"2024/03/06-07:00"_s);
    EXPECT_EQ(saveFailures_.size(), 2);

    ASSERT_TRUE(QFile::remove(folder));
    // Once the folder can be created, the tick at 08:01 saves the pending change with no further
    // failure and no box.
    p_.clock.set(2024, 3, 5, 8, 1, 0);
    alarms_.tick();
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 001 Message"_s), u"keep me"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 001 Time"_s), u"2024/03/06-07:00"_s);
    EXPECT_EQ(ini_.get(kSettings, u"Alarm count"_s), u"1"_s);
    EXPECT_EQ(saveFailures_.size(), 2);
    EXPECT_TRUE(p_.dialogs.shown.empty());
}

TEST_F(IniStoreTest, IndexesAbove999GetWiderKeysAndNeverCollide) {
    // Only the year is set, so the stored times are invalid, but the test only counts alarms and
    // reads their messages back.
    for (int i = 1; i <= 1001; ++i) {
        append(AlarmRecord{.trigger = {.year = 2030}, .message = QString::number(i), .id = i});
    }
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 001 Message"_s), u"1"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 999 Message"_s), u"999"_s);
    // Past 999 the index is written with all its digits, so alarm 1000 never shares a key with
    // alarm 100.
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 1000 Message"_s), u"1000"_s);
    alarms_.load();
    ASSERT_EQ(alarms_.count(), 1001);
    EXPECT_EQ(alarms_.alarm(1).message, u"1"_s);
    EXPECT_EQ(alarms_.alarm(1001).message, u"1001"_s);
}

// Alarm 999 missing (a hand edit, or a save cut short) hides nothing that
// follows it: every alarm stored survives the next save.
TEST_F(IniStoreTest, AlarmsAboveAMissingAlarm999SurviveASave) {
    SettingsBatch batch;
    batch.set(kSettings, u"Alarm count"_s, u"1010"_s);
    for (int i = 1; i <= 1010; ++i) {
        // Skipping 999 leaves a gap just below the point where keys switch from three digits to
        // four.
        if (i == 999) {
            continue;
        }
        const QString prefix = alarmKeyPrefix(i);
        batch.set(kAlarms, prefix + u"Time"_s, u"2030/01/01-10:00"_s);
        batch.set(kAlarms, prefix + u"Disp"_s, u"2030/01/01-10:00"_s);
        batch.set(kAlarms, prefix + u"Options"_s, u"FFFXX!0!%1"_s.arg(i));
        batch.set(kAlarms, prefix + u"Message"_s, QString::number(i));
    }
    ASSERT_EQ(ini_.commit(batch), QString());

    alarms_.load();
    ASSERT_EQ(alarms_.count(), 1010);
    // The gap is repaired in place rather than ending the scan, so alarms 1000 to 1010 still load.
    // The one repair box names alarm 999.
    ASSERT_EQ(p_.dialogs.shown.size(), 1u) << "alarm 999 is repaired";
    EXPECT_TRUE(p_.dialogs.shown[0].box.text.contains(u"in alarm 999 "_s));
    // After the repair the save writes all 1010 alarms, and a second load finds them with nothing
    // lost.
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 1010 Message"_s), u"1010"_s);
    alarms_.load();
    ASSERT_EQ(alarms_.count(), 1010);
    EXPECT_EQ(alarms_.alarm(1000).message, u"1000"_s);
    EXPECT_EQ(alarms_.alarm(1010).message, u"1010"_s);
}

TEST(AlarmKeyPrefix, KeepsThreeDigitsUpTo999) {
    // The index is padded to three digits. From 1000 on it is written as it is.
    EXPECT_EQ(alarmKeyPrefix(1), u"Alarm 001 "_s);
    EXPECT_EQ(alarmKeyPrefix(42), u"Alarm 042 "_s);
    EXPECT_EQ(alarmKeyPrefix(999), u"Alarm 999 "_s);
    EXPECT_EQ(alarmKeyPrefix(1000), u"Alarm 1000 "_s);
}

// One stored alarm with a fault, and what loading it must say and repair.
struct LoadFault {
    // One faulty stored alarm. firstLine is the expected time-fault sentence, and repeatLine the
    // expected repeat-fault sentence. Either may be empty, meaning no box of that kind.
    const char* name;
    QString time, disp, options;
    QString firstLine;  // empty: no repair box
    QString repeatLine;
};

class LoadFaultTest : public ::testing::TestWithParam<LoadFault> {};

// The clock is set to 15:30 on 29 February 2024, so "midnight tonight" is 2024/03/01-00:00. A bad
// time resets both trigger and display to that moment and clears tweak. A bad repeat becomes None.
// Each box ends with the fixed tail quoting the trimmed message, and nothing is committed.
TEST_P(LoadFaultTest, ReportsTheFaultAndRepairs) {
    const LoadFault& f = GetParam();
    FakePlatform p;
    p.clock.set(2024, 2, 29, 15, 30);  // midnight tonight is 1 March 2024
    p.settings.put(kSettings, u"Alarm count"_s, u"1"_s);
    p.settings.put(kAlarms, u"Alarm 001 Time"_s, f.time);
    p.settings.put(kAlarms, u"Alarm 001 Disp"_s, f.disp);
    p.settings.put(kAlarms, u"Alarm 001 Options"_s, f.options);
    p.settings.put(kAlarms, u"Alarm 001 Message"_s, u"  Call home  "_s);

    p.alarms.load();
    ASSERT_EQ(p.alarms.count(), 1);
    const AlarmRecord& a = p.alarm(1);
    // The tail uses CRLF line breaks and a tab before the message, and it quotes the message
    // trimmed from "  Call home  ".
    const QString tail =
        u"\r\nPlease edit this alarm to set the desired alarm time...\r\n\r\nThe message "
        u"provided with this alarm is:\r\n\r\n\tCall home"_s;
    QStringList expected;
    if (!f.firstLine.isEmpty()) {
        expected << f.firstLine +
                        u", so this alarm will be reset to go off at midnight tonight."_s + tail;
        EXPECT_EQ(formatStoredTime(a.trigger), u"2024/03/01-00:00"_s);
        EXPECT_EQ(formatStoredTime(a.display), u"2024/03/01-00:00"_s);
        EXPECT_FALSE(a.tweak);
        EXPECT_EQ(p.dialogs.shown.at(0).box.icon, MessageIcon::Information);
    }
    if (!f.repeatLine.isEmpty()) {
        expected << f.repeatLine + tail;
        EXPECT_EQ(a.repeat, Repeat::None);
    }
    // Boxes come in a fixed order: the time fault first, then the repeat fault.
    EXPECT_EQ(p.dialogs.texts(), expected);
    for (const auto& shown : p.dialogs.shown) {
        EXPECT_TRUE(shown.inMessageBox);
    }
    EXPECT_EQ(p.settings.commits, 0) << "repairs stay in memory until the next save";
}

const QString kGood = u"2030/06/15-10:00"_s;

// A missing Time key reads as year 0. A year of 2101 is refused. When both times are bad, only one
// time box appears, and it names the display's fault, because the display is checked after the
// trigger. A bad repeat code alone keeps the time and only disables the repeat.
INSTANTIATE_TEST_SUITE_P(
    Store, LoadFaultTest,
    ::testing::Values(
        LoadFault{"Sound", kGood, kGood, u"FFFXX!0!1"_s, {}, {}},
        LoadFault{"MissingTime",
                  {},
                  kGood,
                  u"FFFXX!0!1"_s,
                  u"The year specified in alarm 1 is invalid (it is 0)"_s,
                  {}},
        LoadFault{"YearTooLate",
                  u"2101/06/15-10:00"_s,
                  kGood,
                  u"FFTXX!0!1"_s,
                  u"The year specified in alarm 1 is invalid (it is 2101)"_s,
                  {}},
        LoadFault{"Month13",
                  u"2030/13/15-10:00"_s,
                  kGood,
                  u"FFFXX!0!1"_s,
                  u"The month specified in alarm 1 is invalid (it is 13)"_s,
                  {}},
        LoadFault{"Minute60",
                  u"2030/06/15-10:60"_s,
                  kGood,
                  u"FFFXX!0!1"_s,
                  u"The minute specified in alarm 1 is invalid (it is 60)"_s,
                  {}},
        LoadFault{"DayThirtyOfFebruary",
                  u"2024/02/30-10:00"_s,
                  kGood,
                  u"FFFXX!0!1"_s,
                  u"The day specified in alarm 1 is invalid (it is 30)"_s,
                  {}},
        LoadFault{"DisplayFaultReplacesTriggerFault",
                  u"2030/06/15-24:00"_s,
                  u"2030/00/15-10:00"_s,
                  u"FFFXX!0!1"_s,
                  u"The display month specified in alarm 1 is invalid (it is 0)"_s,
                  {}},
        LoadFault{"DisplayDay",
                  kGood,
                  u"2030/06/31-10:00"_s,
                  u"FFFXX!0!1"_s,
                  u"The display day specified in alarm 1 is invalid (it is 31)"_s,
                  {}},
        LoadFault{"BadRepeatOnly",
                  kGood,
                  kGood,
                  u"FFFXX!9!1"_s,
                  {},
                  u"The repeat option specified in alarm 1 is invalid (it is 9), so the repeat "
                  u"will be disabled."_s},
        LoadFault{"BothFaults", u"2030/06/15-25:00"_s, kGood, u"FFFXX!300!1"_s,
                  u"The hour specified in alarm 1 is invalid (it is 25)"_s,
                  u"The repeat option specified in alarm 1 is invalid (it is 300), so the repeat "
                  u"will be disabled."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// count is the raw text of the stored count. keysPresent is how many complete alarms the file
// holds under consecutive indexes from 1. loaded and repairBoxes are the expected results.
struct CountCase {
    QString count;
    int keysPresent;
    int loaded;
    int repairBoxes;
};

TEST(LoadAlarms, ReadsTheCountLeniently) {
    // From the rows: a count of 0 or below loads nothing, and a count above the stored alarms
    // loads only those stored. Text after a leading number is ignored when the number covers every
    // alarm, as "3x" and "3.0" do. Only a count that is unreadable or lower than the stored alarms
    // loads every stored alarm with one notice. With no alarms stored, an unreadable count loads
    // nothing and says nothing.
    const CountCase cases[] = {
        {u"2"_s, 2, 2, 0},
        {u"-3"_s, 2, 0, 0},
        {u"5"_s, 2, 2, 0},
        {u"99999"_s, 1, 1, 0},
        {u"3"_s, 3, 3, 0},
        {u"0"_s, 3, 0, 0},
        {u"3x"_s, 3, 3, 0},
        {u"3.0"_s, 3, 3, 0},
        {u"2147483648"_s, 3, 3, 0},
        // Every stored alarm is loaded, with one notice, when the count is
        // unreadable or lower than the alarms present.
        {u"abc"_s, 2, 2, 1},
        {u""_s, 2, 2, 1},
        {u"1"_s, 3, 3, 1},
        {u"2x"_s, 3, 3, 1},
        {u"abc"_s, 0, 0, 0},
    };
    for (const CountCase& c : cases) {
        FakePlatform p;
        p.settings.put(kSettings, u"Alarm count"_s, c.count);
        for (int i = 1; i <= c.keysPresent; ++i) {
            p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Time"_s, kGood);
            p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Disp"_s, kGood);
            p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Options"_s,
                           u"FFFXX!0!"_s + QString::number(i));
            p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Message"_s, u"m"_s);
        }
        p.alarms.load();
        EXPECT_EQ(p.alarms.count(), c.loaded) << c.count.toStdString();
        ASSERT_EQ(p.dialogs.shown.size(), size_t(c.repairBoxes)) << c.count.toStdString();
        if (c.repairBoxes > 0) {
            // The notice quotes the raw count text and the number of alarms actually loaded.
            EXPECT_EQ(p.dialogs.shown[0].box.text,
                      u"The alarm count in the settings file is invalid (it is \""_s + c.count +
                          u"\"), but alarms up to number %1 are stored there, so all %1 alarms "
                          u"were loaded.\r\nPlease check your alarms; the next save stores the "
                          u"right count."_s.arg(c.keysPresent));
            EXPECT_EQ(p.dialogs.shown[0].box.icon, MessageIcon::Information);
        }
    }
}

// Only keys exactly as the store writes them count as alarms; the count is
// unreadable here, so the keys alone decide.
TEST(LoadAlarms, OnlyTheStoresOwnAlarmKeysCount) {
    FakePlatform p;
    // An unreadable count leaves the keys alone to decide how many alarms there are. Of the keys
    // below, only "Alarm 003 Message" has the store's exact form, so alarms 1 to 3 load. The
    // unpadded, overpadded, signed, unspaced, unknown-field and very large keys are all ignored.
    p.settings.put(kSettings, u"Alarm count"_s, u"many"_s);
    for (const QString& key : {u"Alarm 003 Message"_s, u"Alarm 5 Time"_s, u"Alarm 0007 Time"_s,
                               u"Alarm 40000 Time"_s, u"Alarm 012 Colour"_s, u"Alarm 20 Time"_s,
                               u"Alarm -9 Time"_s, u"Alarm +10 Time"_s, u"Alarm 011Time"_s}) {
        p.settings.put(kAlarms, key, kGood);
    }
    p.alarms.load();
    EXPECT_EQ(p.alarms.count(), 3);
}

TEST(LoadAlarms, AGapInTheKeysIsRepairedNotSkipped) {
    FakePlatform p;
    // The clock is set to noon on New Year's Eve, so the midnight used for a repair falls in the
    // next year.
    p.clock.set(2024, 12, 31, 12, 0);
    p.settings.put(kSettings, u"Alarm count"_s, u"3"_s);
    for (int i : {1, 3}) {
        p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Time"_s, kGood);
        p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Disp"_s, kGood);
        p.settings.put(kAlarms, alarmKeyPrefix(i) + u"Message"_s, u"m"_s);
    }
    int changes = 0;
    QObject::connect(&p.alarms, &AlarmClock::alarmsChanged, [&changes] { ++changes; });
    p.alarms.load();
    ASSERT_EQ(p.alarms.count(), 3);
    // The missing alarm 2 is filled in with a placeholder message and a midnight time rather than
    // dropped, so alarm 3 keeps its number.
    EXPECT_EQ(p.alarm(2).message, u"<this alarm has no message>"_s);
    EXPECT_EQ(p.alarm(2).trigger.year, 2025);  // midnight after New Year's Eve
    EXPECT_EQ(p.alarm(2).trigger.month, 1);
    EXPECT_EQ(p.alarm(2).trigger.day, 1);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    // With no keys at all the display time fails last, so its fault is the one told.
    EXPECT_TRUE(p.dialogs.shown[0].box.text.startsWith(
        u"The display year specified in alarm 2 is invalid (it is 0)"_s));
    // The tray follows the one announcement of the load.
    EXPECT_EQ(changes, 1);
    // The tray picture chosen from the state after the load is the waiting one.
    EXPECT_EQ(trayPictureFile(chooseTrayPicture({.alarmCount = p.alarms.count(),
                                                 .remindersHeld = p.alarms.remindersHeld(),
                                                 .waitingReminders = p.alarms.waitingReminders(),
                                                 .reminderOnScreen = p.alarms.reminderOpen()})),
              u"alarm_waiting.ico"_s);
}

// The message is cut to 1024 characters. The Options letters "TFT" give important true, triggered
// false and tweak true, and repeat code 3 is Weekly.
TEST(LoadAlarms, CutsLongMessagesAndReadsOptionsByPosition) {
    FakePlatform p;
    p.settings.put(kSettings, u"Alarm count"_s, u"1"_s);
    p.settings.put(kAlarms, u"Alarm 001 Time"_s, kGood);
    p.settings.put(kAlarms, u"Alarm 001 Disp"_s, kGood);
    p.settings.put(kAlarms, u"Alarm 001 Options"_s, u"TFTXX!3!7"_s);
    p.settings.put(kAlarms, u"Alarm 001 Message"_s, QString(2000, u'x'));
    p.alarms.load();
    const AlarmRecord& a = p.alarm(1);
    EXPECT_EQ(a.message.size(), 1024);
    EXPECT_TRUE(a.important);
    EXPECT_FALSE(a.triggered);
    EXPECT_TRUE(a.tweak);
    EXPECT_EQ(a.repeat, Repeat::Weekly);
    EXPECT_EQ(a.id, 7);
}

struct NumberCase {
    const char* text;
    int value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfText) {
    // Leading blanks are skipped and a sign is read. 2.6 rounds to 3. Text that does not start
    // with a number, or a lone sign, reads as 0.
    const NumberCase cases[] = {{"2024/03", 2024}, {"-5!New York", -5}, {"3", 3},
                                {"  7x", 7},       {"x7", 0},           {"", 0},
                                {"2.6", 3},        {"+4", 4},           {"-", 0}};
    for (const NumberCase& c : cases) {
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(SettingToBool, ReadsTrueFalseAndNumbers) {
    // "True" is read without regard to case, and "-1" counts as true.
    EXPECT_TRUE(settingToBool(u"True"_s));
    EXPECT_TRUE(settingToBool(u"true"_s));
    EXPECT_TRUE(settingToBool(u"-1"_s));
    EXPECT_FALSE(settingToBool(u"False"_s));
    // Any other word, an empty string and "0" all read as false.
    EXPECT_FALSE(settingToBool(u"no"_s));
    EXPECT_FALSE(settingToBool(u""_s));
    EXPECT_FALSE(settingToBool(u"0"_s));
}

TEST_F(IniStoreTest, DeletingMissingKeysAndSectionsIsHarmless) {
    // Deleting a key or a section that does not exist changes nothing. Afterwards, get() returns
    // the given default and getBool() returns false for an absent key.
    ini_.deleteKey(kSettings, u"GammaFailed"_s);
    ini_.deleteSection(u"Nothing"_s);
    EXPECT_EQ(ini_.get(kSettings, u"Alarm count"_s, u"0"_s), u"0"_s);
    EXPECT_FALSE(ini_.getBool(kSettings, u"TimeZoneDebug"_s));
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

// Plain alarms written today must stay the exact bytes older copies wrote:
// the sound keys appear only for alarms that use them.
TEST_F(IniStoreTest, SoundKeysAreWrittenOnlyForAlarmsThatUseThemAndReadBack) {
    // The expected bytes show the layout: [Settings] first, keys with spaces written as %20, and
    // only the four old keys for a plain alarm.
    AlarmRecord plain;
    plain.trigger = {2030, 1, 2, 7, 30};
    plain.display = plain.trigger;
    plain.message = u"plain"_s;
    plain.id = 1;
    append(plain);
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(fileBytes(), QByteArray("[Settings]\nAlarm%20count=1\n\n"
                                      "[Alarms]\nAlarm%20001%20Time=2030/01/02-07:30\n"
                                      "Alarm%20001%20Disp=2030/01/02-07:30\n"
                                      "Alarm%20001%20Options=FFFXX!0!1\n"
                                      "Alarm%20001%20Message=plain\n"));

    AlarmRecord loud = plain;
    loud.id = 2;
    // loud uses every sound key with a full path. named sets only a theme sound name, so its other
    // sound values stay at their defaults.
    loud.sound = {.sound = u"/home/me/Music/wake up.ogg"_s,
                  .ringUntilAnswered = true,
                  .volumePercent = 50,
                  .fadeSeconds = 120};
    AlarmRecord named = plain;
    named.id = 3;
    named.sound.sound = u"bell"_s;
    append(loud);
    append(named);
    ASSERT_EQ(save(), QString());
    // Only non-default values are written. Alarm 3 gets a Sound key but no Volume key, because its
    // volume is the default.
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Ring"_s), u"True"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Volume"_s), u"50"_s);
    EXPECT_EQ(ini_.get(kAlarms, u"Alarm 002 Fade"_s), u"120"_s);
    for (const QString& key : {u"Sound"_s, u"Ring"_s, u"Volume"_s, u"Fade"_s}) {
        EXPECT_FALSE(ini_.contains(kAlarms, u"Alarm 001 "_s + key)) << key.toStdString();
    }
    EXPECT_FALSE(ini_.contains(kAlarms, u"Alarm 003 Volume"_s));

    alarms_.load();
    EXPECT_TRUE(p_.dialogs.shown.empty());
    ASSERT_EQ(alarms_.count(), 3);
    EXPECT_EQ(alarms_.alarm(1), plain);
    EXPECT_EQ(alarms_.alarm(2), loud);
    EXPECT_EQ(alarms_.alarm(3), named);
}

// A sound key that cannot be used falls back to its default on its own;
// the alarm and its other keys load as they would without it.
struct SoundKeysCase {
    const char* name;
    // A null QString leaves the key out of the file, while an empty QString writes the key with an
    // empty value.
    QString sound, ring, volume, fade;  // a null QString: key absent
    AlarmSoundSettings expected;
};

class SoundKeysTest : public ::testing::TestWithParam<SoundKeysCase> {};

// Alarms 1 and 2 differ only in alarm 1's sound keys. The checks below show that a bad sound key
// raises no box, leaves the alarm's other keys intact, and does not touch alarm 2, which stays a
// plain beep.
TEST_P(SoundKeysTest, ReadsEachKeyTolerantly) {
    const SoundKeysCase& c = GetParam();
    FakePlatform p;
    p.clock.set(2030, 1, 1, 8, 0);
    p.settings.put(kSettings, u"Alarm count"_s, u"2"_s);
    for (const QString& prefix : {u"Alarm 001 "_s, u"Alarm 002 "_s}) {
        p.settings.put(kAlarms, prefix + u"Time"_s, u"2030/06/15-10:00"_s);
        p.settings.put(kAlarms, prefix + u"Disp"_s, u"2030/06/15-10:00"_s);
        p.settings.put(kAlarms, prefix + u"Options"_s, u"TFFXX!2!1"_s);
        p.settings.put(kAlarms, prefix + u"Message"_s, u"Wake"_s);
    }
    const std::pair<QString, QString> keys[] = {
        {u"Sound"_s, c.sound}, {u"Ring"_s, c.ring}, {u"Volume"_s, c.volume}, {u"Fade"_s, c.fade}};
    for (const auto& [key, value] : keys) {
        if (!value.isNull()) {
            p.settings.put(kAlarms, u"Alarm 001 "_s + key, value);
        }
    }
    p.alarms.load();
    EXPECT_TRUE(p.dialogs.shown.empty());
    ASSERT_EQ(p.alarms.count(), 2);
    EXPECT_EQ(p.alarm(1).sound, c.expected);
    EXPECT_TRUE(p.alarm(1).important);
    EXPECT_EQ(p.alarm(1).repeat, Repeat::Daily);
    EXPECT_EQ(p.alarm(1).trimmedMessage(), u"Wake"_s);
    EXPECT_TRUE(p.alarm(2).sound.isPlainBeep());
}

// From the rows: volume is read from 10 to 100 and fade from 0 to 120, and anything else falls
// back to the default. Blanks around a number are allowed, but "50%" is refused. Ring accepts
// "True" or "true" but not "yes". A theme name is kept, while a relative path is dropped and
// leaves the default sound.
INSTANTIATE_TEST_SUITE_P(
    Store, SoundKeysTest,
    ::testing::Values(
        SoundKeysCase{"Absent", {}, {}, {}, {}, {}},
        SoundKeysCase{"AllSet",
                      u"/tmp/a.wav"_s,
                      u"True"_s,
                      u"10"_s,
                      u"0"_s,
                      {.sound = u"/tmp/a.wav"_s, .ringUntilAnswered = true, .volumePercent = 10}},
        SoundKeysCase{"Limits",
                      u"bell"_s,
                      u"true"_s,
                      u"100"_s,
                      u"120"_s,
                      {.sound = u"bell"_s, .ringUntilAnswered = true, .fadeSeconds = 120}},
        SoundKeysCase{"OutOfRange", {}, u"yes"_s, u"9"_s, u"121"_s, {}},
        SoundKeysCase{"NotNumbers", {}, u"False"_s, u"50%"_s, u"-1"_s, {}},
        SoundKeysCase{"Empty", u""_s, u""_s, u""_s, u""_s, {}},
        SoundKeysCase{"RelativePath", u"Music/a.ogg"_s, {}, u" 70 "_s, {}, {.volumePercent = 70}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RingLimit, TenMinutesUnlessAWholeNumberFromOneTo120) {
    // From the cases: an absent key gives 10 minutes. A whole number from 1 to 120 is used, blanks
    // around it allowed. Zero, 121, a negative number or trailing text all give 10.
    const std::pair<QString, int> cases[] = {{{}, 10},        {u"1"_s, 1},    {u"120"_s, 120},
                                             {u"0"_s, 10},    {u"121"_s, 10}, {u"5x"_s, 10},
                                             {u" 30 "_s, 30}, {u"-3"_s, 10}};
    for (const auto& [text, minutes] : cases) {
        FakePlatform p;
        if (!text.isNull()) {
            p.settings.put(kSettings, u"RingLimitMinutes"_s, text);
        }
        EXPECT_EQ(ringLimitMinutes(p.settings), minutes) << text.toStdString();
    }
}

}  // namespace
}  // namespace dorvane
