// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "conversions/conversionsfile.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakeDialogs;

// Header for a two-record table: the specifier, a count of 2, then a check number. In every header
// written here, count plus check is 255 (2+253, 36+219, 1+254, 37+218, 0+255), yet reading accepts
// any check number.
const QByteArray kHeaderOf2 = "\"conv-1a\",2,253\r\n";
// Follows the header with two records, each made of a sequence number, a quoted name, a unit and a
// formula, ending in CR LF. The blank that starts " a" must survive a read, as kTwo expects.
const QByteArray kTwoRecords = kHeaderOf2 + "1,\"One\",\" a\",\"#\"\r\n2,\"Two\",\"b\",\"#*2\"\r\n";

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare alike here; where that matters, QFile::exists is checked as well.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper, not from the calling test. A
// failed write is reported, and the caller still runs on and fails on its own expectations.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// "comma in a name" as a test name: "commainaname".
std::string caseName(const char* description) {
    // Strips every character that is not an ASCII letter or digit, because gtest parameter names
    // may hold only those and underscores. Descriptions that differ only in blanks or punctuation
    // would end up with the same name.
    return QString::fromLatin1(description)
        .remove(QRegularExpression(u"[^A-Za-z0-9]"_s))
        .toStdString();
}

// A data folder with conv.dat in it, and the boxes the load shows.
class ConversionsFileTest : public ::testing::Test {
protected:
    // Each fixture has its own QTemporaryDir, removed when the fixture is destroyed, so every test
    // starts with a folder holding no conv.dat.
    QString folder() const { return dir_.path(); }
    QString file() const { return dir_.filePath(u"conv.dat"_s); }
    // Every load shows its boxes through dialogs_, so a test can count the boxes and read their
    // text, icon and title.
    ConversionTable load() { return loadConversions(folder(), dialogs_); }

    QTemporaryDir dir_;
    FakeDialogs dialogs_;
};

// With no conv.dat, the load returns the defaults, shows no box and writes the file. That file is
// a header plus 36 records, 37 CR LF lines in all, and splitting on LF leaves an empty 38th piece
// only when nothing follows the last line.
TEST_F(ConversionsFileTest, MissingFileBecomesTheDefaultsByteForByteWithoutAWord) {
    EXPECT_EQ(load(), defaultConversions());
    EXPECT_TRUE(dialogs_.shown.empty());
    const QByteArray bytes = readAll(file());
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 38);  // 37 lines and nothing after the last CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    for (qsizetype i = 0; i < 37; ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    }
    EXPECT_EQ(lines[0], "\"conv-1a\",36,219\r");
    EXPECT_EQ(lines[1], "1,\"Centimetres to inches\",\" in\",\"#/2.54\"\r");
    // lines[20] is record 20, which is index 19 of the table. The superscript is written as one
    // Latin-1 byte, not as UTF-8.
    EXPECT_EQ(lines[20], "20,\"Cubic metres to cubic feet\",\" ft\xb3\",\"#/0.0283\"\r");
    EXPECT_EQ(lines[34],
              "34,\"Fahrenheit to celsius\",\"\xb0"
              "C\",\"#-32*0.5555556\"\r");
}

// The four defaults put right, and the count and check number kept.
TEST(DefaultConversions, CarryTheCorrectedCubicAndGallonRecords) {
    // Indexes count from 0, so table[19] is record 20 in the file and table[24] is record 25.
    const ConversionTable& table = defaultConversions();
    ASSERT_EQ(table.size(), 36);
    EXPECT_EQ(table[19],
              (ConversionRecord{u"Cubic metres to cubic feet"_s, u" ft\u00b3"_s, u"#/0.0283"_s}));
    EXPECT_EQ(table[24],
              (ConversionRecord{u"Cubic feet to cubic metres"_s, u" m\u00b3"_s, u"#*0.0283"_s}));
    EXPECT_EQ(table[22].formula, u"#/3.785"_s);
    EXPECT_EQ(table[27].formula, u"#*3.785"_s);
    // Only these records changed, so the header keeps the same count and check number as before.
    EXPECT_TRUE(writeConversionsBytes(table).startsWith("\"conv-1a\",36,219\r\n"));
}

