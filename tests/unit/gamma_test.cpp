// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma correction against a fake display: the scan, applying a profile
// with its refusals, capturing, the forced profile's countdown and the
// crash guard around every group of display calls.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <functional>
#include <map>
#include <vector>

#include "gamma/gammaprofiles.h"
#include "platform/rampresample.h"
#include "platform/wayland/gammatable.h"
#include "storage/inisettingsstore.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakeDisplayRamp;

// Title carried by every gamma message box in these tests, save the hardware refusals, which show
// the plain program name instead.
const QString kM1Title = u"Dorvane's Gamma Correction"_s;

// One profile record: first-, second- and third-array slot.
struct Record {
    // Each record is three signed 32-bit slots, written little-endian one after another, 12 bytes
    // in all.
    qint32 first, second, third;
};
using Records = std::function<Record(int)>;

// Appends the value as exactly four little-endian bytes whatever the host's byte order, the layout
// the code under test is expected to read.
void putInt(QByteArray& out, quint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    out.append(b, 4);
}

// A profile file laid out by hand (not by the code under test).
QByteArray profileBytes(const QByteArray& name, const Records& records, float red = 0,
                        float green = 0, float blue = 0) {
    // Layout built here: 12 bytes holding the red, green and blue gamma as float bits, a 32-byte
    // name, then 256 records of 12 bytes; 12 + 32 + 3072 = 3116 bytes, the size the refusal
    // messages name.
    QByteArray out;
    // Floats go in by their bit pattern, so a reader taking them back as floats gets 2.2 exactly
    // as stored.
    for (const float f : {red, green, blue}) {
        putInt(out, std::bit_cast<quint32>(f));
    }
    // With truncation on, leftJustified pads a short name with spaces and cuts a long one, so the
    // name field is always 32 bytes and records always start at offset 44.
    out.append(name.leftJustified(32, ' ', true));
    for (int i = 0; i < 256; ++i) {
        const Record r = records(i);
        // Negative slots are cast through quint32 so their two's-complement bits are written
        // unchanged; a slot of -1 becomes four 0xFF bytes.
        putInt(out, static_cast<quint32>(r.first));
        putInt(out, static_cast<quint32>(r.second));
        putInt(out, static_cast<quint32>(r.third));
    }
    return out;
}

// A plausible ramp: every slot's halves non-zero, second and third arrays
// marked so they can be told apart.
Record plausible(int i) {
    // For i = 0 the first slot is 1 | (2 << 16) = 0x00020001, giving ramp entries 1 and 2; the
    // high half peaks at 257, still within 16 bits. Second and third arrays start at 1000 and
    // 5000, so an array read from the wrong place shows as a wrong value.
    return {(i + 1) | ((i + 2) << 16), 1000 + i, 5000 + i};
}

