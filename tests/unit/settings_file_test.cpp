// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: its layout, damage, odd files in its place and
// saves that cannot complete.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "alarm/alarmfile.h"
#include "storage/inicodec.h"
#include "storage/inifile.h"
#include "storage/inisettingsstore.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;

QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

AlarmRecord alarmWith(const QString& message) {
    AlarmRecord alarm;
    alarm.trigger = {2030, 3, 5, 9, 30};
    alarm.display = alarm.trigger;
    alarm.message = message;
    return alarm;
}

// An alarm clock whose store is a real INI file in a folder of its own.
class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() {
        p_.dialogs.boxOpen = [this] { return alarms_.boxOpen(); };
        alarms_.setContactAddress(u"support@dorvane.example"_s);
        QObject::connect(&alarms_, &AlarmClock::saveFailed,
                         [this](const QString& reason) { saveFailures_ << reason; });
    }
    // An alarm in memory only, as a load would leave it.
    void addAlarm(const QString& message) {
        AlarmTable table = alarms_.alarms();
        AlarmRecord alarm = alarmWith(message);
        alarm.id = table.count() + 1;
        table.append(alarm);
        alarms_.adopt(std::move(table));
    }
    // Writes the whole table as every change does; the store's reason on failure.
    QString save() { return AlarmFile(ini_).save(alarms_.alarms()); }
    QStringList messages() const {
        QStringList list;
        for (const AlarmRecord& alarm : alarms_.alarms()) {
            list << alarm.trimmedMessage();
        }
        return list;
    }

    QTemporaryDir folder_;
    QString path_ = folder_.path() + u"/Dorvane.ini"_s;
    FakePlatform p_;
    IniSettingsStore ini_{path_};
    AlarmClock alarms_{AlarmServices{p_.clock, ini_, p_.dialogs, p_.shutdown}};
    QStringList saveFailures_;
};

// Values that need quoting or escapes come back as they were; keys are
// percent-encoded as QSettings writes them.
TEST(IniFile, EveryValueComesBackAsItWasStored) {
    const QString values[] = {u""_s,
                              u"plain"_s,
                              u"Dentist; bring the letter, please"_s,
                              u"a=b"_s,
                              u"  padded  "_s,
                              u"@home"_s,
                              u"@@twice"_s,
                              u"quote \" and \\ backslash"_s,
                              u"line one\nline two\r\n\ttabbed"_s,
                              QString(QChar(1)) + u"a1f"_s,
                              QString(QChar(0)) + u"7"_s,
                              QString(QChar(0xD800)) + u"a"_s + QChar(0xDC01) + u"\U0001F600"_s,
                              QString(QChar(1)) + u"a\uFEFFb"_s,  // a mark after an escape
                              u"na\u00efve \u00fcnic\u00f6de \u20ac \U0001F600"_s,
                              u"\"unbalanced"_s};
    IniFile file;
    int i = 0;
    for (const QString& value : values) {
        file.set(u"Alarms"_s, u"Alarm %1 Message"_s.arg(++i), value);
    }
    const QByteArray bytes = file.serialize();
    EXPECT_TRUE(bytes.contains("Alarm%201%20Message="));
    const IniFile back = IniFile::parse(bytes);
    EXPECT_TRUE(back.damage().isEmpty()) << back.damage().join(u"; "_s).toStdString();
    i = 0;
    for (const QString& value : values) {
        EXPECT_EQ(back.value(u"Alarms"_s, u"Alarm %1 Message"_s.arg(++i)), value) << i;
    }
}

struct ReadCase {
    const char* line;
    const char* value;
};