// Each table, written out and read back, must come back equal with an empty failure text.
TEST(ConversionsBytes, WhatIsWrittenReadsBackTheSame) {
    // Covers a comma inside a name, a character Latin-1 cannot hold, and two blanks at the start
    // of a unit. The write must quote and encode each so that the read restores it exactly.
    const ConversionTable odd{{u"Litres, British"_s, u" gal"_s, u"#/4.546"_s},
                              {u"Beyond Latin-1 \u20ac"_s, u"  \u00b5m"_s, u"#*1000"_s}};
    // Latin-1 whose bytes would read as UTF-8 ("\u00c2\u00b0" is C2 B0).
    const ConversionTable lookalike{{u"Degrees"_s, u"\u00c2\u00b0C"_s, u"#"_s}};
    for (const ConversionTable& table : {defaultConversions(), odd, lookalike}) {
        const ConversionsReading reading = readConversionsBytes(writeConversionsBytes(table));
        EXPECT_EQ(reading.failure, QString());
        EXPECT_EQ(reading.table, table);
    }
}

// A well-formed file: the bytes written to conv.dat and the table a load must return. Its name
// becomes the case name through caseName.
struct GoodFile {
    const char* name;
    QByteArray bytes;
    ConversionTable table;
};

class GoodFileTest : public ConversionsFileTest, public ::testing::WithParamInterface<GoodFile> {};

// A good file is used as it is. No box is shown, the bytes on disk are not rewritten (not even LF
// to CR LF, nor UTF-8 to Latin-1), and no .bad copy is made.
TEST_P(GoodFileTest, IsReadAndLeftAlone) {
    writeAll(file(), GetParam().bytes);
    EXPECT_EQ(load(), GetParam().table);
    EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.texts().join(u'|').toStdString();
    EXPECT_EQ(readAll(file()), GetParam().bytes);
    EXPECT_FALSE(QFile::exists(file() + u".bad"_s));
}

// The header counts 37 records. A 38th record and a line of rubbish follow, and the reader must
// never reach them, since it stops after the counted records.
QByteArray thirtySeven() {
    QByteArray bytes = "\"conv-1a\",37,218\r\n";
    for (int i = 1; i <= 37; ++i) {
        bytes += QByteArray::number(i) + ",\"C" + QByteArray::number(i) + "\",\"u\",\"#\"\r\n";
    }
    return bytes + "38,\"never read\",\"\",\"\"\r\nand rubbish after it";
}

// The table those 37 records read as: names C1 to C37, each with unit "u" and formula "#".
ConversionTable thirtySevenTable() {
    ConversionTable table;
    for (int i = 1; i <= 37; ++i) {
        table.append({u"C"_s + QString::number(i), u"u"_s, u"#"_s});
    }
    return table;
}

// kTwo is what kTwoRecords reads as. kDegrees is what each degree-sign file reads as, whether the
// sign is stored as one Latin-1 byte or as two UTF-8 bytes.
const ConversionTable kTwo{{u"One"_s, u" a"_s, u"#"_s}, {u"Two"_s, u"b"_s, u"#*2"_s}};
const ConversionTable kDegrees{{u"F to C"_s, u"\u00b0C"_s, u"#-32*0.5555556"_s}};

// The last case has no CR LF after its only record, so a file that ends right after its counted
// records must still read.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodFileTest,
    ::testing::Values(
        GoodFile{"count 37, lines beyond it ignored", thirtySeven(), thirtySevenTable()},
        GoodFile{"any check number", "\"conv-1a\",2,-7\r\n" + kTwoRecords.mid(kHeaderOf2.size()),
                 kTwo},
        GoodFile{"comma in a name, blanks around items, LF lines",
                 "\"conv-1a\" , 1 , 254\n 1 , \"Litres to gallons (imperial, British)\" , \" "
                 "gal\",\"#/4.546\"\n",
                 {{u"Litres to gallons (imperial, British)"_s, u" gal"_s, u"#/4.546"_s}}},
        GoodFile{"Latin-1 degree sign",
                 "\"conv-1a\",1,254\r\n1,\"F to C\",\"\xb0"
                 "C\",\"#-32*0.5555556\"\r\n",
                 kDegrees},
        GoodFile{"UTF-8 degree sign",
                 "\"conv-1a\",1,254\r\n1,\"F to C\",\"\xc2\xb0"
                 "C\",\"#-32*0.5555556\"\r\n",
                 kDegrees},
        GoodFile{"UTF-8 with a byte order mark",
                 "\xef\xbb\xbf\"conv-1a\",1,254\r\n1,\"F to C\",\"\xc2\xb0"
                 "C\",\"#-32*0.5555556\"",
                 kDegrees}),
    [](const auto& info) { return caseName(info.param.name); });

