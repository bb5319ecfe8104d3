// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm sound's options, its sound-theme lookup (over a fixture of a
// user's and a system's sound folders) and the checks a sound file passes
// before the player may open it, and the lines the program and its player
// process speak.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/alarmsound.h"
#include "platform/linux/gstreameralarmsound.h"
#include "platform/linux/playerline.h"
#include "platform/linux/soundtheme.h"

using namespace dorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the bounds table: the volume, fade and ring limit put into a request, then the three
// values bounded() must return for them. Read across the rows, the ranges are volume 10 to 100,
// fade 0 to 120 and ring limit 1 to 120.
struct Bounds {
    const char* name;
    int volume, fade, limit;
    int wantVolume, wantFade, wantLimit;
};

class RequestBounds : public testing::TestWithParam<Bounds> {};

// Only the three numbers are set, so each row checks nothing but clamping. For example, the
// "below" row's 9, -1 and 0 come back as 10, 0 and 1. The "far_out" row shows that values near the
// ends of int clamp the same way as values just out of range.
TEST_P(RequestBounds, NumbersAreBroughtInsideTheirLimits) {
    const Bounds& c = GetParam();
    AlarmSoundRequest request;
    request.volumePercent = c.volume;
    request.fadeSeconds = c.fade;
    request.ringLimitMinutes = c.limit;
    const AlarmSoundRequest bounded = request.bounded();
    EXPECT_EQ(bounded.volumePercent, c.wantVolume);
    EXPECT_EQ(bounded.fadeSeconds, c.wantFade);
    EXPECT_EQ(bounded.ringLimitMinutes, c.wantLimit);
}

// The last argument names each instance after its row's name, so a failing case reads as
// "Table/RequestBounds.NumbersAreBroughtInsideTheirLimits/below".
INSTANTIATE_TEST_SUITE_P(
    Table, RequestBounds,
    testing::Values(Bounds{"defaults", 100, 0, 10, 100, 0, 10},
                    Bounds{"lowest", 10, 0, 1, 10, 0, 1},
                    Bounds{"highest", 100, 120, 120, 100, 120, 120},
                    Bounds{"below", 9, -1, 0, 10, 0, 1},
                    Bounds{"above", 101, 121, 121, 100, 120, 120},
                    Bounds{"far_out", -2147483647, 2147483647, -5, 10, 120, 1}),
    [](const testing::TestParamInfo<Bounds>& info) { return std::string(info.param.name); });

// A default request rings once rather than until answered, at full volume with no fade and a
// ten-minute limit. isFile() separates a bare theme sound name such as "bell" from a full path.
TEST(AlarmSoundRequest, DefaultsRingOnceAtFullVolumeWithoutFade) {
    const AlarmSoundRequest request;
    EXPECT_FALSE(request.untilAnswered);
    EXPECT_EQ(request.volumePercent, 100);
    EXPECT_EQ(request.fadeSeconds, 0);
    EXPECT_EQ(request.ringLimitMinutes, 10);
    EXPECT_FALSE(AlarmSoundRequest{u"bell"_s}.isFile());
    EXPECT_TRUE(AlarmSoundRequest{u"/home/a/wake.ogg"_s}.isFile());
}

// DORVANE_SOUND_FIXTURES is a preprocessor macro naming the fixture folder. Its "home" subfolder
// plays the user's sound folder and its "system" subfolder the system's.
const QString kFixture = QStringLiteral(DORVANE_SOUND_FIXTURES);

QString fixture(const QString& path) {
    return kFixture + u'/' + path;
}

// The folder order matters: home is searched before system, which is what the "own_sound" row in
// the lookup table relies on.
SoundTheme customTheme() {
    return SoundTheme(u"custom"_s, {fixture(u"home"_s), fixture(u"system"_s)});
}

// One lookup row. want is a path under the fixture, and an empty want means find() must return a
// null QString.
struct Lookup {
    const char* name;
    const char* theme;
    const char* sound;
    const char* want;  // under the fixture; "" for none
};

class ThemeLookup : public testing::TestWithParam<Lookup> {};