// Lines as QSettings writes them, and as people edit them.
TEST(IniFile, ReadsTheLayoutQSettingsWrites) {
    const ReadCase cases[] = {
        {"k=\"a, b\"", "a, b"},
        {"k=a, b", "a, b"},
        {"k=a ; a comment", "a"},
        {"k=  spaced  ", "spaced"},
        {"k=\"  kept  \"", "  kept  "},
        {"k=\\x41\\102", "AB"},
        {"k=@@at", "@at"},
        {"k=caf\xc3\xa9", "caf\xc3\xa9"},
        {"k=trailing\\", "trailing"},
        {"k=a\\qb", "ab"},
        // Not UTF-8: an older editor's Latin-1, every byte kept.
        {"k=Caf\xe9 \xff number 3", "Caf\xc3\xa9 \xc3\xbf number 3"},
        {"k=\"\xe9t\xe9, \\x41\"", "\xc3\xa9t\xc3\xa9, A"},
    };
    for (const ReadCase& c : cases) {
        const IniFile file = IniFile::parse(QByteArray("[S]\n") + c.line + "\n");
        EXPECT_EQ(file.value(u"S"_s, u"k"_s), QString::fromUtf8(c.value)) << c.line;
        EXPECT_TRUE(file.damage().isEmpty()) << c.line;
    }
    const IniFile keys = IniFile::parse("[Settings]\nAlarm%20count=3\n[%U00E9t%E9]\nx=1\n");
    EXPECT_EQ(keys.value(u"Settings"_s, u"Alarm count"_s), u"3"_s);
    EXPECT_EQ(keys.value(u"\u00e9t\u00e9"_s, u"x"_s), u"1"_s);
}

struct QuoteCase {
    const char* line;
    bool damaged;
};

// Only a double quote left open is damage; escaped ones and those in a
// comment are not.
TEST(IniFile, AnOpenQuoteIsDamageWhereverItStands) {
    const QuoteCase cases[] = {
        {"k=\"a", true},     {"k=\"a\\\"b", true}, {"k=a \"b\" \"c", true}, {"k=\"a;b\"", false},
        {"k=a ; \"", false}, {"k=\\\"", false},    {"k=\"a\\\\\"", false},  {"k=a\\", false},
    };
    for (const QuoteCase& c : cases) {
        const IniFile file = IniFile::parse(QByteArray("[S]\n") + c.line + "\n");
        EXPECT_EQ(!file.damage().isEmpty(), c.damaged) << c.line;
        bool open = false;
        decodeIniValue(QByteArray(c.line).mid(2), &open);
        EXPECT_EQ(open, c.damaged) << c.line << ": the value's reader disagrees";
    }
}

// Sections and keys are found, replaced and removed alike in a section of
// a few keys and in one of many, and a section met again gathers its keys.
TEST(IniFile, SectionsAndKeysAreFoundWhateverTheirNumber) {
    for (const int keys : {1, 8, 9, 2000}) {
        QByteArray text;
        for (int i = 0; i < keys; ++i) {
            text += "[S" + QByteArray::number(i % 500) + "]\nk" + QByteArray::number(i) + "=" +
                    QByteArray::number(i) + "\n[Big]\nk" + QByteArray::number(i) + "=v\n";
        }
        IniFile file = IniFile::parse(text);
        EXPECT_EQ(file.keys(u"Big"_s).size(), keys);
        EXPECT_EQ(file.keys(u"Big"_s).last(), u"k%1"_s.arg(keys - 1));
        EXPECT_EQ(file.value(u"S%1"_s.arg((keys - 1) % 500), u"k%1"_s.arg(keys - 1)),
                  QString::number(keys - 1));
        file.set(u"Big"_s, u"k0"_s, u"changed"_s);
        file.removeKey(u"Big"_s, u"k%1"_s.arg(keys / 2));
        file.set(u"Big"_s, u"new"_s, u"added"_s);
        EXPECT_EQ(file.value(u"Big"_s, u"k0"_s),
                  keys / 2 == 0 ? std::nullopt : std::optional(u"changed"_s));
        EXPECT_EQ(file.value(u"Big"_s, u"k%1"_s.arg(keys / 2)), std::nullopt);
        EXPECT_EQ(file.value(u"Big"_s, u"new"_s), u"added"_s);
        EXPECT_EQ(file.keys(u"Big"_s).size(), keys);
        file.removeSection(u"S0"_s);
        EXPECT_EQ(file.value(u"S0"_s, u"k0"_s), std::nullopt);
        EXPECT_EQ(file.value(u"Big"_s, u"new"_s), u"added"_s) << "after a section before it went";

        const IniFile again = IniFile::parse(file.serialize());
        EXPECT_EQ(again.serialize(), file.serialize());
        EXPECT_EQ(again.keys(u"Big"_s), file.keys(u"Big"_s));
    }
}