qint32 readInt(const QByteArray& bytes, int at) {
    // Reads a signed 32-bit value at byte offset at; the caller must make sure four bytes exist
    // there, since read() gives an empty array on failure.
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// Each test gets its own temporary folder, fake display, settings, dialogs and clock, so nothing
// carries over from one test to the next.
class GammaTest : public ::testing::Test {
protected:
    void write(const QString& file, const QByteArray& bytes) {
        // Files land in the fixture's folder, the one gamma_ is given as its profile folder.
        QFile out(dir_.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& file) {
        QFile in(dir_.filePath(file));
        // An absent or unreadable file yields an empty array, which then fails the size or content
        // expectations instead of aborting the test.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QStringList titles() const {
        // Titles in the order the boxes were shown, for comparison against one expected list.
        QStringList list;
        for (const auto& s : dialogs_.shown) {
            list << s.box.title;
        }
        return list;
    }

    QTemporaryDir dir_;
    FakeDisplayRamp display_;
    testsupport::FakeSettings settings_;
    testsupport::FakeDialogs dialogs_;
    testsupport::FakeClock clock_;
    // Members are built in declaration order, so gamma_ must stay declared after the folder and
    // the fakes it is handed references to.
    GammaProfiles gamma_{{display_, settings_, dialogs_, clock_, dir_.path()}};
};

TEST_F(GammaTest, ScanListsGammaFilesInNameOrderWithTheirHeaders) {
    // The stored name's leading and trailing spaces are expected to be trimmed, and the three
    // gamma values read back as floats.
    write(u"Gamma_B.DAT"_s, profileBytes("  Evening  ", plausible, 2.2f, 1.8f, 1.0f));
    write(u"gamma_a.dat"_s, profileBytes("Morning", plausible));
    // Exactly the 44-byte header with no records is still listed, so the scan needs only the
    // header.
    write(u"gammaheader.dat"_s, profileBytes("Header only", plausible).left(44));
    // One byte short of a header, 43 bytes, is left out of the list.
    write(u"gammashort.dat"_s, QByteArray(43, 'x'));
    // This and the next two are skipped by name: not starting with gamma, another extension, or a
    // further suffix; Gamma_B.DAT shows the match ignores case.
    write(u"notgamma.dat"_s, profileBytes("Other", plausible));
    write(u"gamma.txt"_s, profileBytes("Other", plausible));
    write(u"gamma_a.dat.bak"_s, profileBytes("Other", plausible));
    // A directory with a matching name must not be listed.
    QDir(dir_.path()).mkdir(u"gammadir.dat"_s);
    // Opening a pipe would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath(u"gammapipe.dat"_s)).constData(), 0600), 0);
    // The stored profile and force flag are loaded by the scan and read back through gammaProfile
    // and gammaForce below.
    settings_.put(u"Settings"_s, u"GammaProfile"_s, u"gamma_a.dat"_s);
    settings_.put(u"Settings"_s, u"GammaForce"_s, u"True"_s);
    // A filled ramp would show any write made during the scan; the call counters below must stay
    // at zero.
    display_.ramp.fill(7);

    gamma_.scanGammaProfiles();

    // Three survive: gamma_a, Gamma_B and the header-only file; gamma_a sorting before Gamma_B
    // shows case is ignored in the order too.
    ASSERT_EQ(gamma_.profileCount(), 3);
    const auto& p = gamma_.profiles();
    EXPECT_EQ(p[0].profileFile, u"gamma_a.dat"_s);
    EXPECT_EQ(p[0].profileName, u"Morning"_s);
    EXPECT_EQ(p[1].profileFile, u"Gamma_B.DAT"_s);
    EXPECT_EQ(p[1].profileName, u"Evening"_s);
    EXPECT_FLOAT_EQ(p[1].redGamma, 2.2f);
    EXPECT_FLOAT_EQ(p[1].greenGamma, 1.8f);
    EXPECT_FLOAT_EQ(p[1].blueGamma, 1.0f);
    EXPECT_EQ(p[2].profileName, u"Header only"_s);
    EXPECT_EQ(gamma_.gammaProfile(), u"gamma_a.dat"_s);
    EXPECT_TRUE(gamma_.gammaForce());
    // A scan never touches the display.
    EXPECT_EQ(display_.depthReads + display_.reads + display_.sets, 0);
    // The scan only reads settings and commits nothing.
    EXPECT_EQ(settings_.commits, 0);
}

TEST_F(GammaTest, ScanRebuildsTheTableAndCancelsAPendingApplication) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    settings_.put(u"Settings"_s, u"GammaProfile"_s, u"gamma1.dat"_s);
    settings_.put(u"Settings"_s, u"GammaForce"_s, u"True"_s);
    gamma_.scanGammaProfiles();
    // A second scan replaces the list rather than appending to it, so the count stays one.
    gamma_.scanGammaProfiles();
    EXPECT_EQ(gamma_.profileCount(), 1);
    gamma_.armForcedProfile();
    // With force on and the profile listed, arming starts a two-tick countdown.
    ASSERT_EQ(gamma_.gammaCountdown(), 2);
    // A rescan drops the pending application: the countdown goes back to zero and the two ticks
    // below set nothing.
    gamma_.scanGammaProfiles();
    EXPECT_EQ(gamma_.gammaCountdown(), 0);
    gamma_.countDown();
    gamma_.countDown();
    EXPECT_EQ(display_.sets, 0);
}

TEST_F(GammaTest, AppliedProfileReachesTheDisplayInTheImagesByteOrder) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    // Every entry starts at 0xAAAA, so entries the profile leaves alone can be told from written
    // ones.
    display_.ramp.fill(0xAAAA);
    // A capture first puts blue entries 0 and 1 into first-array slot 256,
    // which no file carries: applying keeps them.
    gamma_.captureGammaProfile();

    // The file's first slots fill red (slots 0 to 127) and green (slots 128 to 255), two 16-bit
    // entries per slot, low half first.
    gamma_.applyGammaProfile(u"gamma1.dat"_s);

    EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.texts().join(u'\n').toStdString();
    ASSERT_EQ(display_.sets, 1);
    const auto& r = display_.ramp;
    // Slot k lands at entries 2k and 2k+1: with plausible, slot 0 gives red 1 and 2, and slot 128
    // gives green 129 and 130.
    for (int k = 0; k < 128; ++k) {
        EXPECT_EQ(r[2 * k], k + 1);              // red, low half of first slot k
        EXPECT_EQ(r[2 * k + 1], k + 2);          // red, high half
        EXPECT_EQ(r[256 + 2 * k], 128 + k + 1);  // green from first slot 128 + k
        EXPECT_EQ(r[256 + 2 * k + 1], 128 + k + 2);
    }
    EXPECT_EQ(r[512], 0xAAAA);  // blue 0 and 1: slot 256, from the capture
    EXPECT_EQ(r[513], 0xAAAA);
    // The remaining 254 blue entries, 514 to 767, come from the first 127 second-array slots;
    // plausible's second values fit in the low half, so every high half is 0.
    for (int k = 0; k < 127; ++k) {
        EXPECT_EQ(r[514 + 2 * k], 1000 + k);  // second-array slot k
        EXPECT_EQ(r[514 + 2 * k + 1], 0);
    }
}

// One refusal: depth is the bits per pixel the fake display reports, file the name asked for,
// bytes the content written as gamma1.dat.
struct Refusal {
    const char* what;
    int depth;
    QString file;
    QByteArray bytes;  // written as gamma1.dat
};

QByteArray withRecords(const Records& records) {
    // Fixed name, so only the records differ between cases.
    return profileBytes("X", records);
}

