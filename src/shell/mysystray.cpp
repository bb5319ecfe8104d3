#include "shell/mysystray.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>

namespace dorvane {

namespace {

constexpr int kTickMs = 1000;
// Aim a little past the boundary so the tick never lands in the last
// milliseconds of the previous second.
constexpr int kPastBoundaryMs = 5;
// A tick later than this into its second has lost the boundary (the wall
// clock was set, or the machine slept) and is aligned again.
constexpr qint64 kDriftLimitMs = 50;

qint64 msIntoSecond() {
    return QDateTime::currentMSecsSinceEpoch() % 1000;
}

// Positions in the deferral submenu after which a separator goes: the
// minutes-and-hours amounts end at the sixth, the days at the fourteenth.
constexpr std::size_t kEndOfHours = 6;
constexpr std::size_t kEndOfDays = 14;

}  // namespace

MySysTray::MySysTray(AlarmWorld& world, QWidget* parent) : QWidget(parent), world_(world) {
    setWindowTitle(u"Quorbyn !Dorvane"_qs);
    alarmticker_.setTimerType(Qt::PreciseTimer);
    connect(&alarmticker_, &QTimer::timeout, this, &MySysTray::tick);
    buildSystrayMenu();
    buildAlarmMenu();
}

QAction* MySysTray::addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* MySysTray::addSeparator(QMenu& menu, const char* name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

void MySysTray::buildSystrayMenu() {
    menu_systray.setObjectName(u"menu_systray"_qs);
    menu_systray.setTitle(u"SysTray menu"_qs);
    menu_systray_alarms = addItem(menu_systray, "menu_systray_alarms", u"&Alarms..."_qs);
    menu_systray_add = addItem(menu_systray, "menu_systray_add", u"A&dd an alarm..."_qs);
    menu_systray_sep1 = addSeparator(menu_systray, "menu_systray_sep1");
    buildUtilitiesMenu();
    menu_systray.addMenu(&menu_systray_utils);
    menu_systray_sep2 = addSeparator(menu_systray, "menu_systray_sep2");
    menu_systray_help = addItem(menu_systray, "menu_systray_help", u"&Help"_qs);
    menu_systray_about = addItem(menu_systray, "menu_systray_about", u"About Dorvane"_qs);
    menu_systray_sep3 = addSeparator(menu_systray, "menu_systray_sep3");
    menu_systray_exit = addItem(menu_systray, "menu_systray_exit", u"E&xit Dorvane"_qs);
}

void MySysTray::buildUtilitiesMenu() {
    menu_systray_utils.setObjectName(u"menu_systray_utils"_qs);
    menu_systray_utils.setTitle(u"&Utilities"_qs);
    menu_systray_utils.menuAction()->setObjectName(u"menu_systray_utils"_qs);
    menu_systray_utils_conv =
        addItem(menu_systray_utils, "menu_systray_utils_conv", u"&Conversions..."_qs);
    menu_systray_utils_numconv =
        addItem(menu_systray_utils, "menu_systray_utils_numconv", u"&Number conversions..."_qs);
    menu_systray_utils_batt =
        addItem(menu_systray_utils, "menu_systray_utils_batt", u"&Battery monitor..."_qs);
    menu_systray_utils_gamma =
        addItem(menu_systray_utils, "menu_systray_utils_gamma", u"&Gamma correction..."_qs);
    // Each utility's item comes alive when its window is built.
    for (QAction* item : menu_systray_utils.actions()) {
        item->setEnabled(false);
    }
}

void MySysTray::buildAlarmMenu() {
    menu_alarm.setObjectName(u"menu_alarm"_qs);
    menu_alarm.setTitle(u"Alarm menu"_qs);
    menu_alarm_info = addItem(menu_alarm, "menu_alarm_info", u"&Information on this alarm"_qs);
    menu_alarm_sep0 = addSeparator(menu_alarm, "menu_alarm_sep0");
    menu_alarm_edit = addItem(menu_alarm, "menu_alarm_edit", u"&Edit this alarm..."_qs);
    buildDeferMenu();
    menu_alarm.addMenu(&menu_alarm_defer);
    menu_alarm_sep1 = addSeparator(menu_alarm, "menu_alarm_sep1");
    menu_alarm_delete = addItem(menu_alarm, "menu_alarm_delete", u"&Delete this alarm"_qs);
    menu_alarm_sep2 = addSeparator(menu_alarm, "menu_alarm_sep2");
    menu_alarm_add = addItem(menu_alarm, "menu_alarm_add", u"&Add a new alarm..."_qs);
    showAlarmInfo(false);
}

void MySysTray::buildDeferMenu() {
    menu_alarm_defer.setObjectName(u"menu_alarm_defer"_qs);
    menu_alarm_defer.setTitle(u"Defe&r this alarm by:"_qs);
    menu_alarm_defer.menuAction()->setObjectName(u"menu_alarm_defer"_qs);
    for (std::size_t i = 0; i < kDeferralCommands.size(); ++i) {
        const DeferralCommand& command = kDeferralCommands[i];
        menu_alarm_deferrals[i] =
            addItem(menu_alarm_defer, command.name, QString::fromLatin1(command.caption));
        if (i + 1 == kEndOfHours) {
            menu_alarm_defersep1 = addSeparator(menu_alarm_defer, "menu_alarm_defersep1");
        } else if (i + 1 == kEndOfDays) {
            menu_alarm_defersep2 = addSeparator(menu_alarm_defer, "menu_alarm_defersep2");
        }
    }
}

bool MySysTray::applyStartupSwitches(const SettingsStore& settings) {
    showAlarmInfo(settings.getBool(kSettingsSection, u"TimeZoneDebug"_qs));
    setGammaDisabled(settings.getBool(kSettingsSection, u"GammaFailed"_qs));
    return gammadisabled_;
}

void MySysTray::showAlarmInfo(bool visible) {
    menu_alarm_info->setVisible(visible);
    menu_alarm_sep0->setVisible(visible);
}

void MySysTray::setGammaDisabled(bool disabled) {
    gammadisabled_ = disabled;
    if (disabled) {
        menu_systray_utils_gamma->setEnabled(false);
    }
}

void MySysTray::enableUtility(QAction* item) {
    item->setEnabled(!(item == menu_systray_utils_gamma && gammadisabled_));
}

void MySysTray::trayMouseUp(int button) {
    // A box of ours is modal: nothing may open over it.
    if (world_.inmsgbox) {
        world_.platform.sound.beepDefault();
        return;
    }
    if (button == SystemTray::RightButton) {
        menu_systray.popup(QCursor::pos());
        return;
    }
    if (onDisplay) {
        onDisplay();
    }
}

void MySysTray::enableTicker() {
    tickerEnabled_ = true;
    alignTicker();
}

void MySysTray::stopTicker() {
    tickerEnabled_ = false;
    alarmticker_.stop();
}

void MySysTray::keepTickingUnderneath() {
    if (tickerEnabled_) {
        alignTicker();
    }
}

// A free-running timer started at an arbitrary moment could tick almost a
// second into each minute. The first tick is aimed at the next second
// boundary; from there a repeating precise timer keeps the phase, since Qt
// schedules each of its ticks from the previous one's due time.
void MySysTray::alignTicker() {
    alarmticker_.start(static_cast<int>(1000 - msIntoSecond()) + kPastBoundaryMs);
}

void MySysTray::tick() {
    if (!tickerEnabled_) {
        return;
    }
    if (msIntoSecond() > kDriftLimitMs) {
        alignTicker();
    } else if (alarmticker_.interval() != kTickMs) {
        alarmticker_.start(kTickMs);  // the aligning tick: one second apart from here
    }
    if (onTick) {
        onTick();
    }
}

}  // namespace dorvane