// RLIMIT_FSIZE makes the write of the larger new file come up short, the way
// a nearly full disk does (without needing one).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SettingsFile, ASaveCutShortKeepsTheOldFileAndSaysSo) {
    addAlarm(u"keep me"_s);
    ASSERT_EQ(save(), QString());
    const QByteArray before = readFile(path_);
    const QString filler = u"alarm number %1, with a message long enough to fill the disk"_s;
    for (int i = 2; i < 100; ++i) {
        addAlarm(filler.arg(i));
    }
    {
        const FileSizeLimit limit(4096);
        EXPECT_EQ(alarms_.add(alarmWith(filler.arg(100))).result(),
                  ChangeOutcome::Result::NotSaved);
    }
    ASSERT_EQ(saveFailures_.size(), 1);
    const QString report = saveFailures_[0];
    EXPECT_TRUE(report.startsWith(u"cannot write "_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(path_));
    EXPECT_TRUE(p_.dialogs.shown.empty()) << "the program shows the box, not the clock";
    EXPECT_EQ(alarms_.count(), 99) << "the alarm that was not saved is undone";
    EXPECT_EQ(readFile(path_), before);

    alarms_.load();
    EXPECT_EQ(messages(), QStringList{u"keep me"_s});
}

struct Damage {
    const char* name;
    QByteArray from, to;  // the bytes replaced; "to" empty with "from" set cuts the file there
    QStringList messages;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFile : public SettingsFile, public ::testing::WithParamInterface<Damage> {};

// Nothing after the damage is lost: the user is told, a copy of the file as
// found is kept, and the next save writes a clean file.
TEST_P(DamagedFile, EveryAlarmIsKeptACopyIsKeptAndTheUserIsTold) {
    const Damage& d = GetParam();
    for (const QString& message : {u"Breakfast"_s, u"Lunch"_s, u"Dinner, with Sam"_s}) {
        addAlarm(message);
    }
    ASSERT_EQ(save(), QString());
    QByteArray bytes = readFile(path_);
    ASSERT_TRUE(bytes.contains(d.from)) << bytes.toStdString();
    if (d.to.isEmpty()) {
        bytes.truncate(bytes.indexOf(d.from) + d.from.size());
    } else {
        bytes.replace(d.from, d.to);
    }
    writeFile(path_, bytes);

    alarms_.load();
    EXPECT_EQ(messages(), d.messages);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    const QString notice = p_.dialogs.shown[0].box.text;
    EXPECT_TRUE(notice.startsWith(u"The settings file "_s + path_ + u" is damaged (line "_s))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"A copy of the damaged file was kept as "_s + path_ + u".bad."_s))
        << notice.toStdString();
    EXPECT_EQ(readFile(path_ + u".bad"_s), bytes);

    ASSERT_EQ(save(), QString());
    alarms_.load();
    EXPECT_EQ(messages(), d.messages);
    EXPECT_EQ(p_.dialogs.shown.size(), 1u) << "the saved file reads cleanly";
}

INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFile,
    ::testing::Values(Damage{"StrayQuote",
                             "Alarm%20002%20Message=Lunch",
                             "Alarm%20002%20Message=\"Lunch",
                             {u"Breakfast"_s, u"Lunch"_s, u"Dinner, with Sam"_s}},
                      Damage{"UnterminatedHeader",
                             "[Alarms]",
                             "[Alarms",
                             {u"Breakfast"_s, u"Lunch"_s, u"Dinner, with Sam"_s}},
                      Damage{"Truncated",
                             "Message=\"Dinner, w",
                             {},
                             {u"Breakfast"_s, u"Lunch"_s, u"Dinner, w"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, ARepeatedCountLineLosesNoAlarm) {
    for (const QString& message : {u"one"_s, u"two"_s, u"three"_s}) {
        addAlarm(message);
    }
    ASSERT_EQ(save(), QString());
    writeFile(path_, readFile(path_) + "\n[Settings]\nAlarm%20count=1\n");

    alarms_.load();
    EXPECT_EQ(messages(), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p_.dialogs.shown[0].box.text.startsWith(u"The alarm count"_s));
}

TEST_F(SettingsFile, AByteOrderMarkReadsAndSavesWithoutError) {
    addAlarm(u"marked"_s);
    ASSERT_EQ(save(), QString());
    writeFile(path_, "\xEF\xBB\xBF" + readFile(path_));

    alarms_.load();
    EXPECT_EQ(messages(), QStringList{u"marked"_s});
    EXPECT_TRUE(alarms_.add(alarmWith(u"second"_s)).isDone());
    EXPECT_TRUE(p_.dialogs.shown.empty()) << p_.dialogs.texts().join(u"|"_s).toStdString();
    alarms_.load();
    EXPECT_EQ(messages(), (QStringList{u"marked"_s, u"second"_s}));
}

// Text from an older editor in Latin-1 reads with its accents and keeps
// them through a save, which writes UTF-8; the file as it was is kept as
// .bad the first time, and values nobody changes stay as they were.
TEST_F(SettingsFile, Latin1TextSurvivesASaveAndTheOriginalIsKept) {
    for (const QString& message : {u"one"_s, u"two"_s, u"three"_s}) {
        addAlarm(message);
    }
    ASSERT_EQ(save(), QString());
    QByteArray bytes = readFile(path_);
    bytes.replace("Alarm%20003%20Message=three", "Alarm%20003%20Message=Caf\xe9 \xff number 3");
    bytes += "\n[Elsewhere]\nnote=d\xe9j\xe0 vu\n";
    writeFile(path_, bytes);

    alarms_.load();
    EXPECT_TRUE(p_.dialogs.shown.empty()) << p_.dialogs.texts().join(u"|"_s).toStdString();
    const QString cafe = u"Caf\u00e9 \u00ff number 3"_s;
    EXPECT_EQ(messages(), (QStringList{u"one"_s, u"two"_s, cafe}));
    EXPECT_FALSE(QFile::exists(path_ + u".bad"_s)) << "nothing was rewritten yet";

    ASSERT_EQ(save(), QString());
    EXPECT_EQ(readFile(path_ + u".bad"_s), bytes);
    EXPECT_TRUE(readFile(path_).contains(cafe.toUtf8()));
    EXPECT_TRUE(readFile(path_).contains("note=d\xe9j\xe0 vu\n"));
    alarms_.load();
    EXPECT_EQ(messages(), (QStringList{u"one"_s, u"two"_s, cafe}));
    EXPECT_EQ(ini_.get(u"Elsewhere"_s, u"note"_s), u"d\u00e9j\u00e0 vu"_s);

    AlarmRecord changed = alarms_.alarm(1);
    changed.message = u"changed"_s;
    ASSERT_TRUE(alarms_.edit(1, changed).isDone());
    EXPECT_EQ(readFile(path_ + u".bad"_s), bytes) << "only the first rewrite keeps a copy";
    EXPECT_TRUE(p_.dialogs.shown.empty()) << p_.dialogs.texts().join(u"|"_s).toStdString();
}

// A file far larger than any settings file is not read (it would only eat
// memory) and never saved over; the user is told why there are no alarms.
TEST_F(SettingsFile, AFileOver64MBIsRefusedAndNeverSavedOver) {
    constexpr qint64 kSize = 64LL * 1024 * 1024 + 1;
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nAlarm%20count=1\n");
        ASSERT_TRUE(file.resize(kSize));  // sparse: no disk needed
    }
    alarms_.load();
    EXPECT_EQ(alarms_.count(), 0);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_EQ(p_.dialogs.shown[0].box.text,
              u"The settings file "_s + path_ +
                  u" is larger than 64 MB (67108865 bytes), far more than any settings file "
                  u"holds,\r\nso no alarms or settings were read from it, and nothing will be "
                  u"saved over it.\r\nPlease move it out of the way and start Dorvane again."_s);

    EXPECT_EQ(alarms_.add(alarmWith(u"not saved"_s)).result(), ChangeOutcome::Result::NotSaved);
    EXPECT_EQ(alarms_.count(), 0);
    ASSERT_EQ(saveFailures_.size(), 1);
    EXPECT_TRUE(saveFailures_[0].contains(
        u"is larger than 64 MB (67108865 bytes), far more than any settings file holds, so "
        u"nothing was saved over it"_s));
    EXPECT_EQ(QFileInfo(path_).size(), kSize);
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(27), "[Settings]\nAlarm%20count=1\n");
    EXPECT_FALSE(QFile::exists(path_ + u".bad"_s));
}

