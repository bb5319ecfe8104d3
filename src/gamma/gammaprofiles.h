#pragma once

#include <QList>
#include <QString>

#include "gamma/rampimage.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/displayramp.h"
#include "platform/settingsstore.h"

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
    void applyGammaProfile(const QString& file);
    void captureGammaProfile();
    void reapplyForcedProfile();

    // Set without the force box: the choice is not kept beyond this run's
    // window; with it, the choice and "GammaForce" are stored.
    void storeForce(bool force);

    const QList<GammaProfileRecord>& profiles() const { return profiles_; }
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
    void tell(const MessageBox& box);

    GammaServices s_;
    QList<GammaProfileRecord> profiles_;
    RampImage rampimage_;
    QString gammaProfile_;
    bool gammaForce_ = false;
    bool gammaDisabled_ = false;
    int gammaCountdown_ = 0;
};

// The profile file a capture at that time writes, and the name it gives it.
QString captureFileName(const LocalTime& now);
QString captureProfileName(const LocalTime& now);

// A file name that stays inside the profile folder: no folders, no "..".
bool isPlainFileName(const QString& file);

}  // namespace dorvane
