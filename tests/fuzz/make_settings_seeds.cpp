// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of settings_file_fuzz with the program's own writer,
// so the seeds are the real layout: a few alarms, and each kind of damage
// met in the field made from them. They stay small: the fuzzer's inputs are
// no longer than its seeds need (see scripts/fuzz.sh).
//
//   make_settings_seeds <folder>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "support/alarmtables.h"

using namespace dorvane;

namespace {

// Saves a table of `count` alarms from `makeTable('A', count)` to a `Dorvane.ini` inside a
// temporary folder, then returns that file's bytes. The folder is removed on return, after
// `readAll`, because `file` is destroyed before `folder`. A failed save exits with status 1, so no
// seed is ever built from a table that was not written.
QByteArray savedTable(int count) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Dorvane.ini");
    testsupport::IniWorld w(path);
    w.alarms.adopt(testsupport::makeTable('A', count));
    if (const QString error = w.save(); !error.isEmpty()) {
        std::fprintf(stderr, "cannot save a table of %d alarms: %s\n", count,
                     error.toLocal8Bit().constData());
        std::exit(1);
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Replaces only the first match of `from`. `bytes` is taken by value, so `few` is never changed
// and each seed starts again from the saved table. A text the writer no longer produces exits with
// status 1 instead of quietly writing an unedited seed under a misleading name.
QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = bytes.indexOf(from);
    if (at < 0) {
        std::fprintf(stderr, "seed edit: %s not found\n", from.constData());
        std::exit(1);
    }
    return bytes.replace(at, from.size(), to);
}

}  // namespace

// Exits with status 2 on wrong usage and 1 on any failed save, edit or write. The target folder is
// not created here, so it must already exist.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_settings_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Every seed derives from this one saved table of three alarms, so the seeds share the
    // writer's real key spelling and ordering.
    const QByteArray few = savedTable(3);
    // The count key exactly as the writer spells it; each `count_*` edit fails the run if the
    // saved table ever spells it another way.
    const QByteArray count = "Alarm%20count=3";
    // The table is built in full before anything is written, so a failed edit leaves the folder
    // untouched. The truncated seed keeps two thirds of the bytes by integer division: 301 bytes
    // give 200.
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"few_alarms.ini", few},
        {"stray_quote.ini", replaced(few, "Alarm%20002%20Message=", "Alarm%20002%20Message=\"")},
        {"truncated.ini", few.left(few.size() * 2 / 3)},
        {"unterminated_header.ini", replaced(few, "[Alarms]", "[Alarms")},
        {"byte_order_mark.ini", "\xEF\xBB\xBF" + few},
        {"count_suffix.ini", replaced(few, count, "Alarm%20count=3x")},
        {"count_decimal.ini", replaced(few, count, "Alarm%20count=3.0")},
        {"count_too_big.ini", replaced(few, count, "Alarm%20count=2147483648")},
        {"count_low.ini", replaced(few, count, "Alarm%20count=1")},
        {"count_repeated.ini", few + "\n[Settings]\nAlarm%20count=1\n"},
        {"crlf_lines.ini", QByteArray(few).replace("\n", "\r\n")},
        {"latin1_message.ini", replaced(few, "Message=", "Message=Caf\xe9 \xff ")},
        {"sound_keys.ini",
         replaced(replaced(few, "Alarm%20002%20Message=",
                           "Alarm%20002%20Sound=/tmp/wake%20up.ogg\nAlarm%20002%20Ring=True\n"
                           "Alarm%20002%20Volume=50\nAlarm%20002%20Fade=120\n"
                           "Alarm%20002%20Message="),
                  count, "Alarm%20count=3\nRingLimitMinutes=30")},
        {"sound_keys_bad.ini",
         replaced(replaced(few, "Alarm%20001%20Message=",
                           "Alarm%20001%20Sound=../x.wav\nAlarm%20001%20Ring=yes\n"
                           "Alarm%20001%20Volume=9\nAlarm%20001%20Fade=-1\n"
                           "Alarm%20001%20Message="),
                  count, "Alarm%20count=3\nRingLimitMinutes=0x10")},
        // Alarm 2 is the daily one.
        {"days_key.ini",
         replaced(few, "Alarm%20002%20Message=",
                  "Alarm%20002%20Days=\"mon,tue,wed,thu,fri\"\nAlarm%20002%20Message=")},
        {"days_key_bad.ini",
         replaced(replaced(few, "Alarm%20001%20Message=",
                           "Alarm%20001%20Days=sat\nAlarm%20001%20Message="),
                  "Alarm%20002%20Message=", "Alarm%20002%20Days=fri-\nAlarm%20002%20Message=")},
        {"timer_second.ini", replaced(few, "Alarm%20002%20Message=",
                                      "Alarm%20002%20Second=27\nAlarm%20002%20Message=")},
        {"timer_second_bad.ini",
         replaced(replaced(few, "Alarm%20001%20Message=",
                           "Alarm%20001%20Second=60\nAlarm%20001%20Message="),
                  "Alarm%20003%20Message=", "Alarm%20003%20Second=x7\nAlarm%20003%20Message=")},
        {"sections_repeated.ini",
         few + "\n[Alarms]\nAlarm%20002%20Message=again\n[general]\nk=v\n"},
    };
    // Stops at the first seed that cannot be opened or is written short. Seeds already written
    // stay in the folder.
    for (const auto& seed : seeds) {
        QFile out(folder + u'/' + QString::fromLatin1(seed.name));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
