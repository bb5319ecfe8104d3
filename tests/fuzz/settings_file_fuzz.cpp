// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file made of arbitrary bytes, read the way the program reads
// it at start-up (through the INI store, kept in memory) and saved back.
// Every stored alarm must be loaded, what was loaded must come back whole
// from the saved file, which must read cleanly, and a file that lost
// anything in the save must have been kept as found first.

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "alarm/alarmfile.h"
#include "storage/inifile.h"
#include "support/fakes.h"
#include "support/memoryinistore.h"

using namespace dorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Few enough that one input stays quick: each alarm missing below the
// highest is loaded as a repaired one, so "Alarm 801" alone is a table of
// 801 alarms, a hundred times the work of a few. Tables past 999 alarms
// and gaps among them are the unit tests' part.
constexpr int kMostAlarms = 40;

// An alarm clock over one in-memory settings file.
struct MemoryClock {
    explicit MemoryClock(QByteArray bytes) : store(std::move(bytes)) {
        fakes.dialogs.boxOpen = [this] { return alarms.boxOpen(); };
    }
    testsupport::FakePlatform fakes;
    testsupport::MemoryIniStore store;
    AlarmClock alarms{AlarmServices{fakes.clock, store, fakes.dialogs, fakes.shutdown}};
};

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings_file_fuzz: %s\n", what);
        std::abort();
    }
}

// The highest alarm the file stores: keys exactly as the store writes them,
// "Alarm 007 Time" or "Alarm 1000 Message".
int highestAlarm(const IniFile& file) {
    int highest = 0;
    for (const QString& key : file.keys(u"Alarms"_s)) {
        const QStringList words = key.split(u' ');
        bool number = false;
        const int index = words.size() == 3 ? words[1].toInt(&number) : 0;
        const bool field = words.size() == 3 && (words[2] == u"Time" || words[2] == u"Disp" ||
                                                 words[2] == u"Options" || words[2] == u"Message");
        if (number && field && index > 0 && words[0] == u"Alarm" &&
            key.startsWith(alarmKeyPrefix(index))) {
            highest = std::max(highest, index);
        }
    }
    return highest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "settings_file_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IniFile before = IniFile::parse(input);
    const int stored = highestAlarm(before);
    if (stored > kMostAlarms) {
        return -1;
    }
    MemoryClock first(input);
    first.alarms.load();
    // A count of 0 or less is a table the user emptied; any other count
    // loads every alarm stored.
    const std::optional<int> count =
        leadingNumberIfAny(before.value(u"Settings"_s, u"Alarm count"_s).value_or(u"0"_s));
    if (!count || *count > 0) {
        check(first.alarms.count() >= stored, "a stored alarm was not loaded");
    }
    // Whatever the sound keys hold, what is loaded is within the player's limits.
    const int ringLimit = ringLimitMinutes(first.store);
    check(ringLimit >= AlarmSoundRequest::kMinRingLimitMinutes &&
              ringLimit <= AlarmSoundRequest::kMaxRingLimitMinutes,
          "a ring limit out of bounds");
    for (const AlarmRecord& alarm : first.alarms.alarms()) {
        check(AlarmSoundSettings::volumeAllowed(alarm.sound.volumePercent) &&
                  AlarmSoundSettings::fadeAllowed(alarm.sound.fadeSeconds) &&
                  storedSoundUsable(alarm.sound.sound),
              "a sound setting out of bounds");
        check(alarm.days.bits() <= Weekdays::everyDay().bits() &&
                  (alarm.days.isEmpty() || alarm.days.limits()),
              "days kept that are no limit");
        check(alarm.trigger.second >= 0 && alarm.trigger.second <= 59 &&
                  alarm.display.second == alarm.trigger.second,
              "a timer's second out of bounds");
    }
    // Written as every change writes the table.
    check(AlarmFile(first.store).save(first.alarms.alarms()).isEmpty(), "the save failed");

    // What the save could not carry over as it was is kept as found first.
    const IniFile after = IniFile::parse(first.store.bytes());
    if (!before.damage().isEmpty() || after.latin1Values() < before.latin1Values()) {
        check(first.store.damagedCopy() == input, "no copy of the file as found");
    }

    // The saved file reads cleanly (no notice at all) and gives back the table.
    MemoryClock second(first.store.bytes());
    second.alarms.load();
    check(second.fakes.dialogs.shown.empty(), "the saved file does not read cleanly");
    check(second.alarms.count() == first.alarms.count(), "the saved table has another length");
    for (int i = 1; i <= first.alarms.count(); ++i) {
        AlarmRecord expected = first.alarms.alarm(i);
        expected.message = expected.trimmedMessage();
        check(second.alarms.alarm(i) == expected, "an alarm changed in the save");
    }
    return 0;
}