TEST_F(GammaTest, ApplyRefusesWithItsMessagesAndLeavesTheDisplayAlone) {
    const QString depth =
        u"Sorry, gamma correction is only possible in 24 or 32 bit (16 million "
        u"colour) resolutions at this time.\r\n\r\nThe display gamma will be "
        u"duly corrected when you return to a 24 or 32 bit resolution..."_s;
    const QString missing =
        u"Unable to set gamma correct, as the specified file ('gamma9.dat') "
        u"does not exist.\r\n\r\nDisabling gamma correction."_s;
    const QString sanity =
        u"Sanity error while loading gamma profile 'gamma1.dat', will not set "
        u"this profile as it would most likely result in a BLACK screen!"_s;
    const QString tooShort =
        u"Unable to set gamma correct, as the specified file ('gamma1.dat') is too short: a "
        u"gamma profile holds 3116 bytes, this file 3115."_s;
    const QByteArray good = withRecords(plausible);
    // The short file is 3115 bytes, one under a full profile. Blue all zero empties every
    // second-array slot, which supply blue from entry 514 on; red all zero clears slots 0 to 127,
    // which supply red; nothing above zero stores -1 in every first slot.
    const std::vector<Refusal> cases = {
        {"16 bits", 16, u"gamma1.dat"_s, good},
        {"no depth", 0, u"gamma1.dat"_s, good},
        {"missing file", 24, u"gamma9.dat"_s, good},
        {"zeros", 24, u"gamma1.dat"_s, QByteArray(3116, '\0')},
        {"short file", 32, u"gamma1.dat"_s, good.left(3115)},
        {"blue all zero", 24, u"gamma1.dat"_s, withRecords([](int i) {
             return Record{plausible(i).first, 0, 9};
         })},
        {"red all zero", 24, u"gamma1.dat"_s, withRecords([](int i) {
             return Record{i < 128 ? 0 : 77, 5, 5};
         })},
        {"nothing above zero", 24, u"gamma1.dat"_s, withRecords([](int) {
             return Record{-1, 5, 5};
         })},
    };
    // Expected text for each case name; depths 16 and 0 share one message.
    const std::map<std::string, QString> texts = {
        {"16 bits", depth},       {"no depth", depth},           {"missing file", missing},
        {"zeros", sanity},        {"short file", tooShort},      {"blue all zero", sanity},
        {"red all zero", sanity}, {"nothing above zero", sanity}};
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own display, dialogs and folder, so a box or set from one case cannot
        // satisfy the next; only settings and clock are shared.
        FakeDisplayRamp shown;
        testsupport::FakeDialogs boxes;
        QTemporaryDir folder;
        // gamma1.dat is written every time; the missing-file case asks for gamma9.dat instead.
        QFile out(folder.filePath(u"gamma1.dat"_s));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        shown.depth = c.depth;
        // 0x1234 in every entry shows afterwards that not even part of a ramp reached the display.
        shown.ramp.fill(0x1234);
        GammaProfiles g{{shown, settings_, boxes, clock_, folder.path()}};
        g.applyGammaProfile(c.file);
        // Exactly one box per refusal, with the shared title and an exclamation icon.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].box.text, texts.at(c.what));
        EXPECT_EQ(boxes.shown[0].box.title, kM1Title);
        EXPECT_EQ(boxes.shown[0].box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.sets, 0);
        EXPECT_EQ(shown.ramp[0], 0x1234);
    }
}

TEST_F(GammaTest, AShortFileLeavesTheImageAsItWas) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    // gamma2.dat is cut to 3000 bytes, under the 3116 of a profile.
    write(u"gamma2.dat"_s, profileBytes("Two", [](int) { return Record{9, 9, 9}; }).left(3000));
    gamma_.applyGammaProfile(u"gamma1.dat"_s);
    // Copy of the image the good profile built, to compare against after the short one.
    const RampImage before = gamma_.rampimage();
    gamma_.applyGammaProfile(u"gamma2.dat"_s);
    // The short file must leave both the image and the count of sets where gamma1.dat left them.
    EXPECT_EQ(gamma_.rampimage(), before);
    EXPECT_EQ(display_.sets, 1);
}

TEST_F(GammaTest, AFileNameFromTheSettingsMayNotLeaveTheFolder) {
    // A separate home holds the profile folder Dorvane, a valid profile beside it and one in a
    // subfolder, so only the path can cause a refusal.
    QTemporaryDir home;
    QDir(home.path()).mkpath(u"Dorvane/sub"_s);
    const QString folder = home.filePath(u"Dorvane"_s);
    for (const QString& path : {u"gamma_outside.dat"_s, u"Dorvane/sub/gamma1.dat"_s}) {
        QFile out(home.filePath(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(profileBytes("Elsewhere", plausible));
    }
    // This instance uses home/Dorvane as its folder rather than the fixture's.
    GammaProfiles g{{display_, settings_, dialogs_, clock_, folder}};
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + u"/gammapipe.dat"_s).constData(), 0600), 0);
    // Names tried: a subfolder path, a relative and an absolute path to the file outside, "..", an
    // empty name and a pipe; each must end in a box, never a read that blocks or a set.
    for (const QString& file :
         {u"sub/gamma1.dat"_s, u"../gamma_outside.dat"_s, home.filePath(u"gamma_outside.dat"_s),
          u".."_s, QString(), u"gammapipe.dat"_s}) {
        SCOPED_TRACE(file.toStdString());
        dialogs_.shown.clear();
        g.applyGammaProfile(file);
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_TRUE(dialogs_.shown[0].box.text.startsWith(u"Unable to set gamma correct"_s));
    }
    // None of them reached the display.
    EXPECT_EQ(display_.sets, 0);
}

