// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm sound's options, its sound-theme lookup (over a fixture of a
// user's and a system's sound folders) and the checks a sound file passes
// before the player may open it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/alarmsound.h"
#include "platform/linux/gstreameralarmsound.h"
#include "platform/linux/soundtheme.h"

using namespace dorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Bounds {
    const char* name;
    int volume, fade, limit;
    int wantVolume, wantFade, wantLimit;
};

class RequestBounds : public testing::TestWithParam<Bounds> {};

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

INSTANTIATE_TEST_SUITE_P(
    Table, RequestBounds,
    testing::Values(Bounds{"defaults", 100, 0, 10, 100, 0, 10},
                    Bounds{"lowest", 10, 0, 1, 10, 0, 1},
                    Bounds{"highest", 100, 120, 120, 100, 120, 120},
                    Bounds{"below", 9, -1, 0, 10, 0, 1},
                    Bounds{"above", 101, 121, 121, 100, 120, 120},
                    Bounds{"far_out", -2147483647, 2147483647, -5, 10, 120, 1}),
    [](const testing::TestParamInfo<Bounds>& info) { return std::string(info.param.name); });

TEST(AlarmSoundRequest, DefaultsRingOnceAtFullVolumeWithoutFade) {
    const AlarmSoundRequest request;
    EXPECT_FALSE(request.untilAnswered);
    EXPECT_EQ(request.volumePercent, 100);
    EXPECT_EQ(request.fadeSeconds, 0);
    EXPECT_EQ(request.ringLimitMinutes, 10);
    EXPECT_FALSE(AlarmSoundRequest{u"bell"_s}.isFile());
    EXPECT_TRUE(AlarmSoundRequest{u"/home/a/wake.ogg"_s}.isFile());
}

const QString kFixture = QStringLiteral(DORVANE_SOUND_FIXTURES);

QString fixture(const QString& path) {
    return kFixture + u'/' + path;
}

SoundTheme customTheme() {
    return SoundTheme(u"custom"_s, {fixture(u"home"_s), fixture(u"system"_s)});
}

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
    const QString want = *c.want == '\0' ? QString() : fixture(QString::fromUtf8(c.want));
    EXPECT_EQ(theme.find(QString::fromUtf8(c.sound)), want);
}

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

TEST(SoundTheme, ListsEverySoundOfTheChainOnceSorted) {
    EXPECT_EQ(customTheme().soundNames(),
              (QStringList{u"alarm-clock-elapsed"_s, u"bell"_s, u"chime"_s, u"complete"_s,
                           u"phone-incoming-call"_s}));
}

TEST(SoundTheme, IndexNamesParentsAndStereoFoldersFirst) {
    const SoundThemeIndex index = parseSoundThemeIndex(
        "# a comment\n[Sound Theme]\nName=X\nInherits= a , b,,\nDirectories=five,stereo,"
        "../up\n\n[five]\nOutputProfile=5.1\n[stereo]\nOutputProfile=stereo\n"
        "[Other]\nInherits=not-this\n");
    EXPECT_EQ(index.inherits, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(index.directories, (QStringList{u"stereo"_s, u"five"_s}));
    EXPECT_EQ(parseSoundThemeIndex("garbage\n=\n[\n").directories, QStringList());
}

// The theme's own alarm sound on this machine, where the desktop's sound
// theme is installed (the program depends on it).
TEST(SoundTheme, InstalledThemeHasTheAlarmSounds) {
    const SoundTheme installed(u"freedesktop"_s, {u"/usr/share/sounds"_s});
    if (!QFile::exists(u"/usr/share/sounds/freedesktop/index.theme"_s)) {
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    }
    const QStringList names = installed.soundNames();
    for (const QString& name :
         {u"alarm-clock-elapsed"_s, u"bell"_s, u"complete"_s, u"phone-incoming-call"_s}) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
        EXPECT_TRUE(installed.find(name).startsWith(u"/usr/share/sounds/freedesktop/stereo/"_s));
    }
}

TEST(SoundFile, OnlyAReadableNonEmptyRegularFileOfAtMost100MBGoesToThePlayer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    const auto write = [&](const char* name, qint64 size) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (size > 0) {
            file.write("RIFF");
            ASSERT_TRUE(file.resize(size));  // sparse: no 100 MB written
        }
    };
    write("ok.wav", 44);
    write("exact.wav", GStreamerAlarmSound::kMaxFileBytes);
    write("huge.wav", GStreamerAlarmSound::kMaxFileBytes + 1);
    write("empty.wav", 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.wav")).constData(), 0600), 0);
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
    if (::geteuid() != 0) {  // root reads whatever the mode says
        ASSERT_TRUE(QFile::setPermissions(path("ok.wav"), QFileDevice::WriteOwner));
        EXPECT_TRUE(GStreamerAlarmSound::fileProblem(path("ok.wav"))
                        .startsWith(u"the file cannot be read ("_s));
    }
}

}  // namespace