TEST_P(ThemeLookup, FindsTheFileTheThemeRulesPick) {
    const Lookup& c = GetParam();
    const SoundTheme theme(QString::fromUtf8(c.theme), {fixture(u"home"_s), fixture(u"system"_s)});
    // An empty want must become a null QString, not fixture(""), which would be the fixture folder
    // with a trailing slash and never match a "not found" result.
    const QString want = *c.want == '\0' ? QString() : fixture(QString::fromUtf8(c.want));
    EXPECT_EQ(theme.find(QString::fromUtf8(c.sound)), want);
}

// The rows trace the search order. Within a theme, the user's folder comes before the system's, a
// stereo folder before a surround one, and .ogg before .wav. Across themes, the named theme comes
// first, then the themes it inherits, then freedesktop as the fallback. An empty name, or one with
// a slash, "..", or a leading dot, finds nothing. A theme name that climbs out of the folder finds
// only the fallback theme's file.
INSTANTIATE_TEST_SUITE_P(
    Table, ThemeLookup,
    testing::Values(
        // The user's folder first, stereo before surround, .ogg before .wav.
        Lookup{"own_sound", "custom", "bell", "home/custom/stereo/bell.ogg"},
        Lookup{"surround_folder", "custom", "chime", "system/custom/surround/chime.oga"},
        // An inherited theme before the fallback theme.
        Lookup{"inherited", "custom", "complete", "system/middle/stereo/complete.wav"},
        Lookup{"fallback_theme_user_folder", "custom", "phone-incoming-call",
               "home/freedesktop/stereo/phone-incoming-call.wav"},
        Lookup{"fallback_theme", "custom", "alarm-clock-elapsed",
               "system/freedesktop/stereo/alarm-clock-elapsed.oga"},
        Lookup{"unknown_theme", "no-such-theme", "bell", "system/freedesktop/stereo/bell.oga"},
        Lookup{"not_a_sound_file", "custom", "notes", ""},
        Lookup{"unknown_sound", "custom", "trumpet", ""}, Lookup{"empty_name", "custom", "", ""},
        Lookup{"climbs_out", "custom", "../custom/stereo/bell", ""},
        Lookup{"folder_in_name", "custom", "stereo/bell", ""},
        Lookup{"dot_file", "custom", ".bell", ""},
        Lookup{"theme_climbs_out", "../system/middle", "complete",
               "system/freedesktop/stereo/complete.oga"}),
    [](const testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

// The list covers custom, the themes it inherits and the fallback, across both folders. Each name
// appears once, sorted, and "notes" is absent because it is not listed as a sound.
TEST(SoundTheme, ListsEverySoundOfTheChainOnceSorted) {
    EXPECT_EQ(customTheme().soundNames(),
              (QStringList{u"alarm-clock-elapsed"_s, u"bell"_s, u"chime"_s, u"complete"_s,
                           u"phone-incoming-call"_s}));
}

TEST(SoundTheme, IndexNamesParentsAndStereoFoldersFirst) {
    // The input mixes a comment line, blanks and empty entries, a directory that climbs out, and
    // an Inherits key in a section other than [Sound Theme].
    const SoundThemeIndex index = parseSoundThemeIndex(
        "# a comment\n[Sound Theme]\nName=X\nInherits= a , b,,\nDirectories=five,stereo,"
        "../up\n\n[five]\nOutputProfile=5.1\n[stereo]\nOutputProfile=stereo\n"
        "[Other]\nInherits=not-this\n");
    // Entries are trimmed and empty ones dropped, so " a , b,," yields a and b. The "not-this"
    // under [Other] is ignored because only [Sound Theme] supplies parents.
    EXPECT_EQ(index.inherits, (QStringList{u"a"_s, u"b"_s}));
    // "five" is listed first but has the 5.1 profile, so the stereo folder moves ahead of it, and
    // "../up" is dropped.
    EXPECT_EQ(index.directories, (QStringList{u"stereo"_s, u"five"_s}));
    // Unparseable text yields an index with no directories rather than an error.
    EXPECT_EQ(parseSoundThemeIndex("garbage\n=\n[\n").directories, QStringList());
}

// The theme's own alarm sound on this machine, where the desktop's sound
// theme is installed (the program depends on it).
TEST(SoundTheme, InstalledThemeHasTheAlarmSounds) {
    // The check below skips the test on machines without the freedesktop theme, so the test does
    // not fail there.
    const SoundTheme installed(u"freedesktop"_s, {u"/usr/share/sounds"_s});
    if (!QFile::exists(u"/usr/share/sounds/freedesktop/index.theme"_s)) {
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    }
    const QStringList names = installed.soundNames();
    for (const QString& name :
         {u"alarm-clock-elapsed"_s, u"bell"_s, u"complete"_s, u"phone-incoming-call"_s}) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
        // Each of the four sounds must resolve inside the freedesktop stereo folder, not merely
        // appear in the list.
        EXPECT_TRUE(installed.find(name).startsWith(u"/usr/share/sounds/freedesktop/stereo/"_s));
    }
}

// fileProblem() returns an empty string for a usable file. Otherwise it returns a one-line reason,
// and each reason below names the case it rejects.
TEST(SoundFile, OnlyAReadableNonEmptyRegularFileOfAtMost100MBGoesToThePlayer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    // A size of 0 leaves an empty file. Any other size writes four bytes and then resizes, so the
    // file reaches its full length without that data being written.
    const auto write = [&](const char* name, qint64 size) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (size > 0) {
            file.write("RIFF");
            ASSERT_TRUE(file.resize(size));  // sparse: no 100 MB written
        }
    };
    write("ok.wav", 44);
    // The limit is inclusive: a file of exactly kMaxFileBytes passes, and one byte more is
    // refused.
    write("exact.wav", GStreamerAlarmSound::kMaxFileBytes);
    write("huge.wav", GStreamerAlarmSound::kMaxFileBytes + 1);
    write("empty.wav", 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.wav")).constData(), 0600), 0);
    // A symbolic link to ok.wav is judged by its target, so it passes like the file itself.
    ASSERT_TRUE(QFile::link(path("ok.wav"), path("link.wav")));

    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("ok.wav")), QString());
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("link.wav")), QString());
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("exact.wav")), QString());
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("huge.wav")),
              u"the file is larger than 100 MB"_s);
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("empty.wav")), u"the file is empty"_s);
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("missing.wav")), u"the file is missing"_s);
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(path("fifo.wav")),
              u"it is a named pipe, not a sound file"_s);
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(u"/dev/zero"_s),
              u"it is a device, not a sound file"_s);
    EXPECT_EQ(GStreamerAlarmSound::fileProblem(dir.path()), u"it is a folder, not a sound file"_s);
    // Root can read a file whatever its mode says, so the unreadable case only runs for other
    // users.
    if (::geteuid() != 0) {  // root reads whatever the mode says
        // Leaving only the owner's write bit removes read permission. The reason then starts with
        // a fixed text followed by the system's own detail in parentheses, so only the prefix is
        // compared.
        ASSERT_TRUE(QFile::setPermissions(path("ok.wav"), QFileDevice::WriteOwner));
        EXPECT_TRUE(GStreamerAlarmSound::fileProblem(path("ok.wav"))
                        .startsWith(u"the file cannot be read ("_s));
    }
}

}  // namespace