// Links are followed only within the folder, and only regular files of a
// profile's size are read: the scan leaves the rest out, and applying one
// says what is wrong with it without touching the display.
TEST_F(GammaTest, OnlyRegularFilesInsideTheFolderAreOpened) {
    QTemporaryDir outside;
    // encodeName gives the local 8-bit form of a path that the POSIX calls take.
    const auto encoded = [](const QString& path) { return QFile::encodeName(path); };
    const QByteArray outsidePipe = encoded(outside.filePath(u"pipe"_s));
    ASSERT_EQ(::mkfifo(outsidePipe.constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(encoded(dir_.filePath(u"pipe"_s)).constData(), 0600), 0);
    write(u"gamma_good.dat"_s, profileBytes("Good", plausible));
    // Padded to 65537 bytes, one over the 65536 its refusal names.
    write(u"gamma_big.dat"_s, profileBytes("Big", plausible).leftJustified(64 * 1024 + 1, 'x'));
    // Targets are names relative to the folder, except gamma_elsewhere, an absolute path to a pipe
    // in another temporary folder, and gamma_dangling, which points at nothing.
    const std::map<QString, QByteArray> links = {
        {u"gamma_inside.dat"_s, "gamma_good.dat"},
        {u"gamma_linkedpipe.dat"_s, "pipe"},
        {u"gamma_elsewhere.dat"_s, outsidePipe},
        {u"gamma_dangling.dat"_s, "nothing"},
    };
    for (const auto& [link, target] : links) {
        ASSERT_EQ(::symlink(target.constData(), encoded(dir_.filePath(link)).constData()), 0);
    }

    gamma_.scanGammaProfiles();
    QStringList listed;
    for (const GammaProfileRecord& p : gamma_.profiles()) {
        listed << p.profileFile;
    }
    // Only the regular file and the link to it are listed; the oversized file, the links to pipes
    // and the dangling link are left out.
    EXPECT_EQ(listed, QStringList({u"gamma_good.dat"_s, u"gamma_inside.dat"_s}));

    const QString unable = u"Unable to set gamma correct, as the specified file ('"_s;
    // Each expected text is the common prefix, the name as asked for, then one of these endings.
    const std::vector<std::pair<QString, QString>> refusals = {
        {u"gamma_linkedpipe.dat"_s, u"') is a named pipe, not a regular file."_s},
        {u"gamma_elsewhere.dat"_s, u"') leads outside Dorvane's data folder ("_s +
                                       QDir::toNativeSeparators(dir_.path()) + u")."_s},
        {u"gamma_big.dat"_s,
         u"') is larger than 65536 bytes, far more than the 3116 of a gamma profile."_s},
        {u"gamma_dangling.dat"_s, u"') does not exist.\r\n\r\nDisabling gamma correction."_s},
    };
    for (const auto& [file, ending] : refusals) {
        SCOPED_TRACE(file.toStdString());
        dialogs_.shown.clear();
        gamma_.applyGammaProfile(file);
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(dialogs_.shown[0].box.text, unable + file + ending);
    }
    EXPECT_EQ(display_.sets, 0);
    // A link whose target stays inside the folder is applied like the file itself.
    gamma_.applyGammaProfile(u"gamma_inside.dat"_s);
    EXPECT_EQ(display_.sets, 1);
}

TEST_F(GammaTest, ASetTheDisplayRefusesIsNotPossibleWithThisHardware) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    // The fake refuses the set; that refusal has its own text and plain title.
    display_.canSet = false;
    gamma_.applyGammaProfile(u"gamma1.dat"_s);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].box.text,
              u"Sorry, it is not possible to set up gamma correction with your current display "
              u"hardware."_s);
    EXPECT_EQ(dialogs_.shown[0].box.title, u"Dorvane"_s);
    EXPECT_EQ(dialogs_.shown[0].box.icon, MessageIcon::Exclamation);
}

TEST_F(GammaTest, CaptureWritesTheDisplayRampUnderTheClocksName) {
    // The capture's file name and profile name both come from this clock reading, in two formats.
    clock_.set(2009, 7, 26, 14, 5);
    // e * 85 + 3 gives each entry its own value; the largest, at 767, is 65198, still within 16
    // bits.
    for (int e = 0; e < 768; ++e) {
        display_.ramp[e] = static_cast<quint16>(e * 85 + 3);
    }
    gamma_.captureGammaProfile();

    const QByteArray bytes = read(u"gamma_2009-07-26_14-05.dat"_s);
    ASSERT_EQ(bytes.size(), 3116);
    // The three gamma floats of a capture are all zero bytes.
    EXPECT_EQ(bytes.left(12), QByteArray(12, '\0'));
    EXPECT_EQ(bytes.mid(12, 32), QByteArray("Custom: 2009/07/26 at 14h05     "));
    for (int i = 0; i < 256; ++i) {
        // Record i starts after the 44-byte header, at 44 + 12i.
        const int at = 44 + 12 * i;
        // First slot i packs entries 2i and 2i+1, the second as the high half; slots 0 to 255 hold
        // red and green.
        const quint32 first = display_.ramp[2 * i] | (quint32{display_.ramp[2 * i + 1]} << 16);
        EXPECT_EQ(static_cast<quint32>(readInt(bytes, at)), first) << i;
        // Second slots 0 to 126 take the blue entries from 514 on; later slots are zero because a
        // fresh image holds nothing there.
        const quint32 second =
            i < 127 ? display_.ramp[514 + 2 * i] | (quint32{display_.ramp[515 + 2 * i]} << 16) : 0;
        EXPECT_EQ(static_cast<quint32>(readInt(bytes, at + 4)), second) << i;
        // The third slot is zero for the same reason.
        EXPECT_EQ(readInt(bytes, at + 8), 0) << i;
    }
    EXPECT_EQ(display_.sets, 0);
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(GammaTest, CaptureCarriesOverWhatAnEarlierProfileLeftOutsideTheRamp) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    gamma_.applyGammaProfile(u"gamma1.dat"_s);
    clock_.set(2024, 1, 2, 3, 4);
    // With reads refused, the capture falls back on the image the applied profile built.
    display_.canRead = false;  // the image stays as the profile left it
    gamma_.captureGammaProfile();
    const QByteArray bytes = read(u"gamma_2024-01-02_03-04.dat"_s);
    ASSERT_EQ(bytes.size(), 3116);
    // From offset 44 on, the capture equals the applied file byte for byte, third array and the
    // second slots past 126 included, so the image keeps what the ramp has no room for.
    EXPECT_EQ(bytes.mid(44), profileBytes("", plausible).mid(44));
}

