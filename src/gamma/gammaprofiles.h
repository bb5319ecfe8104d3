// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "gamma/rampimage.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/displayramp.h"
#include "storage/settingsstore.h"

namespace dorvane {

// One profile file found by a scan.
struct GammaProfileRecord {
    QString profileName;  // from the header, without leading and trailing spaces
    QString profileFile;  // the file's name, without the folder
    float redGamma = 0;
    float greenGamma = 0;
    float blueGamma = 0;
};

// The platform services gamma correction reaches.
struct GammaServices {
    DisplayRamp& display;
    SettingsStore& settings;
    Dialogs& dialogs;
    const Clock& clock;
    QString folder;  // where the profile files are
};

// Gamma correction: the profile files, the ramp image, the crash guard and
// the forced profile's countdown. Every group of calls into the display is
// bracketed by "GammaFailed" in the settings, so a crash inside the display
// driver leaves the flag behind and later runs keep away from the ramp.
class GammaProfiles {
public:
    explicit GammaProfiles(GammaServices services) : s_(std::move(services)) {}

    // Start-up: a "GammaFailed" left by an earlier run switches gamma
    // correction off for this run. Returns gammaDisabled.
    bool readFailedSwitch();
    // Start-up, once the ticker runs: the forced profile goes on two ticks later.
    void armForcedProfile();
    // The display mode changed: whatever the settings, look again two ticks later.
    void displayModeChanged() { gammaCountdown_ = 2; }
    // One ticker tick of the countdown.
    void countDown();

    void scanGammaProfiles();
    // To the whole display, or to the one screen named.
    void applyGammaProfile(const QString& file, const QString& screen = {});
    void captureGammaProfile();
    // Each screen gets its own choice where it has one, the rest the common one.
    void reapplyForcedProfile();

    // The window's choice: file for all screens (dropping every screen's own
    // choice), or for the one screen named.
    void chooseProfile(const QString& file, const QString& screen = {});
    // The profile a screen gets: its own choice, else the one for all screens.
    QString profileForScreen(const QString& screen);

    // Set without the force box: the choice is not kept beyond this run's
    // window; with it, the choices and "GammaForce" are stored.
    void storeForce(bool force);

    const QList<GammaProfileRecord>& profiles() const { return profiles_; }
    // The display's screens as the last scan found them.
    const QStringList& screens() const { return screens_; }
    int profileCount() const { return static_cast<int>(profiles_.size()); }
    const QString& gammaProfile() const { return gammaProfile_; }
    void setGammaprofile(const QString& file) { gammaProfile_ = file; }
    bool gammaForce() const { return gammaForce_; }
    bool gammaDisabled() const { return gammaDisabled_; }
    int gammaCountdown() const { return gammaCountdown_; }
    const RampImage& rampimage() const { return rampimage_; }
    const QString& folder() const { return s_.folder; }

private:
    template <typename Calls>
    auto bracketed(Calls calls);
    bool sane() const;
    bool anyScreenHasItsOwn(const QStringList& screens);
    void storeScreenChoices(SettingsBatch& batch) const;
    void tell(const MessageBox& box);

    GammaServices s_;
    QList<GammaProfileRecord> profiles_;
    RampImage rampimage_;
    QString gammaProfile_;
    QStringList screens_;
    // Each screen's own choice, read from the settings when first asked;
    // empty for none.
    QHash<QString, QString> screenProfiles_;
    // "All screens" was chosen: a stored force drops every screen's own
    // choice, plugged in or not.
    bool oneForAll_ = false;
    bool gammaForce_ = false;
    bool gammaDisabled_ = false;
    int gammaCountdown_ = 0;
};

// The profile file a capture at that time writes, and the name it gives it.
QString captureFileName(const LocalTime& now);
QString captureProfileName(const LocalTime& now);

// The settings key of a screen's own profile.
QString screenProfileKey(const QString& screen);

// A file name that stays inside the profile folder: no folders, no "..".
bool isPlainFileName(const QString& file);

}  // namespace dorvane