namespace {

// Each line as the pipe carries it, and whether it is taken.
struct PlayerLine {
    // command selects parseCommand or parseEvent for the row. accepted says whether the parser
    // must take the line.
    const char* line;
    bool command;  // else an event
    bool accepted;
};

class PlayerLines : public testing::TestWithParam<PlayerLine> {};

TEST_P(PlayerLines, OnlyWellFormedLinesAreTakenAndWriteBackTheSame) {
    const PlayerLine& c = GetParam();
    const std::string_view line = c.line;
    // A refused line yields an empty string here. A taken line is formatted back, and the result
    // always ends in '\n' when accepted, so a non-empty result means the line was taken.
    const std::string written =
        c.command ? (player::parseCommand(line) ? player::formatCommand(*player::parseCommand(line))
                                                : std::string())
                  : (player::parseEvent(line) ? player::formatEvent(*player::parseEvent(line))
                                              : std::string());
    EXPECT_EQ(!written.empty(), c.accepted) << c.line;
    if (c.accepted) {
        // Writing back must give the exact same bytes plus the newline, so the format has one
        // spelling for each value.
        EXPECT_EQ(written, std::string(line) + '\n');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pipe, PlayerLines,
    testing::Values(
        PlayerLine{"warm", true, true}, PlayerLine{"stop", true, true},
        PlayerLine{"play 7 1 500 120000 file:///home/me/M%C3%BCsik/wake%20up.ogg", true, true},
        PlayerLine{"play 4294967295 0 0 0 file:///a", true, true},
        PlayerLine{"play 4294967296 0 0 0 file:///a", true, false},  // serial
        PlayerLine{"play 7 2 500 0 file:///a", true, false},         // repeat
        PlayerLine{"play 7 1 1001 0 file:///a", true, false},        // volume
        PlayerLine{"play 7 1 500 120001 file:///a", true, false},    // fade
        PlayerLine{"play 07 1 500 0 file:///a", true, false},        // leading 0
        PlayerLine{"play 7 1 -5 0 file:///a", true, false},          // sign
        PlayerLine{"play 7 1 500 0 /home/me/a.ogg", true, false},    // no URI
        PlayerLine{"play 7 1 500 0 http://host/a.ogg", true, false},
        PlayerLine{"play 7 1 500 0 file:///a b.ogg", true, false},  // a blank
        PlayerLine{"play 7 1 500 0 file:///a\tb.ogg", true, false},
        PlayerLine{"play 7 1 500 0", true, false}, PlayerLine{"stop ", true, false},
        PlayerLine{"ready 1", false, true}, PlayerLine{"ended 12", false, true},
        PlayerLine{"stopped", false, true},
        PlayerLine{"failed 3 track the file is missing", false, true},
        PlayerLine{"failed 3 output ", false, true}, PlayerLine{"failed 3 output", false, false},
        PlayerLine{"failed 3 video it broke", false, false},
        PlayerLine{"failed 3 track bell\x07", false, false}, PlayerLine{"ended", false, false},
        PlayerLine{"ready x", false, false}, PlayerLine{"", false, false}));

// formatEvent turns the reason's line breaks into spaces and cuts it to kMaxReasonBytes. The
// written event therefore holds exactly one newline, its last byte, and still parses back.
TEST(PlayerLines, AReasonStaysOneBoundedLine) {
    const std::string why = "line one\nline two\r" + std::string(2000, 'x');
    const std::string written = player::formatEvent(
        player::FailedEvent{.serial = 1, .failure = player::Failure::Track, .why = why});
    EXPECT_EQ(written.find('\n'), written.size() - 1);
    const auto read = player::parseEvent(std::string_view(written).substr(0, written.size() - 1));
    ASSERT_TRUE(read);
    const auto& failed = std::get<player::FailedEvent>(*read);
    EXPECT_EQ(failed.why.size(), player::kMaxReasonBytes);
    EXPECT_TRUE(failed.why.starts_with("line one line two x"));
}

// The stream is fed in pieces of one byte, three bytes and all at once. Each time, the callback
// must get the same four results, with each line stripped of its newline. A line longer than
// kMaxLine arrives as nullopt, and reading resumes with the next line after it.
TEST(PlayerLines, ALineCutAnywhereArrivesWholeAndAnOverlongOneIsRefused) {
    const std::string stream =
        "ready 1\nended 5\n" + std::string(player::LineReader::kMaxLine + 1, 'a') + "\nstopped\n";
    for (const std::size_t piece : {std::size_t(1), std::size_t(3), stream.size()}) {
        player::LineReader reader;
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < stream.size(); i += piece) {
            reader.feed(std::string_view(stream).substr(i, piece),
                        [&lines](std::optional<std::string_view> line) {
                            lines.emplace_back(line ? std::string(*line) : "(refused)");
                        });
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"ready 1", "ended 5", "(refused)", "stopped"}))
            << piece;
    }
}

}  // namespace