TEST_F(GammaTest, ASecondCaptureInTheSameMinuteOverwritesTheFirst) {
    clock_.set(2030, 12, 31, 0, 0);
    display_.ramp.fill(1);
    gamma_.captureGammaProfile();
    display_.ramp.fill(2);
    // 59 seconds later the clock still reads 00:00, so the name repeats.
    clock_.advanceSeconds(59);
    gamma_.captureGammaProfile();
    const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{u"gamma_2030-12-31_00-00.dat"_s});
    // The first slot of the second capture packs two entries of 2, 2 | (2 << 16) = 0x00020002, so
    // the later ramp won.
    EXPECT_EQ(readInt(read(files.value(0)), 44), 0x00020002);
}

// A capture is written where the file's links end only while that stays in
// the folder: a link out of it is reported and nothing is written through
// it, neither over a file elsewhere nor as a new one where a dangling link
// points.
TEST_F(GammaTest, CaptureNeverWritesThroughALinkOutOfTheFolder) {
    QTemporaryDir outside;
    const QString file = u"gamma_2030-12-31_00-00.dat"_s;
    // The capture's name at the clock reading set below, turned into a link before each capture.
    const QByteArray link = QFile::encodeName(dir_.filePath(file));
    const QString outsideFile = outside.filePath(u"precious"_s);
    struct Case {
        const char* what;
        QString target;
        bool writesInside;
    };
    // writesInside marks the one case whose link ends inside the folder and so may be written
    // through.
    const std::vector<Case> cases = {
        {"link to a file outside", outsideFile, false},
        {"dangling link out of the folder", outside.filePath(u"absent"_s), false},
        {"link to a file inside", u"gamma_kept.dat"_s, true},
    };
    clock_.set(2030, 12, 31, 0, 0);
    display_.ramp.fill(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.shown.clear();
        // Each case starts with no link and no file where the dangling link points, and both
        // "before" files restored.
        QFile::remove(dir_.filePath(file));
        QFile::remove(outside.filePath(u"absent"_s));
        write(u"gamma_kept.dat"_s, "before");
        QFile precious(outsideFile);
        ASSERT_TRUE(precious.open(QIODevice::WriteOnly | QIODevice::Truncate));
        precious.write("before");
        precious.close();
        // The inside target is given as a bare name, so the link resolves relative to the folder.
        ASSERT_EQ(::symlink(QFile::encodeName(c.target).constData(), link.constData()), 0);

        gamma_.captureGammaProfile();

        QFile kept(outsideFile);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "before");
        EXPECT_FALSE(QFileInfo::exists(outside.filePath(u"absent"_s)));
        // The link itself is never replaced by a plain file.
        EXPECT_TRUE(QFileInfo(dir_.filePath(file)).isSymLink());
        if (c.writesInside) {
            EXPECT_EQ(read(u"gamma_kept.dat"_s).size(), 3116);
            EXPECT_TRUE(dialogs_.shown.empty());
            continue;
        }
        EXPECT_EQ(read(u"gamma_kept.dat"_s), "before");
        EXPECT_EQ(dialogs_.shown.size(), 1u);
        // Stops here when the box expectation has already failed, since indexing an empty list
        // would be out of range.
        if (dialogs_.shown.empty()) {
            continue;
        }
        EXPECT_EQ(dialogs_.shown[0].box.text,
                  u"Unable to capture the gamma profile, as its file ('"_s + file +
                      u"') leads outside Dorvane's data folder ("_s +
                      QDir::toNativeSeparators(dir_.path()) + u")."_s);
        EXPECT_EQ(dialogs_.shown[0].box.title, kM1Title);
    }
}

TEST_F(GammaTest, ForcedProfileIsAppliedOnTheSecondTick) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    settings_.put(u"Settings"_s, u"GammaProfile"_s, u"gamma1.dat"_s);
    settings_.put(u"Settings"_s, u"GammaForce"_s, u"True"_s);
    gamma_.scanGammaProfiles();
    gamma_.armForcedProfile();
    // The first tick after arming only counts down.
    gamma_.countDown();
    EXPECT_EQ(display_.sets, 0);
    // The second tick applies the profile once.
    gamma_.countDown();
    EXPECT_EQ(display_.sets, 1);
    // Later ticks do nothing more until something arms the countdown again.
    gamma_.countDown();
    EXPECT_EQ(display_.sets, 1);

    // A display-mode change applies it again two ticks later.
    gamma_.displayModeChanged();
    gamma_.countDown();
    gamma_.countDown();
    EXPECT_EQ(display_.sets, 2);
}

