#pragma once

#include <QObject>
#include <memory>

#include "alarmworld.h"
#include "clock.h"
#include "inisettingsstore.h"
#include "qtdialogs.h"
#include "qtsound.h"
#include "qtsystemtray.h"
#include "singleinstance.h"

namespace dorvane {

class MySysTray;

// The running program: the platform services, the alarm world and the
// windows, started by Main and ended by ShutDown.
class Program final : public QObject, private Shutdown {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // Runs start-up; false when this copy must not go on (another one runs).
    bool Main();
    // Ends the process; returns only when a shutdown is already under way.
    void ShutDown();

    AlarmWorld& world() { return world_; }
    QtSystemTray& tray() { return tray_; }
    MySysTray* mysystray() { return mysystray_.get(); }

    bool shuttingdown() const { return shuttingdown_; }
    bool gammadisabled() const { return gammadisabled_; }
    int gammacountdown = 0;

private:
    void shutDown() override { ShutDown(); }

    void refuseSecondCopy();
    void createMainWindow();
    void waitForTrayHost();
    void addTrayIcon();
    void tick();
    void regenerateIconStep();
    void gammaCountdownStep();

    // Utilities not built yet: each is called at its place in start-up.
    void loadConversions() {}
    void startBatterySampler() {}
    void scanGammaProfiles() { gammacountdown = 0; }
    void sampleBattery() {}
    void reapplyForcedProfile() {}

    SystemClock clock_;
    IniSettingsStore settings_;
    QtDialogs dialogs_;
    QtSound sound_;
    QtSystemTray tray_;
    AlarmWorld world_;
    SingleInstance instance_;

    bool shuttingdown_ = false;
    QString supporturl_;
    QString helpFile_;
    bool gammadisabled_ = false;
    QString gammaprofile_;
    bool gammaforce_ = false;

    std::unique_ptr<MySysTray> mysystray_;
};

}  // namespace dorvane
