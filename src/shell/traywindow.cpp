// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/traywindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Positions in the deferral submenu after which a separator goes: the
// minutes-and-hours amounts end at the sixth, the days at the fourteenth.
constexpr std::size_t kEndOfHours = 6;
// Both are counts from one, compared with i + 1 in buildDeferMenu: a separator follows the sixth
// and the fourteenth deferral command.
constexpr std::size_t kEndOfDays = 14;

// One amount of the "Remind me in" submenu: its object name, its caption marked for translation,
// and its delay in minutes.
struct TimerAmount {
    const char* name;
    const char* caption;
    int minutes;
};

// The captions are only marked here; buildTimerMenu translates them in the same "TimerMenu"
// context, which must match for a translation to be found.
constexpr std::array<TimerAmount, 5> kTimerAmounts{{
    {"menu_systray_timer_5", QT_TRANSLATE_NOOP("TimerMenu", "&5 minutes"), 5},
    {"menu_systray_timer_10", QT_TRANSLATE_NOOP("TimerMenu", "1&0 minutes"), 10},
    {"menu_systray_timer_15", QT_TRANSLATE_NOOP("TimerMenu", "15 m&inutes"), 15},
    {"menu_systray_timer_30", QT_TRANSLATE_NOOP("TimerMenu", "&30 minutes"), 30},
    {"menu_systray_timer_60", QT_TRANSLATE_NOOP("TimerMenu", "&60 minutes"), 60},
}};

}  // namespace

TrayWindow::TrayWindow(const AlarmClock& clock, Sound& sound, QWidget* parent)
    : QWidget(parent), clock_(clock), sound_(sound) {
    setWindowTitle(u"Quorbyn !Dorvane"_s);  // never shown: the hidden window's
    buildTrayMenu();
    // buildAlarmMenu ends by hiding the information item, so it stays hidden until
    // applyStartupSwitches reads the setting.
    buildAlarmMenu();
}