TEST_F(GammaTest, NothingIsAppliedWithoutForceOrWithoutAProfile) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    // Two settings pairs: a profile without force, and force without a profile.
    for (const auto& [profile, force] :
         {std::pair{u"gamma1.dat"_s, u"False"_s}, std::pair{QString(), u"True"_s}}) {
        settings_.put(u"Settings"_s, u"GammaProfile"_s, profile);
        settings_.put(u"Settings"_s, u"GammaForce"_s, force);
        gamma_.scanGammaProfiles();
        gamma_.armForcedProfile();
        // Arming needs both, so the countdown stays zero.
        EXPECT_EQ(gamma_.gammaCountdown(), 0);
        gamma_.displayModeChanged();
        // A mode change still starts the countdown, but the ticks find nothing to apply: no depth
        // read and no set follow.
        EXPECT_EQ(gamma_.gammaCountdown(), 2);
        gamma_.countDown();
        gamma_.countDown();
    }
    EXPECT_EQ(display_.depthReads + display_.sets, 0);
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(GammaTest, StoringTheForceBoxWritesOrDeletesItsSettings) {
    settings_.put(u"Settings"_s, u"GammaProfile"_s, u"old.dat"_s);
    // The choice in memory differs from the stored old.dat until storeForce writes it.
    gamma_.setGammaprofile(u"gamma1.dat"_s);
    gamma_.storeForce(true);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma1.dat"_s);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaForce"_s), u"True"_s);
    gamma_.setGammaprofile(u"gamma2.dat"_s);
    // Turning force off removes the GammaForce key and leaves the stored profile as it was, not
    // the newer choice gamma2.dat.
    gamma_.storeForce(false);
    EXPECT_FALSE(gamma_.gammaForce());
    EXPECT_FALSE(settings_.contains(u"Settings"_s, u"GammaForce"_s));
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma1.dat"_s);
}

// Two screens, each profile's ramp told apart by its level.
class ScreenGammaTest : public GammaTest {
protected:
    void SetUp() override {
        // Two output names for the fake, set before any scan reads them.
        display_.screenNames = {u"DP-1"_s, u"HDMI-1"_s};
        write(u"gamma_warm.dat"_s, profileBytes("Warm", plausible));
        write(u"gamma_cool.dat"_s, profileBytes("Cool", [](int i) {
                  return Record{(i + 7) | ((i + 9) << 16), 3000 + i, 0};
              }));
        // Reference ramps come from applying each profile to the whole display; the cool record
        // differs in every array, so the ramps differ.
        warm_ = rampOf(u"gamma_warm.dat"_s);
        cool_ = rampOf(u"gamma_cool.dat"_s);
        ASSERT_NE(warm_, cool_);
        ASSERT_TRUE(dialogs_.shown.empty());
        // Clearing the fake afterwards lets each test count sets and ramps from zero.
        display_.ramp = {};
        display_.screenRamps.clear();
        display_.sets = 0;
    }
    DisplayRamp::Ramp rampOf(const QString& file) {
        gamma_.applyGammaProfile(file);
        return display_.ramp;
    }
    void store(const QString& key, const QString& value) {
        settings_.put(u"Settings"_s, key, value);
    }
    // Scan, arm and two ticks: the start-up path that applies forced profiles.
    void startUpAndTick() {
        gamma_.scanGammaProfiles();
        gamma_.armForcedProfile();
        gamma_.countDown();
        gamma_.countDown();
    }

    DisplayRamp::Ramp warm_{};
    DisplayRamp::Ramp cool_{};
};

struct ScreenChoiceCase {
    const char* name;
    std::vector<std::pair<QString, QString>> settings;
    bool wholeDisplay;                                 // the display as one, as without screens
    std::vector<std::pair<QString, QString>> screens;  // screen, profile file
};

TEST_F(ScreenGammaTest, AForcedProfileGivesEachScreenItsOwnChoiceElseTheCommonOne) {
    const std::vector<ScreenChoiceCase> cases = {
        {"no screen has its own: the whole display, as before",
         {{u"GammaProfile"_s, u"gamma_warm.dat"_s}},
         true,
         {}},
        {"one screen has its own",
         {{u"GammaProfile"_s, u"gamma_warm.dat"_s},
          {u"GammaProfile HDMI-1"_s, u"gamma_cool.dat"_s}},
         false,
         {{u"DP-1"_s, u"gamma_warm.dat"_s}, {u"HDMI-1"_s, u"gamma_cool.dat"_s}}},
        {"only one screen's own and no common profile",
         {{u"GammaProfile DP-1"_s, u"gamma_cool.dat"_s}},
         false,
         {{u"DP-1"_s, u"gamma_cool.dat"_s}}},
        {"the own choice of a screen not plugged in",
         {{u"GammaProfile"_s, u"gamma_warm.dat"_s}, {u"GammaProfile VGA-1"_s, u"gamma_cool.dat"_s}},
         true,
         {}},
    };
    for (const ScreenChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings start empty for each case, with force always on.
        settings_ = {};
        store(u"GammaForce"_s, u"True"_s);
        for (const auto& [key, value] : c.settings) {
            store(key, value);
        }
        display_.ramp = {};
        display_.screenRamps.clear();
        startUpAndTick();
        // The whole display gets the common profile only when no plugged-in screen has a choice of
        // its own.
        EXPECT_EQ(display_.ramp == warm_, c.wholeDisplay);
        QHash<QString, DisplayRamp::Ramp> expected;
        // Each listed screen must hold its profile's reference ramp and no other screen any ramp;
        // in the third case HDMI-1, with no choice, gets none.
        for (const auto& [screen, file] : c.screens) {
            expected.insert(screen, file == u"gamma_warm.dat"_s ? warm_ : cool_);
        }
        EXPECT_EQ(display_.screenRamps, expected);
        EXPECT_TRUE(dialogs_.shown.empty());
    }
}

