// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamma/gammaprofiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "alarm/digits.h"
#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kGammaFailed = QStringLiteral("GammaFailed");
const QString kGammaProfile = QStringLiteral("GammaProfile");
const QString kGammaForce = QStringLiteral("GammaForce");
// A screen's own profile is "GammaProfile" and the output's name.
const QString kScreenProfilePrefix = QStringLiteral("GammaProfile ");

// Far beyond the 3116 bytes of a profile: anything larger is not one.
constexpr qint64 kMaxProfileBytes = qint64{64} * 1024;

// A profile's bytes, or why they cannot be used.
struct ProfileFile {
    QByteArray bytes;
    bool missing = false;
    QString fault;  // the end of a sentence on the file; empty when read

    static ProfileFile read(const QByteArray& bytes) { return {bytes, false, {}}; }
    static ProfileFile notThere() { return {{}, true, {}}; }
    static ProfileFile refused(const QString& fault) { return {{}, false, fault}; }
};

QString leadsOutside(const QString& folder) {
    return u"leads outside Dorvane's data folder ("_s + QDir::toNativeSeparators(folder) + u')';
}

// Only a regular file whose real path (links resolved) lies in the folder
// is opened, so a link cannot make us read anything elsewhere.
ProfileFile readProfileFile(const QString& folder, const QString& file) {
    const QString path = folder + u'/' + file;
    const QString real = realPathInside(folder, path);
    if (real.isEmpty()) {
        if (QFileInfo(path).canonicalFilePath().isEmpty()) {
            return ProfileFile::notThere();
        }
        return ProfileFile::refused(leadsOutside(folder));
    }
    const FileContents contents = readRegularFile(real, kMaxProfileBytes);
    switch (contents.problem) {
        case FileProblem::None:
            return ProfileFile::read(contents.bytes);
        case FileProblem::Missing:
            return ProfileFile::notThere();
        case FileProblem::NotRegular:
            return ProfileFile::refused(u"is "_s + contents.detail + u", not a regular file"_s);
        case FileProblem::TooLarge:
            return ProfileFile::refused(u"is larger than "_s + QString::number(kMaxProfileBytes) +
                                        u" bytes, far more than the "_s +
                                        QString::number(kProfileFileSize) +
                                        u" of a gamma profile"_s);
        default:
            return ProfileFile::refused(u"cannot be read ("_s + contents.detail + u')');
    }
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

QString gammaCaption() {
    return QCoreApplication::translate("GammaProfiles", "Dorvane's Gamma Correction");
}

MessageBox exclamation(const QString& text, const QString& title = gammaCaption()) {
    return {.text = text, .title = title, .icon = MessageIcon::Exclamation};
}

// Applying needs the whole ramp: a file cut short is refused whole.
QString faultToApply(const ProfileFile& read) {
    if (read.fault.isEmpty() && read.bytes.size() < kProfileFileSize) {
        return u"is too short: a gamma profile holds "_s + QString::number(kProfileFileSize) +
               u" bytes, this file "_s + QString::number(read.bytes.size());
    }
    return read.fault;
}

}  // namespace

QString captureFileName(const LocalTime& now) {
    return QStringLiteral("gamma_%1-%2-%3_%4-%5.dat")
        .arg(fourDigits(now.year), twoDigits(now.month), twoDigits(now.day), twoDigits(now.hour),
             twoDigits(now.minute));
}

QString captureProfileName(const LocalTime& now) {
    return QStringLiteral("Custom: %1 at %2h%3")
        .arg(slashedDate(now.year, now.month, now.day), twoDigits(now.hour), twoDigits(now.minute))
        .leftJustified(kProfileNameSize, u' ', true);
}

QString screenProfileKey(const QString& screen) {
    return kScreenProfilePrefix + screen;
}

bool isPlainFileName(const QString& file) {
    return !file.isEmpty() && file != u"." && file != u".." && !file.contains(u'/') &&
           !file.contains(QChar(0));
}

// "True" is on disk before the display is touched and gone once it is left:
// a crash in between leaves it for the next start-up to find.
template <typename Calls>
auto GammaProfiles::bracketed(Calls calls) {
    s_.settings.save(kSettingsSection, kGammaFailed, QStringLiteral("True"));
    const auto result = calls();
    s_.settings.deleteKey(kSettingsSection, kGammaFailed);
    return result;
}

bool GammaProfiles::readFailedSwitch() {
    gammaDisabled_ = s_.settings.getBool(kSettingsSection, kGammaFailed);
    return gammaDisabled_;
}

void GammaProfiles::armForcedProfile() {
    if (gammaForce_ && (!gammaProfile_.isEmpty() || anyScreenHasItsOwn(screens_))) {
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
        // Left out: what cannot be read, and a file too short for its header,
        // which cannot say what it is.
        const ProfileFile read = readProfileFile(s_.folder, file);
        const auto header = readProfileHeader(read.bytes);
        if (!read.fault.isEmpty() || !header) {
            continue;
        }
        profiles_.append({.profileName = trimSpaces(header->name),
                          .profileFile = file,
                          .redGamma = header->redGamma,
                          .greenGamma = header->greenGamma,
                          .blueGamma = header->blueGamma});
    }
    gammaProfile_ = s_.settings.get(kSettingsSection, kGammaProfile);
    gammaForce_ = s_.settings.getBool(kSettingsSection, kGammaForce);
    gammaCountdown_ = 0;
    screens_ = s_.display.screens();
    screenProfiles_.clear();
    oneForAll_ = false;
}