// A damaged file and the message its box must start with.
struct DamagedFile {
    const char* name;
    QByteArray bytes;
    QString message;  // before the line that says where the old file went
};

class DamagedFileTest : public ConversionsFileTest,
                        public ::testing::WithParamInterface<DamagedFile> {};

// The user sees why, the old bytes are kept beside the file (replacing an
// older copy), and the file holds the defaults.
TEST_P(DamagedFileTest, IsKeptBesideAndReplacedByTheDefaults) {
    // A stale copy already sits in conv.dat.bad, and the damaged bytes must replace it.
    writeAll(file() + u".bad"_s, "an older copy");
    writeAll(file(), GetParam().bytes);
    EXPECT_EQ(load(), defaultConversions());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const MessageBox& box = dialogs_.shown[0].box;
    // The box gives the reason, a CR LF, then where the old bytes went, with the path in native
    // separators.
    EXPECT_EQ(box.text, GetParam().message + u"\r\nThe old file was kept as "_s +
                            QDir::toNativeSeparators(file()) + u".bad."_s);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.title, u"Dorvane"_s);
    EXPECT_EQ(readAll(file() + u".bad"_s), GetParam().bytes);
    // The rewritten file must match writeConversionsBytes of the defaults byte for byte.
    EXPECT_EQ(readAll(file()), writeConversionsBytes(defaultConversions()));
}

// Builds the message for a failure found while parsing: the reason indented by a tab, a blank
// line, then the notice that the file will be regenerated.
QString loadError(const QString& description) {
    return u"Encountered the following error while loading conversions file:\r\n\t"_s +
           description + u"\r\n\r\nThe conversions file will be regenerated."_s;
}

// A bad specifier and a sequence mismatch get their own one-line messages, not loadError's
// wording; "Conv-1a" shows that the specifier is compared with case.
const QString kSpecifierMessage =
    u"Conversion specifier check value is invalid, regenerating conversions file."_s;

// The count of 40000 is refused for leaving the 16-bit range before its check number is looked at.
// "empty" fails on the very first item.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"specifier differs in case", "\"Conv-1a\",2,253\r\n", kSpecifierMessage},
        DamagedFile{"specifier of another kind", "\"conv-2\",1,254\r\n1,\"a\",\"b\",\"#\"\r\n",
                    kSpecifierMessage},
        DamagedFile{"sequence 1 then 3",
                    kHeaderOf2 + "1,\"One\",\" a\",\"#\"\r\n3,\"Two\",\"b\",\"#*2\"\r\n",
                    u"Sequence mismatch (exp=2, got=3), regenerating conversions file."_s},
        DamagedFile{
            "fewer records than the count", kHeaderOf2 + "1,\"One\",\" a\",\"#\"\r\n",
            loadError(u"The file ends early, before the sequence number of record 2 of 2."_s)},
        DamagedFile{"a record cut short", kHeaderOf2 + "1,\"One\"",
                    loadError(u"The file ends early, before record 1 of 2."_s)},
        DamagedFile{"empty", "",
                    loadError(u"The file ends early, before the header's specifier."_s)},
        DamagedFile{
            "count 0", "\"conv-1a\",0,255\r\n",
            loadError(
                u"The count of conversions in the header is 0; there must be at least one."_s)},
        DamagedFile{"count beyond 16 bits", "\"conv-1a\",40000,0\r\n",
                    loadError(u"\"40000\" is not a whole number from -32768 to 32767 (the count of "
                              u"conversions in the header)."_s)},
        DamagedFile{"sequence not a number", kHeaderOf2 + "one,\"One\",\" a\",\"#\"\r\n",
                    loadError(u"\"one\" is not a whole number from -32768 to 32767 (the sequence "
                              u"number of record 1 of 2)."_s)}),
    [](const auto& info) { return caseName(info.param.name); });