// The menus are children of the window, so tests find them by name.
QMenu* TrayWindow::addMenu(const char* name, const QString& title) {
    // With the window as parent, the menu lives and dies with it, and findChild can reach it by
    // its object name.
    auto* menu = new QMenu(title, this);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TrayWindow::addItem(QMenu& menu, const char* name, const QString& caption) {
    // The menu owns the new action; naming it lets each item be found without relying on its
    // translated caption.
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* TrayWindow::addSeparator(QMenu& menu, const char* name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

void TrayWindow::buildTrayMenu() {
    trayMenu_ = addMenu("menu_systray", u"SysTray menu"_s);  // never shown
    QMenu& menu = *trayMenu_;
    connect(
        addItem(menu, "menu_systray_alarms", QCoreApplication::translate("TrayMenu", "&Alarms...")),
        &QAction::triggered, this, &TrayWindow::alarmListRequested);
    connect(addItem(menu, "menu_systray_add",
                    QCoreApplication::translate("TrayMenu", "A&dd an alarm...")),
            &QAction::triggered, this, &TrayWindow::newAlarmRequested);
    // buildTimerMenu sets timerMenu_, which the next line adds, so the two steps cannot swap.
    buildTimerMenu();
    menu.addMenu(timerMenu_);
    addSeparator(menu, "menu_systray_sep1");
    // The Utilities submenu starts empty; addUtility fills it after construction.
    buildUtilitiesMenu();
    menu.addMenu(utilitiesMenu_);
    wakeForImportantItem_ =
        addItem(menu, "menu_systray_wake",
                QCoreApplication::translate("TrayMenu", "&Wake for important alarms"));
    // Being checkable, the item's triggered signal carries its new checked state straight into
    // wakeForImportantToggled.
    wakeForImportantItem_->setCheckable(true);
    connect(wakeForImportantItem_, &QAction::triggered, this, &TrayWindow::wakeForImportantToggled);
    addSeparator(menu, "menu_systray_sep2");
    connect(addItem(menu, "menu_systray_help", QCoreApplication::translate("TrayMenu", "&Help")),
            &QAction::triggered, this, &TrayWindow::helpRequested);
    connect(addItem(menu, "menu_systray_about",
                    QCoreApplication::translate("TrayMenu", "About Dorvane")),
            &QAction::triggered, this, &TrayWindow::aboutRequested);
    addSeparator(menu, "menu_systray_sep3");
    connect(addItem(menu, "menu_systray_exit",
                    QCoreApplication::translate("TrayMenu", "E&xit Dorvane")),
            &QAction::triggered, this, &TrayWindow::exitRequested);
}

void TrayWindow::buildTimerMenu() {
    timerMenu_ =
        addMenu("menu_systray_timer", QCoreApplication::translate("TrayMenu", "&Remind me in"));
    // The submenu's entry in its parent menu is an action of its own; it gets the same name so it
    // can be found too.
    timerMenu_->menuAction()->setObjectName(u"menu_systray_timer"_s);
    for (const TimerAmount& amount : kTimerAmounts) {
        // The amount is copied into the lambda, so each item keeps its own delay: "15 m&inutes"
        // emits timerRequested(900).
        connect(addItem(*timerMenu_, amount.name,
                        QCoreApplication::translate("TimerMenu", amount.caption)),
                &QAction::triggered, this,
                [this, amount] { emit timerRequested(amount.minutes * 60); });
    }
    addSeparator(*timerMenu_, "menu_systray_timer_sep");
    connect(addItem(*timerMenu_, "menu_systray_timer_other",
                    QCoreApplication::translate("TimerMenu", "&Other...")),
            &QAction::triggered, this, &TrayWindow::otherTimerRequested);
}

// Its items come from the utilities, once start-up has built them.
void TrayWindow::buildUtilitiesMenu() {
    utilitiesMenu_ =
        addMenu("menu_systray_utils", QCoreApplication::translate("TrayMenu", "&Utilities"));
    utilitiesMenu_->menuAction()->setObjectName(u"menu_systray_utils"_s);
}

void TrayWindow::addUtility(Utility& utility) {
    const Utility::MenuItem menuItem = utility.menuItem();
    QAction* item = utilitiesMenu_->addAction(
        QCoreApplication::translate("UtilitiesMenu", menuItem.caption.toUtf8().constData()));
    item->setObjectName(menuItem.name);
    // The connection targets the utility itself, so choosing the item calls showWindow on the very
    // utility added here.
    connect(item, &QAction::triggered, &utility, &Utility::showWindow);
    // Nothing to show before the utility's start-up step has run.
    item->setEnabled(false);
    // Keyed by the utility's address, which is how utilityStarted finds the item again.
    utilityItems_.insert(&utility, item);
}

void TrayWindow::buildAlarmMenu() {
    alarmMenu_ = addMenu("menu_alarm", u"Alarm menu"_s);  // never shown
    QMenu& menu = *alarmMenu_;
    alarmInfoItem_ =
        addItem(menu, "menu_alarm_info",
                QCoreApplication::translate("AlarmMenu", "&Information on this alarm"));
    connect(alarmInfoItem_, &QAction::triggered, this, &TrayWindow::alarmInfoRequested);
    // Kept so showAlarmInfo hides the separator along with the item.
    alarmInfoSeparator_ = addSeparator(menu, "menu_alarm_sep0");
    connect(addItem(menu, "menu_alarm_edit",
                    QCoreApplication::translate("AlarmMenu", "&Edit this alarm...")),
            &QAction::triggered, this, &TrayWindow::alarmEditRequested);
    buildDeferMenu();
    menu.addMenu(deferMenu_);
    // Kept so fitAlarmMenuTo can grey it for each alarm the menu opens on.
    skipItem_ = addItem(menu, "menu_alarm_skip",
                        QCoreApplication::translate("AlarmMenu", "&Skip the next time"));
    connect(skipItem_, &QAction::triggered, this, &TrayWindow::alarmSkipRequested);
    addSeparator(menu, "menu_alarm_sep1");
    connect(addItem(menu, "menu_alarm_delete",
                    QCoreApplication::translate("AlarmMenu", "&Delete this alarm")),
            &QAction::triggered, this, &TrayWindow::alarmDeleteRequested);
    addSeparator(menu, "menu_alarm_sep2");
    connect(addItem(menu, "menu_alarm_add",
                    QCoreApplication::translate("AlarmMenu", "&Add a new alarm...")),
            &QAction::triggered, this, &TrayWindow::newAlarmRequested);
    showAlarmInfo(false);
}

void TrayWindow::buildDeferMenu() {
    deferMenu_ = addMenu("menu_alarm_defer",
                         QCoreApplication::translate("AlarmMenu", "Defe&r this alarm by:"));
    deferMenu_->menuAction()->setObjectName(u"menu_alarm_defer"_s);
    // An index, not a range loop, because the separators depend on the command's position.
    for (std::size_t i = 0; i < kDeferralCommands.size(); ++i) {
        const DeferralCommand& command = kDeferralCommands[i];
        QAction* item = addItem(*deferMenu_, command.name,
                                QCoreApplication::translate("DeferMenu", command.caption));
        // The command is copied into the lambda, so each item emits its own minutes and days pair.
        connect(item, &QAction::triggered, this,
                [this, command] { emit alarmDeferRequested(command.minutes, command.days); });
        // For i = 5, the sixth command, i + 1 is 6 and the first separator follows it; with fewer
        // than six commands neither separator appears.
        if (i + 1 == kEndOfHours) {
            addSeparator(*deferMenu_, "menu_alarm_defersep1");
        } else if (i + 1 == kEndOfDays) {
            addSeparator(*deferMenu_, "menu_alarm_defersep2");
        }
    }
}

void TrayWindow::applyStartupSwitches(const SettingsStore& settings) {
    showAlarmInfo(settings.getBool(kSettingsSection, u"TimeZoneDebug"_s));
}

void TrayWindow::showAlarmInfo(bool visible) {
    alarmInfoItem_->setVisible(visible);
    alarmInfoSeparator_->setVisible(visible);
}

void TrayWindow::setWakeForImportantChecked(bool checked) {
    wakeForImportantItem_->setChecked(checked);
}

void TrayWindow::utilityStarted(const Utility& utility) {
    // A utility never given to addUtility maps to a null pointer, so the call does nothing.
    if (QAction* item = utilityItems_.value(&utility)) {
        // The item stays greyed when the utility's menuEnabled is false.
        item->setEnabled(utility.menuEnabled());
    }
}

void TrayWindow::popupAlarmMenu(const QPoint& globalPos, int alarmIndex) {
    // One menu serves every alarm, so it is fitted to this one right before it opens.
    fitAlarmMenuTo(alarmIndex);
    alarmMenu_->popup(globalPos);
}

void TrayWindow::fitAlarmMenuTo(int alarmIndex) {
    // An index the clock does not contain greys the item; the && keeps alarm() from being asked
    // for it.
    skipItem_->setEnabled(clock_.contains(alarmIndex) &&
                          clock_.alarm(alarmIndex).repeat != Repeat::None);
}

void TrayWindow::trayActivated(SystemTray::Button button) {
    // A box of ours is modal: nothing may open over it.
    if (clock_.boxOpen()) {
        // The beep is the only answer: neither menu nor list opens.
        sound_.beepDefault();
        return;
    }
    if (button == SystemTray::Button::Right) {
        // The menu opens at the mouse pointer, not at a position taken from the icon.
        trayMenu_->popup(QCursor::pos());
        return;
    }
    // Every button other than Right opens the alarm list.
    emit alarmListRequested();
}

}  // namespace dorvane