void GammaProfiles::applyGammaProfile(const QString& file, const QString& screen) {
    if (gammaDisabled_) {
        return;
    }
    const int depth = bracketed([this] { return s_.display.colourDepth(); });
    if (depth != 24 && depth != 32) {
        tell(exclamation(
            QCoreApplication::translate(
                "GammaProfiles",
                "Sorry, gamma correction is only possible in 24 or 32 bit (16 million colour) "
                "resolutions at this time.") +
            kCrLf + kCrLf +
            QCoreApplication::translate("GammaProfiles",
                                        "The display gamma will be duly corrected when "
                                        "you return to a 24 or 32 bit resolution...")));
        return;
    }
    // The name comes from the settings file: it may only name a file of the folder.
    const ProfileFile read =
        isPlainFileName(file) ? readProfileFile(s_.folder, file) : ProfileFile::notThere();
    if (read.missing) {
        tell(exclamation(
            QCoreApplication::translate(
                "GammaProfiles",
                "Unable to set gamma correct, as the specified file ('%1') does "
                "not exist.")
                .arg(file) +
            kCrLf + kCrLf +
            QCoreApplication::translate("GammaProfiles", "Disabling gamma correction.")));
        return;
    }
    if (const QString fault = faultToApply(read); !fault.isEmpty()) {
        tell(exclamation(u"Unable to set gamma correct, as the specified file ('"_s + file +
                         u"') "_s + fault + u'.'));
        return;
    }
    if (!readProfileRecords(read.bytes, rampimage_) || !sane()) {
        tell(exclamation(QCoreApplication::translate(
                             "GammaProfiles",
                             "Sanity error while loading gamma profile '%1', will not set this "
                             "profile as it would most likely result in a BLACK screen!")
                             .arg(file)));
        return;
    }
    const DisplayRamp::Ramp ramp = rampimage_.toRamp();
    const bool set = bracketed([&] {
        return screen.isEmpty() ? s_.display.setRamp(ramp) : s_.display.setScreenRamp(screen, ramp);
    });
    if (!set) {
        tell(exclamation(QCoreApplication::translate(
                             "GammaProfiles",
                             "Sorry, it is not possible to set up gamma correction with your "
                             "current display hardware."),
                         u"Dorvane"_s));
    }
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
    for (std::ptrdiff_t colour = 0; colour < 3; ++colour) {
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
    // Written where the file's links end, and only inside the folder: a link
    // placed there never gets a profile written over a file elsewhere.
    const QString file = captureFileName(now);
    const WriteTarget target = writeTargetInside(s_.folder, s_.folder + u'/' + file);
    if (target.problem == FileProblem::Outside) {
        tell(exclamation(u"Unable to capture the gamma profile, as its file ('"_s + file +
                         u"') "_s + leadsOutside(s_.folder) + u'.'));
        return;
    }
    if (target.problem != FileProblem::None) {
        return;  // like any capture that cannot create its file
    }
    // Through a temporary file: a capture cut short never leaves half a profile.
    QSaveFile out(target.path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(profileFileBytes(header, rampimage_));
        out.commit();
    }
}

// Without a screen's own choice the whole display gets the one profile, as
// it always did; screens plugged in since the scan are asked for too.
void GammaProfiles::reapplyForcedProfile() {
    if (!gammaForce_) {
        return;
    }
    const QStringList screens = s_.display.screens();
    if (!anyScreenHasItsOwn(screens)) {
        if (!gammaProfile_.isEmpty()) {
            applyGammaProfile(gammaProfile_);
        }
        return;
    }
    for (const QString& screen : screens) {
        if (const QString file = profileForScreen(screen); !file.isEmpty()) {
            applyGammaProfile(file, screen);
        }
    }
}

void GammaProfiles::chooseProfile(const QString& file, const QString& screen) {
    if (!screen.isEmpty()) {
        screenProfiles_.insert(screen, file);
        return;
    }
    gammaProfile_ = file;
    for (QString& own : screenProfiles_) {
        own.clear();
    }
    oneForAll_ = true;
}

QString GammaProfiles::profileForScreen(const QString& screen) {
    auto own = screenProfiles_.find(screen);
    if (own == screenProfiles_.end()) {
        // "All screens" chosen in this run outweighs what was stored.
        const QString stored = gammaDisabled_ || oneForAll_
                                   ? QString()
                                   : s_.settings.get(kSettingsSection, screenProfileKey(screen));
        own = screenProfiles_.insert(screen, stored);
    }
    return own->isEmpty() ? gammaProfile_ : *own;
}

bool GammaProfiles::anyScreenHasItsOwn(const QStringList& screens) {
    return std::any_of(screens.begin(), screens.end(), [this](const QString& screen) {
        profileForScreen(screen);
        return !screenProfiles_.value(screen).isEmpty();
    });
}

// "All screens" drops every screen's own choice, of screens plugged in or not.
void GammaProfiles::storeScreenChoices(SettingsBatch& batch) const {
    if (oneForAll_) {
        for (const QString& key : s_.settings.keys(kSettingsSection)) {
            if (key.startsWith(kScreenProfilePrefix)) {
                batch.removeKey(kSettingsSection, key);
            }
        }
    }
    for (auto own = screenProfiles_.cbegin(); own != screenProfiles_.cend(); ++own) {
        if (!own->isEmpty()) {
            batch.set(kSettingsSection, screenProfileKey(own.key()), *own);
        }
    }
}

void GammaProfiles::storeForce(bool force) {
    gammaForce_ = force;
    if (force) {
        SettingsBatch batch;
        batch.set(kSettingsSection, kGammaProfile, gammaProfile_);
        batch.set(kSettingsSection, kGammaForce, QStringLiteral("True"));
        storeScreenChoices(batch);
        s_.settings.commit(batch);
    } else {
        s_.settings.deleteKey(kSettingsSection, kGammaForce);
    }
}

void GammaProfiles::tell(const MessageBox& box) {
    s_.dialogs.show(box);
}

}  // namespace dorvane