// A damaged file whose copy cannot be made is left as it is: nothing the
// user wrote is lost, the defaults serve this run, and the box says just that
// (not that the file is being regenerated).
TEST_F(ConversionsFileTest, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    // A folder named conv.dat.bad, with something inside it, stands where the copy would go, so
    // the damaged file cannot be kept there.
    ASSERT_TRUE(QDir(folder()).mkpath(u"conv.dat.bad/in the way"_s));
    writeAll(file(), "\"conv-2\",1,254\r\n");
    EXPECT_EQ(load(), defaultConversions());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const QString text = dialogs_.shown[0].box.text;
    // Here the box names the file's path up front and quotes the specifier it found, instead of
    // adding the ".bad" line at the end.
    EXPECT_TRUE(text.startsWith(u"The conversions file "_s + QDir::toNativeSeparators(file()) +
                                u" cannot be used:\r\n\tThe header's specifier is \"conv-2\", "
                                u"not \"conv-1a\".\r\n\r\nIt could not be kept as "_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"so it was left as it is"_s)) << text.toStdString();
    // Since the file stays unchanged on disk, nothing in the box may speak of regenerating it.
    EXPECT_FALSE(text.contains(u"regenerat"_s, Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(readAll(file()), "\"conv-2\",1,254\r\n");
}

// What is not a regular file, or is larger than any table, is never read:
// a named pipe would block the start for ever, a device never ends. Nor is
// what a link leads to out of the folder, which is never written either.
// Each counts as damaged and is moved aside unread, link and all.
TEST_F(ConversionsFileTest, WhatCannotBeAConversionsFileIsMovedAsideUnread) {
    // Raw path bytes for the POSIX calls mkfifo, symlink and lstat.
    const QByteArray path = QFile::encodeName(file());
    // A second temporary folder outside the data folder, for the links that lead out of it.
    QTemporaryDir outside;
    const QByteArray outsideFile = QFile::encodeName(outside.filePath(u"precious"_s));
    // Each case says how conv.dat is made, the reason the box must give, and the file type
    // conv.dat.bad must have afterwards.
    struct Case {
        const char* what;
        std::function<void()> make;
        QString description;
        mode_t kept;  // what conv.dat.bad is afterwards
    };
    const QString where = QDir::toNativeSeparators(file());
    // The reason given for a link out of the folder also names the data folder itself.
    const QString leadsOutside =
        u" leads outside Dorvane's data folder ("_s + QDir::toNativeSeparators(folder()) + u")."_s;
    const std::vector<Case> cases = {
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); },
         where + u" is a named pipe, not a regular file."_s, S_IFIFO},
        {"link to a named pipe",
         [&] {
             // The link stays inside the folder, so it is refused for what it leads to, a pipe.
             // The link itself, not the pipe, is what gets moved aside.
             const QByteArray pipe = QFile::encodeName(dir_.filePath(u"pipe"_s));
             ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
             ASSERT_EQ(::symlink(pipe.constData(), path.constData()), 0);
         },
         where + u" is a named pipe, not a regular file."_s, S_IFLNK},
        {"link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); },
         where + leadsOutside, S_IFLNK},
        {"link to a file outside",
         [&] {
             writeAll(QFile::decodeName(outsideFile), kTwoRecords);
             ASSERT_EQ(::symlink(outsideFile.constData(), path.constData()), 0);
         },
         where + leadsOutside, S_IFLNK},
        {"dangling link out of the folder",
         [&] { ASSERT_EQ(::symlink(outsideFile.constData(), path.constData()), 0); },
         where + leadsOutside, S_IFLNK},
        {"link to a link out of the folder",
         [&] {
             // conv.dat leads to hop inside the folder, and hop leads outside. The chain is judged
             // by where it finally ends.
             writeAll(QFile::decodeName(outsideFile), kTwoRecords);
             ASSERT_EQ(::symlink(outsideFile.constData(),
                                 QFile::encodeName(dir_.filePath(u"hop"_s)).constData()),
                       0);
             // The relative target "hop" resolves against the folder that holds the link.
             ASSERT_EQ(::symlink("hop", path.constData()), 0);
         },
         where + leadsOutside, S_IFLNK},
        {"folder", [&] { ASSERT_TRUE(QDir(folder()).mkdir(u"conv.dat"_s)); },
         where + u" is a folder, not a regular file."_s, S_IFDIR},
        {"one byte over the limit",
         [&] { writeAll(file(), kTwoRecords.leftJustified(kMaxConversionsFileBytes + 1, ' ')); },
         where + u" is larger than 8388608 bytes, more than any conversions file holds."_s,
         S_IFREG},
    };
    // All cases share the fixture's folder and dialogs, so each one starts from an empty folder,
    // no outside file and no boxes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        QFile::remove(QFile::decodeName(outsideFile));
        dialogs_.shown.clear();
        c.make();
        // Whether the outside file exists is noted after make(). The load must neither create it,
        // delete it nor change its bytes.
        const bool outsideBefore = QFileInfo::exists(QFile::decodeName(outsideFile));
        EXPECT_EQ(load(), defaultConversions());
        EXPECT_EQ(QFileInfo::exists(QFile::decodeName(outsideFile)), outsideBefore);
        if (outsideBefore) {
            EXPECT_EQ(readAll(QFile::decodeName(outsideFile)), kTwoRecords);
        }
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(
            dialogs_.shown[0].box.text,
            loadError(c.description) + u"\r\nThe old file was kept as "_s + where + u".bad."_s);
        // lstat does not follow links, so a moved link is checked as a link, not as what it points
        // to.
        struct stat kept {};
        ASSERT_EQ(::lstat(QFile::encodeName(file() + u".bad"_s).constData(), &kept), 0);
        EXPECT_EQ(kept.st_mode & S_IFMT, c.kept);
        EXPECT_EQ(readAll(file()), writeConversionsBytes(defaultConversions()));
    }
}