TEST_F(ScreenGammaTest, AScreenChoiceIsKeptByOutputNameAndAllScreensDropsEveryOne) {
    store(u"GammaProfile"_s, u"gamma_warm.dat"_s);
    store(u"GammaProfile VGA-1"_s, u"gamma_warm.dat"_s);  // a screen unplugged now
    gamma_.scanGammaProfiles();
    // After a scan, the screen list is the display's output names, in its order.
    EXPECT_EQ(gamma_.screens(), display_.screenNames);
    // A choice for one screen is stored under "GammaProfile " plus the output name, leaving the
    // common key untouched.
    gamma_.chooseProfile(u"gamma_cool.dat"_s, u"HDMI-1"_s);
    gamma_.storeForce(true);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile HDMI-1"_s), u"gamma_cool.dat"_s);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma_warm.dat"_s);
    EXPECT_EQ(gamma_.profileForScreen(u"DP-1"_s), u"gamma_warm.dat"_s);
    EXPECT_EQ(gamma_.profileForScreen(u"HDMI-1"_s), u"gamma_cool.dat"_s);

    gamma_.scanGammaProfiles();
    // A choice without a screen sets every screen, and storing it removes each per-screen key,
    // even VGA-1's from an output not plugged in.
    gamma_.chooseProfile(u"gamma_cool.dat"_s);
    EXPECT_EQ(gamma_.profileForScreen(u"HDMI-1"_s), u"gamma_cool.dat"_s);
    EXPECT_EQ(gamma_.profileForScreen(u"DP-1"_s), u"gamma_cool.dat"_s);
    gamma_.storeForce(true);
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaProfile"_s), u"gamma_cool.dat"_s);
    EXPECT_FALSE(settings_.contains(u"Settings"_s, u"GammaProfile HDMI-1"_s));
    EXPECT_FALSE(settings_.contains(u"Settings"_s, u"GammaProfile VGA-1"_s));
}

TEST_F(ScreenGammaTest, AScreenPluggedInAfterTheScanGetsItsStoredChoice) {
    display_.screenNames = {u"DP-1"_s};
    store(u"GammaForce"_s, u"True"_s);
    store(u"GammaProfile DP-1"_s, u"gamma_warm.dat"_s);
    store(u"GammaProfile HDMI-1"_s, u"gamma_cool.dat"_s);
    startUpAndTick();
    // HDMI-1 appears after the scan; the mode change and two ticks must find its stored choice
    // then.
    display_.screenNames.append(u"HDMI-1"_s);
    gamma_.displayModeChanged();
    gamma_.countDown();
    gamma_.countDown();
    EXPECT_EQ(display_.screenRamps.value(u"DP-1"_s), warm_);
    EXPECT_EQ(display_.screenRamps.value(u"HDMI-1"_s), cool_);
}

TEST_F(ScreenGammaTest, AScreenThatRefusesItsRampIsNotPossibleWithThisHardware) {
    store(u"GammaForce"_s, u"True"_s);
    store(u"GammaProfile DP-1"_s, u"gamma_warm.dat"_s);
    gamma_.scanGammaProfiles();
    // The fake no longer lists DP-1, so the set for it is refused.
    display_.screenNames = {u"HDMI-1"_s};  // gone between the scan and the set
    gamma_.applyGammaProfile(u"gamma_warm.dat"_s, u"DP-1"_s);
    // One box, with the plain program title of the hardware message.
    ASSERT_EQ(titles(), QStringList{u"Dorvane"_s});
    // The crash guard is removed even though the set failed.
    EXPECT_FALSE(settings_.contains(u"Settings"_s, u"GammaFailed"_s));
}

// A compositor's gamma table: the ramp fitted to the size it announces,
// refused whole where the size is none or absurd.
TEST(GammaTable, FitsTheRampToTheOutputsSizeColourByColour) {
    DisplayRamp::Ramp ramp{};
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // Entry i holds (i mod 256) * 256 + i / 256, so each colour rises in steps of 256 and the
        // three colours differ by one, which tells them apart.
        ramp[i] = static_cast<std::uint16_t>((i % 256) * 256 + i / 256);
    }
    // At 256 entries per colour the table equals the ramp.
    const auto same = gammaTable(ramp, 256);
    EXPECT_TRUE(std::equal(same.begin(), same.end(), ramp.begin(), ramp.end()));

    // 1024 per colour: each colour keeps its end values and the entries between are interpolated.
    const auto wide = gammaTable(ramp, 1024);
    ASSERT_EQ(wide.size(), 3072u);
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(wide[c * 1024], ramp[c * 256]);
        EXPECT_EQ(wide[c * 1024 + 1023], ramp[c * 256 + 255]);
        // Entry 4n of the wide table lies a little past entry n of the ramp.
        EXPECT_NEAR(wide[c * 1024 + 4 * 100], ramp[c * 256 + 100], 256);
    }
    // A size of zero or above kMaxGammaSize gives an empty table, not a clipped one.
    EXPECT_TRUE(gammaTable(ramp, 0).empty());
    EXPECT_TRUE(gammaTable(ramp, kMaxGammaSize + 1).empty());
    EXPECT_EQ(gammaTable(ramp, kMaxGammaSize).size(), std::size_t{kMaxGammaSize} * 3);
}

