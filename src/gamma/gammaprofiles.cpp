#include "gamma/gammaprofiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kGammaFailed = QStringLiteral("GammaFailed");
const QString kGammaProfile = QStringLiteral("GammaProfile");
const QString kGammaForce = QStringLiteral("GammaForce");
const QString kCaption = QStringLiteral("Dorvane's Gamma Correction");

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QByteArray readAtMost(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(size);
}

// "gamma*.dat", case-blind. Matched by hand: a name filter on the listing
// compiles a regular expression, which brings the expression compiler's
// pages (about half a megabyte) into a program that needs them nowhere else.
bool isProfileFileName(const QString& file) {
    const QLatin1StringView prefix("gamma");
    const QLatin1StringView suffix(".dat");
    return file.size() >= prefix.size() + suffix.size() &&
           file.startsWith(prefix, Qt::CaseInsensitive) &&
           file.endsWith(suffix, Qt::CaseInsensitive);
}

MessageBox exclamation(const QString& text, const QString& title = kCaption) {
    return {.text = text, .title = title, .icon = MessageIcon::Exclamation};
}

}  // namespace

QString captureFileName(const LocalTime& now) {
    return QStringLiteral("gamma_%1-%2-%3_%4-%5.dat")
        .arg(QString::number(now.year).rightJustified(4, u'0'), twoDigits(now.month),
             twoDigits(now.day), twoDigits(now.hour), twoDigits(now.minute));
}

QString captureProfileName(const LocalTime& now) {
    return QStringLiteral("Custom: %1/%2/%3 at %4h%5")
        .arg(QString::number(now.year).rightJustified(4, u'0'), twoDigits(now.month),
             twoDigits(now.day), twoDigits(now.hour), twoDigits(now.minute))
        .leftJustified(kProfileNameSize, u' ', true);
}

bool isPlainFileName(const QString& file) {
    return !file.isEmpty() && file != u"." && file != u".." && !file.contains(u'/') &&
           !file.contains(QChar(0));
}

// "True" is on disk before the display is touched and gone once it is left:
// a crash in between leaves it for the next start-up to find.
template <typename Calls>
auto GammaProfiles::bracketed(Calls calls) {
    s_.settings.save(kSettings, kGammaFailed, QStringLiteral("True"));
    const auto result = calls();
    s_.settings.deleteKey(kSettings, kGammaFailed);
    return result;
}

bool GammaProfiles::readFailedSwitch() {
    gammaDisabled_ = s_.settings.getBool(kSettings, kGammaFailed);
    return gammaDisabled_;
}

void GammaProfiles::armForcedProfile() {
    if (gammaForce_ && !gammaProfile_.isEmpty()) {
        gammaCountdown_ = 2;
    }
}

void GammaProfiles::countDown() {
    if (gammaCountdown_ > 0 && --gammaCountdown_ == 0) {
        reapplyForcedProfile();
    }
}

void GammaProfiles::scanGammaProfiles() {
    profiles_.clear();
    if (gammaDisabled_) {
        return;
    }
    // Sorted by name, so the table's order (which decides between two
    // profiles of the same name) does not change from run to run.
    const QStringList files = QDir(s_.folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (!isProfileFileName(file)) {
            continue;
        }
        // A file too short for its header cannot say what it is: left out.
        const auto header =
            readProfileHeader(readAtMost(s_.folder + u'/' + file, kProfileHeaderSize));
        if (!header) {
            continue;
        }
        profiles_.append({.profileName = trimSpaces(header->name),
                          .profileFile = file,
                          .redGamma = header->redGamma,
                          .greenGamma = header->greenGamma,
                          .blueGamma = header->blueGamma});
    }
    gammaProfile_ = s_.settings.get(kSettings, kGammaProfile);
    gammaForce_ = s_.settings.getBool(kSettings, kGammaForce);
    gammaCountdown_ = 0;
}

void GammaProfiles::applyGammaProfile(const QString& file) {
    if (gammaDisabled_) {
        return;
    }
    const int depth = bracketed([this] { return s_.display.colourDepth(); });
    if (depth != 24 && depth != 32) {
        tell(exclamation(
            u"Sorry, gamma correction is only possible in 24 or 32 bit (16 million colour) "
            u"resolutions at this time.\r\n\r\nThe display gamma will be duly corrected when "
            u"you return to a 24 or 32 bit resolution..."_s));
        return;
    }
    // The name comes from the settings file: it may only name a file of the folder.
    if (!isPlainFileName(file) || !QFileInfo(s_.folder + u'/' + file).isFile()) {
        tell(exclamation(u"Unable to set gamma correct, as the specified file ('"_s + file +
                         u"') does not exist.\r\n\r\nDisabling gamma correction."_s));
        return;
    }
    if (!loadRecords(file) || !sane()) {
        tell(exclamation(u"Sanity error while loading gamma profile '"_s + file +
                         u"', will not set this profile as it would most likely result in "
                         u"a BLACK screen!"_s));
        return;
    }
    const DisplayRamp::Ramp ramp = rampimage_.toRamp();
    if (!bracketed([&] { return s_.display.setRamp(ramp); })) {
        tell(
            exclamation(u"Sorry, it is not possible to set up gamma correction with your "
                        u"current display hardware."_s,
                        u"Dorvane"_s));
    }
}

// A file that cannot be read whole is refused rather than half applied.
bool GammaProfiles::loadRecords(const QString& file) {
    return readProfileRecords(readAtMost(s_.folder + u'/' + file, kProfileFileSize), rampimage_);
}

// Refuses a ramp that would blank the screen: nothing above zero in the
// first array's file slots, or any one colour all zero.
bool GammaProfiles::sane() const {
    std::int32_t largest = 0;
    for (int i = 0; i < RampImage::kRecords; ++i) {
        largest = std::max(largest, rampimage_.first(i));
    }
    if (largest == 0) {
        return false;
    }
    const DisplayRamp::Ramp ramp = rampimage_.toRamp();
    for (int colour = 0; colour < 3; ++colour) {
        const auto begin = ramp.begin() + colour * DisplayRamp::kEntriesPerColour;
        if (std::all_of(begin, begin + DisplayRamp::kEntriesPerColour,
                        [](std::uint16_t level) { return level == 0; })) {
            return false;
        }
    }
    return true;
}

void GammaProfiles::captureGammaProfile() {
    if (gammaDisabled_) {
        return;
    }
    DisplayRamp::Ramp ramp{};
    if (bracketed([&] { return s_.display.readRamp(ramp); })) {
        rampimage_.fromRamp(ramp);
    }
    const LocalTime now = s_.clock.now();
    ProfileHeader header;
    header.name = captureProfileName(now);
    QDir().mkpath(s_.folder);
    // Through a temporary file: a capture cut short never leaves half a profile.
    QSaveFile out(s_.folder + u'/' + captureFileName(now));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(profileFileBytes(header, rampimage_));
        out.commit();
    }
}

void GammaProfiles::reapplyForcedProfile() {
    if (gammaForce_ && !gammaProfile_.isEmpty()) {
        applyGammaProfile(gammaProfile_);
    }
}

void GammaProfiles::storeForce(bool force) {
    gammaForce_ = force;
    if (force) {
        SettingsBatch batch;
        batch.set(kSettings, kGammaProfile, gammaProfile_);
        batch.set(kSettings, kGammaForce, QStringLiteral("True"));
        s_.settings.commit(batch);
    } else {
        s_.settings.deleteKey(kSettings, kGammaForce);
    }
}

void GammaProfiles::tell(const MessageBox& box) {
    s_.dialogs.show(box);
}

}  // namespace dorvane
