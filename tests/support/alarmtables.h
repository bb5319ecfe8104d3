// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Full alarm tables for the benchmarks, the crash-safety test and the fuzz seeds, and an
// alarm clock that keeps them in a real INI file.

#include <QString>

#include "alarm/alarmfile.h"
#include "alarm/alarmrecord.h"
#include "storage/inisettingsstore.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {

// The most alarms the stored key names tell apart.
inline constexpr int kFullTable = 999;

// Messages that make QSettings quote and escape: commas, semicolons, quotes,
// a leading "@", non-ASCII text and line breaks all occur in real use.
inline QString sampleMessage(int index, char variant) {
    static const char16_t* const kPhrases[] = {
        u"Dentist, bring the forms; ask about the \"deep clean\"",
        u"@home: water the plants",
        u"Réunion équipe — salle 3",
        u"Line one\r\nLine two",
        u"Pay rent = 950.00; transfer before noon",
        u"Call Mum",
    };
    const QString phrase = QString::fromUtf16(kPhrases[index % 6]);
    // Lengths spread up to a few hundred characters, as typed messages are.
    const QString padding(index % 7 * 40, QLatin1Char(variant == 'A' ? 'a' : 'b'));
    return QStringLiteral("%1 #%2 %3 %4")
        .arg(phrase)
        .arg(index)
        .arg(QLatin1Char(variant))
        .arg(padding)
        .trimmed();
}

// Table A and table B differ in every alarm (time, flags and message), so a
// file that mixes them can never pass for either.
inline AlarmTable makeTable(char variant, int count = kFullTable) {
    const int shift = variant == 'A' ? 0 : 1;
    AlarmTable table;
    for (int i = 1; i <= count; ++i) {
        AlarmRecord a;
        a.trigger = {2030 + (i * 7 + shift) % 70, 1 + (i + shift) % 12, 1 + (i * 3 + shift) % 28,
                     (i * 5 + shift) % 24, (i * 11 + shift) % 60};
        a.display = a.trigger;
        a.tweak = (i + shift) % 5 == 0;
        if (a.tweak) {
            a.display.hour = (a.trigger.hour + 3) % 24;
        }
        a.important = (i + shift) % 3 == 0;
        a.triggered = (i + shift) % 11 == 0;
        a.repeat = static_cast<Repeat>((i + shift) % 8);
        a.id = i;
        a.message = sampleMessage(i, variant);
        table.append(a);
    }
    return table;
}

// The fakes of the platform with the real INI settings store underneath.
struct IniWorld {
    explicit IniWorld(const QString& iniPath) : settings(iniPath) {
        dialogs.boxOpen = [this] { return alarms.boxOpen(); };
        alarms.setContactAddress(u"support@dorvane.example"_s);
    }

    // Writes the whole table in memory as every change does; the store's
    // reason on failure.
    QString save() { return AlarmFile(settings).save(alarms.alarms()); }

    FakeClock clock;
    IniSettingsStore settings;
    FakeDialogs dialogs;
    FakeShutdown shutdown;
    AlarmClock alarms{AlarmServices{clock, settings, dialogs, shutdown}};
};

}  // namespace dorvane::testsupport