// The guard must be on disk, not only in memory, while the display is
// touched: that is what a crash leaves behind.
TEST_F(GammaTest, EveryDisplayCallRunsWithGammaFailedSyncedToDisk) {
    const QString ini = dir_.filePath(u"config/Dorvane.ini"_s);
    // A real INI store, so the file on disk can be inspected during each call.
    IniSettingsStore store(ini);
    // An unrelated key that must survive the guard being written and removed.
    store.save(u"Settings"_s, u"Alarm count"_s, u"0"_s);
    QTemporaryDir profiles;
    QFile out(profiles.filePath(u"gamma1.dat"_s));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(profileBytes("One", plausible));
    out.close();
    GammaProfiles g{{display_, store, dialogs_, clock_, profiles.path()}};
    int calls = 0;
    // The fake runs this inside each display call; a fresh QSettings on the file sees only what
    // has been synced.
    display_.duringCall = [&] {
        ++calls;
        QSettings onDisk(ini, QSettings::IniFormat);
        EXPECT_EQ(onDisk.value(u"Settings/GammaFailed"_s).toString(), u"True"_s);
    };
    g.applyGammaProfile(u"gamma1.dat"_s);
    g.captureGammaProfile();
    EXPECT_EQ(calls, 3);  // depth, set, read
    QSettings after(ini, QSettings::IniFormat);
    // After the last call the key is gone from disk.
    EXPECT_FALSE(after.contains(u"Settings/GammaFailed"_s));
    EXPECT_EQ(after.value(u"Settings/Alarm count"_s).toString(), u"0"_s);
}

TEST_F(GammaTest, AGuardLeftByACrashSwitchesGammaOffForTheRun) {
    write(u"gamma1.dat"_s, profileBytes("One", plausible));
    settings_.put(u"Settings"_s, u"GammaFailed"_s, u"True"_s);
    settings_.put(u"Settings"_s, u"GammaProfile"_s, u"gamma1.dat"_s);
    settings_.put(u"Settings"_s, u"GammaForce"_s, u"True"_s);
    // readFailedSwitch reports the flag a crash left behind.
    ASSERT_TRUE(gamma_.readFailedSwitch());
    gamma_.scanGammaProfiles();
    gamma_.armForcedProfile();
    gamma_.displayModeChanged();
    gamma_.countDown();
    gamma_.countDown();
    gamma_.applyGammaProfile(u"gamma1.dat"_s);
    gamma_.captureGammaProfile();

    // The scan lists nothing and clears profile and force, so arming and ticks have nothing to
    // apply.
    EXPECT_EQ(gamma_.profileCount(), 0);
    EXPECT_TRUE(gamma_.gammaProfile().isEmpty());
    EXPECT_FALSE(gamma_.gammaForce());
    EXPECT_EQ(display_.depthReads + display_.reads + display_.sets, 0);
    // The capture wrote no file: gamma1.dat is still the only one.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);
    // Nothing in the run deletes the flag it found.
    EXPECT_EQ(settings_.get(u"Settings"_s, u"GammaFailed"_s), u"True"_s);
    EXPECT_EQ(settings_.commits, 0);
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

// A display whose ramp is not 256 entries long gets ours carried over by
// interpolation, and reads back by sampling.
TEST(RampResample, CarriesRampsOverBetweenLengths) {
    struct Case {
        std::vector<std::uint16_t> in;
        std::size_t outSize;
        std::vector<std::uint16_t> expected;
    };
    // Equal lengths copy; 2 to 4 interpolates 0, 100, 200, 300; 5 to 3 keeps both ends and the
    // middle; 0 and 65535 over three give 32767.5, rounded to 32768; one output takes the first
    // entry; a single input fills every output.
    const std::vector<Case> cases = {
        {{0, 100, 200, 300}, 4, {0, 100, 200, 300}},
        {{0, 300}, 4, {0, 100, 200, 300}},
        {{0, 100, 200, 300, 400}, 3, {0, 200, 400}},
        {{0, 65535}, 3, {0, 32768, 65535}},
        {{7, 9}, 1, {7}},
        {{42}, 3, {42, 42, 42}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint16_t> out(c.outSize);
        // The size of out sets the target length; in is only read.
        resampleRamp(c.in, out);
        EXPECT_EQ(out, c.expected);
    }
    // 256 out to 1024 and back returns the original levels, give or take
    // the rounding of one step.
    std::vector<std::uint16_t> ramp(256);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // i * i gives a curved ramp, at most 65025, so interpolation between its points is not
        // exact.
        ramp[i] = static_cast<std::uint16_t>(i * i);
    }
    std::vector<std::uint16_t> wide(1024);
    std::vector<std::uint16_t> back(256);
    resampleRamp(ramp, wide);
    resampleRamp(wide, back);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        EXPECT_NEAR(back[i], ramp[i], 1) << i;
    }
    // Both ends carry over unchanged.
    EXPECT_EQ(wide.front(), ramp.front());
    EXPECT_EQ(wide.back(), ramp.back());
}

}  // namespace
}  // namespace dorvane
