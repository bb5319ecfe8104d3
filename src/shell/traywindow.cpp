#include "shell/traywindow.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kTickMs = 1000;
constexpr qint64 kMinuteMs = 60'000;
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

TrayWindow::TrayWindow(AlarmWorld& world, WallClockWakeUp& wakeUp, QWidget* parent)
    : QWidget(parent), world_(world), wakeUp_(wakeUp) {
    setWindowTitle(u"Quorbyn !Dorvane"_s);
    heartbeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&heartbeatTimer_, &QTimer::timeout, this, &TrayWindow::tick);
    connect(&wakeUp_, &WallClockWakeUp::wokeUp, this, [this] {
        if (sleepingForMinute_) {
            tick();
        }
    });
    connect(&wakeUp_, &WallClockWakeUp::clockSet, this, [this] {
        if (sleepingForMinute_) {
            sleepUntilNextMinute();  // the minute's boundary moved with the clock
        }
    });
    buildSystrayMenu();
    buildAlarmMenu();
}

// The menus are children of the window, so tests find them by name.
QMenu* TrayWindow::addMenu(const char* name, const QString& title) {
    auto* menu = new QMenu(title, this);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TrayWindow::addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* TrayWindow::addSeparator(QMenu& menu, const char* name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

void TrayWindow::buildSystrayMenu() {
    menuSystray_ = addMenu("menu_systray", u"SysTray menu"_s);
    QMenu& menu = *menuSystray_;
    connect(addItem(menu, "menu_systray_alarms", u"&Alarms..."_s), &QAction::triggered, this,
            &TrayWindow::alarmListRequested);
    connect(addItem(menu, "menu_systray_add", u"A&dd an alarm..."_s), &QAction::triggered, this,
            &TrayWindow::newAlarmRequested);
    addSeparator(menu, "menu_systray_sep1");
    buildUtilitiesMenu();
    menu.addMenu(menuSystrayUtils_);
    addSeparator(menu, "menu_systray_sep2");
    connect(addItem(menu, "menu_systray_help", u"&Help"_s), &QAction::triggered, this,
            &TrayWindow::helpRequested);
    connect(addItem(menu, "menu_systray_about", u"About Dorvane"_s), &QAction::triggered, this,
            &TrayWindow::aboutRequested);
    addSeparator(menu, "menu_systray_sep3");
    connect(addItem(menu, "menu_systray_exit", u"E&xit Dorvane"_s), &QAction::triggered, this,
            &TrayWindow::exitRequested);
}

// Its items come from the utilities, once start-up has built them.
void TrayWindow::buildUtilitiesMenu() {
    menuSystrayUtils_ = addMenu("menu_systray_utils", u"&Utilities"_s);
    menuSystrayUtils_->menuAction()->setObjectName(u"menu_systray_utils"_s);
}

void TrayWindow::addUtility(Utility& utility) {
    const Utility::MenuItem menuItem = utility.menuItem();
    QAction* item = menuSystrayUtils_->addAction(menuItem.caption);
    item->setObjectName(menuItem.name);
    connect(item, &QAction::triggered, &utility, &Utility::showWindow);
    // Nothing to show before the utility's start-up step has run.
    item->setEnabled(false);
    utilityItems_.insert(&utility, item);
}

void TrayWindow::buildAlarmMenu() {
    menuAlarm_ = addMenu("menu_alarm", u"Alarm menu"_s);
    QMenu& menu = *menuAlarm_;
    menuAlarmInfo_ = addItem(menu, "menu_alarm_info", u"&Information on this alarm"_s);
    connect(menuAlarmInfo_, &QAction::triggered, this, &TrayWindow::alarmInfoRequested);
    menuAlarmSep0_ = addSeparator(menu, "menu_alarm_sep0");
    connect(addItem(menu, "menu_alarm_edit", u"&Edit this alarm..."_s), &QAction::triggered, this,
            &TrayWindow::alarmEditRequested);
    buildDeferMenu();
    menu.addMenu(menuAlarmDefer_);
    addSeparator(menu, "menu_alarm_sep1");
    connect(addItem(menu, "menu_alarm_delete", u"&Delete this alarm"_s), &QAction::triggered, this,
            &TrayWindow::alarmDeleteRequested);
    addSeparator(menu, "menu_alarm_sep2");
    connect(addItem(menu, "menu_alarm_add", u"&Add a new alarm..."_s), &QAction::triggered, this,
            &TrayWindow::newAlarmRequested);
    showAlarmInfo(false);
}

void TrayWindow::buildDeferMenu() {
    menuAlarmDefer_ = addMenu("menu_alarm_defer", u"Defe&r this alarm by:"_s);
    menuAlarmDefer_->menuAction()->setObjectName(u"menu_alarm_defer"_s);
    for (std::size_t i = 0; i < kDeferralCommands.size(); ++i) {
        const DeferralCommand& command = kDeferralCommands[i];
        QAction* item =
            addItem(*menuAlarmDefer_, command.name, QString::fromLatin1(command.caption));
        connect(item, &QAction::triggered, this,
                [this, command] { emit alarmDeferRequested(command.minutes, command.days); });
        if (i + 1 == kEndOfHours) {
            addSeparator(*menuAlarmDefer_, "menu_alarm_defersep1");
        } else if (i + 1 == kEndOfDays) {
            addSeparator(*menuAlarmDefer_, "menu_alarm_defersep2");
        }
    }
}

void TrayWindow::applyStartupSwitches(const SettingsStore& settings) {
    showAlarmInfo(settings.getBool(kSettingsSection, u"TimeZoneDebug"_s));
}

void TrayWindow::showAlarmInfo(bool visible) {
    menuAlarmInfo_->setVisible(visible);
    menuAlarmSep0_->setVisible(visible);
}

void TrayWindow::utilityStarted(const Utility& utility) {
    if (QAction* item = utilityItems_.value(&utility)) {
        item->setEnabled(utility.menuEnabled());
    }
}

void TrayWindow::popupAlarmMenu(const QPoint& globalPos) {
    menuAlarm_->popup(globalPos);
}

void TrayWindow::trayMouseUp(int button) {
    // A box of ours is modal: nothing may open over it.
    if (world_.inMessageBox) {
        world_.platform.sound.beepDefault();
        return;
    }
    if (button == SystemTray::RightButton) {
        menuSystray_->popup(QCursor::pos());
        return;
    }
    emit alarmListRequested();
}

void TrayWindow::enableTicker() {
    tickerEnabled_ = true;
    alignTicker();
}

void TrayWindow::stopTicker() {
    tickerEnabled_ = false;
    heartbeatTimer_.stop();
    wakeUp_.cancel();
}

void TrayWindow::keepTickingUnderneath() {
    if (tickerEnabled_) {
        setTickEverySecond(true);
        alignTicker();
    }
}

void TrayWindow::setTickEverySecond(bool everySecond) {
    if (!tickerEnabled_ || everySecond == !sleepingForMinute_) {
        return;
    }
    if (everySecond) {
        sleepingForMinute_ = false;
        wakeUp_.cancel();
        alignTicker();
    } else {
        heartbeatTimer_.stop();
        sleepUntilNextMinute();
    }
}

// Aimed just past the boundary, like the second ticks, so the tick reads
// second 0 of the new minute.
void TrayWindow::sleepUntilNextMinute() {
    sleepingForMinute_ = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    wakeUp_.wakeAt(now - now % kMinuteMs + kMinuteMs + kPastBoundaryMs);
}

// A free-running timer started at an arbitrary moment could tick almost a
// second into each minute. The first tick is aimed at the next second
// boundary; from there a repeating precise timer keeps the phase, since Qt
// schedules each of its ticks from the previous one's due time.
void TrayWindow::alignTicker() {
    heartbeatTimer_.start(static_cast<int>(1000 - msIntoSecond()) + kPastBoundaryMs);
}

void TrayWindow::tick() {
    if (!tickerEnabled_) {
        return;
    }
    if (sleepingForMinute_) {
        // Woken for the minute: seconds go on until told otherwise.
        sleepingForMinute_ = false;
        alignTicker();
    } else if (msIntoSecond() > kDriftLimitMs) {
        alignTicker();
    } else if (heartbeatTimer_.interval() != kTickMs) {
        heartbeatTimer_.start(kTickMs);  // the aligning tick: one second apart from here
    }
    emit ticked();
}

}  // namespace dorvane