// A named pipe would block the first read for ever: it is reported once,
// read as nothing and never saved over.
TEST_F(SettingsFile, ANamedPipeInPlaceOfTheFileIsReportedNotOpened) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);

    alarms_.load();
    EXPECT_EQ(alarms_.count(), 0);
    ASSERT_EQ(p_.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p_.dialogs.shown[0].box.text.startsWith(u"The settings file "_s + path_ +
                                                        u" is not a regular file,"_s));
    EXPECT_EQ(alarms_.add(alarmWith(u"not saved"_s)).result(), ChangeOutcome::Result::NotSaved);
    EXPECT_EQ(alarms_.count(), 0);
    ASSERT_EQ(saveFailures_.size(), 1);
    EXPECT_TRUE(saveFailures_[0].contains(u"is not a regular file"_s));
    EXPECT_EQ(p_.dialogs.shown.size(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsFile, ASymlinkToARegularFileIsReadAndStaysALink) {
    const QString real = folder_.path() + u"/elsewhere.ini"_s;
    writeFile(real, "[Settings]\nAlarm%20count=0\n");
    ASSERT_TRUE(QFile::link(real, path_));
    ASSERT_TRUE(alarms_.add(alarmWith(u"linked"_s)).isDone());
    EXPECT_TRUE(QFileInfo(path_).isSymLink());
    EXPECT_TRUE(readFile(real).contains("linked"));
    alarms_.load();
    EXPECT_EQ(messages(), QStringList{u"linked"_s});
}

// A chain of links is followed to its end, as realpath follows it (each
// relative link from the folder it stands in): the last file is the one
// replaced, and every link on the way stays a link.
TEST(SettingsFileLinks, ASaveWritesTheFileAtTheEndOfAChainOfLinks) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"a/b"_s);
    const QString real = folder.filePath(u"a/b/real.ini"_s);
    writeFile(real, "[Settings]\nKept=yes\n");
    ASSERT_TRUE(QFile::link(u"b/real.ini"_s, folder.filePath(u"a/link2"_s)));
    ASSERT_TRUE(QFile::link(u"a/link2"_s, folder.filePath(u"Dorvane.ini"_s)));

    IniSettingsStore store(folder.filePath(u"Dorvane.ini"_s));
    ASSERT_EQ(store.save(u"Settings"_s, u"Saved"_s, u"1"_s), QString());

    EXPECT_EQ(readFile(real), "[Settings]\nKept=yes\nSaved=1\n");
    EXPECT_EQ(QFileInfo(folder.filePath(u"Dorvane.ini"_s)).symLinkTarget(),
              folder.filePath(u"a/link2"_s));
    EXPECT_EQ(QFileInfo(folder.filePath(u"a/link2"_s)).symLinkTarget(), real);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System),
              QStringList{u"Dorvane.ini"_s});
}

// A file that is there but cannot be read is told apart from no file at
// all, which is simply no settings yet; a named pipe is looked at, never
// opened for a read that would wait for ever.
TEST(SettingsFileReadFailure, SaysWhyAFileThatIsThereCannotBeRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Dorvane.ini"_s);
    const QByteArray encoded = QFile::encodeName(path);
    struct Case {
        const char* what;
        std::function<void()> make;
        QString says;              // after the path; empty for no failure
        bool rootReadsIt = false;  // permissions do not stop root
    };
    const std::vector<Case> cases = {
        {"absent", [] {}, {}},
        {"an empty file", [&] { writeFile(path, ""); }, {}},
        {"a folder", [&] { ASSERT_TRUE(QDir(folder.path()).mkdir(u"Dorvane.ini"_s)); },
         u"is not a regular file, so nothing could be read from it."_s},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(encoded.constData(), 0600), 0); },
         u"is not a regular file, so nothing could be read from it."_s},
        {"a loop of links",
         [&] {
             ASSERT_TRUE(QFile::link(u"loop"_s, path));
             ASSERT_TRUE(QFile::link(u"Dorvane.ini"_s, folder.filePath(u"loop"_s)));
         },
         u"cannot be read ("_s + QString::fromLocal8Bit(std::strerror(ELOOP)) +
             u"), so nothing could be read from it."_s},
        {"unreadable",
         [&] {
             writeFile(path, "[Settings]\nAlarm%20count=0\n");
             ASSERT_EQ(::chmod(encoded.constData(), 0), 0);
         },
         u"cannot be read (Permission denied), so nothing could be read from it."_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        c.make();
        if (c.rootReadsIt && ::geteuid() == 0) {
            continue;
        }
        const IniSettingsStore store(path);
        const QString expected =
            c.says.isEmpty() ? QString() : u"The settings file "_s + path + u' ' + c.says;
        EXPECT_EQ(store.readFailure(), expected);
        EXPECT_EQ(store.get(u"Settings"_s, u"Alarm count"_s, u"none"_s), u"none"_s);
    }
}

}  // namespace
}  // namespace dorvane