// A damaged file's copy replaces a link in its place that leads out of the
// folder rather than writing the user's bytes over a file elsewhere.
TEST_F(ConversionsFileTest, TheDamagedCopyIsNeverWrittenThroughALinkOutOfTheFolder) {
    // conv.dat.bad is made a link to a file outside the folder. The load must replace that link
    // with a regular file holding the damaged bytes, and leave the outside file as it was.
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(u"precious"_s);
    writeAll(outsideFile, "precious");
    const QString backup = file() + u".bad"_s;
    ASSERT_EQ(::symlink(QFile::encodeName(outsideFile).constData(),
                        QFile::encodeName(backup).constData()),
              0);
    writeAll(file(), "\"conv-2\",1,254\r\n");
    EXPECT_EQ(load(), defaultConversions());
    EXPECT_EQ(readAll(outsideFile), "precious");
    EXPECT_FALSE(QFileInfo(backup).isSymLink());
    EXPECT_EQ(readAll(backup), "\"conv-2\",1,254\r\n");
    EXPECT_EQ(readAll(file()), writeConversionsBytes(defaultConversions()));
}

// The largest file allowed is still read.
TEST_F(ConversionsFileTest, AFileAtTheLimitIsRead) {
    // A file of exactly kMaxConversionsFileBytes is accepted, so the limit is inclusive, and the
    // blanks after the counted records are never read.
    writeAll(file(), kTwoRecords.leftJustified(kMaxConversionsFileBytes, ' '));
    EXPECT_EQ(load().size(), 2);
    EXPECT_TRUE(dialogs_.shown.empty());
}

// A folder that cannot be written (here a file stands where a folder on its
// path should be): the defaults in memory, and one box that says why.
TEST_F(ConversionsFileTest, UnwritableFolderKeepsTheDefaultsAndSaysSoOnce) {
    // A regular file named blocker means the folder blocker/Dorvane can never be created.
    writeAll(dir_.filePath(u"blocker"_s), "not a folder");
    const QString unwritable = dir_.filePath(u"blocker/Dorvane"_s);
    EXPECT_EQ(loadConversions(unwritable, dialogs_), defaultConversions());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const QString text = dialogs_.shown[0].box.text;
    // Only the start is fixed: the conv.dat path followed by ": ". The reason after it comes from
    // the system.
    EXPECT_TRUE(text.startsWith(u"The conversions file could not be written:\r\n\t"_s +
                                QDir::toNativeSeparators(unwritable + u"/conv.dat"_s) + u": "_s))
        << text.toStdString();
    EXPECT_EQ(dialogs_.shown[0].box.icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace dorvane
