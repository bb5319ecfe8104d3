// SPDX-License-Identifier: GPL-3.0-or-later
// The two popup menus: every item in order with its caption and access key,
// and the start-up switches that show, hide or grey items.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "alarmwindows/timerdialog.h"
#include "shell/traywindow.h"
#include "shell/utilitylist.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakeDisplayRamp;
using testsupport::FakePlatform;
using testsupport::FakePowerSource;

// "name=caption" per entry, "name=-" for a separator.
QStringList layout(const QMenu& menu) {
    QStringList out;
    // Walks menu.actions() in insertion order, so the list matches the order the menu shows its
    // items in, and comparing whole lists catches a missing, extra or moved item.
    for (const QAction* item : menu.actions()) {
        // A separator becomes "-" rather than its text, so a separator named menu_systray_sep1
        // gives "menu_systray_sep1=-".
        out << item->objectName() + u'=' + (item->isSeparator() ? u"-"_s : item->text());
    }
    return out;
}

QMenu& menuOf(const TrayWindow& window, const char* name) {
    // findChild searches all of the window's descendants by object name, not just its direct
    // children, so submenus nested inside other menus are found too.
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    // A missing menu is reported with its name as a test failure.
    EXPECT_NE(menu, nullptr) << name;
    return *menu;
}

QAction& itemOf(const TrayWindow& window, const char* name) {
    // Same recursive lookup as menuOf, but for a single action.
    auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return *item;
}

// The program's utilities over fakes, each with its item in the window's
// Utilities submenu, as start-up adds them.
struct Utilities {
    // The fakes and the folder are declared before list so they are built first; list's
    // initializer hands references to them and the folder's path to makeUtilities, and member
    // order, not initializer order, decides construction.
    FakePowerSource power;
    FakeDisplayRamp display;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<Utility>> list;

    Utilities(FakePlatform& p, TrayWindow& window)
        : list(makeUtilities({.clock = p.clock,
                              .settings = p.settings,
                              .dialogs = p.dialogs,
                              .ownBoxes = p.dialogs,
                              .power = power,
                              .displayRamp = display,
                              .dataFolder = folder.path()},
                             &window)) {
        // Items are added in the list's order, which is the Utilities submenu order that
        // TrayMenuAccessKeysAreUnique expects.
        for (const auto& utility : list) {
            window.addUtility(*utility);
        }
    }
};

struct MenusFixture : ::testing::Test {
    // Declaration order matters: the window takes p's alarms and sound, the utilities need the
    // window, and the menu references are looked up only after the utilities have added their
    // items.
    FakePlatform p;
    TrayWindow window{p.alarms, p.sound};
    Utilities utilities{p, window};
    QMenu& menuSystray = menuOf(window, "menu_systray");
    QMenu& menuSystrayUtils = menuOf(window, "menu_systray_utils");
    QMenu& menuAlarm = menuOf(window, "menu_alarm");
    QMenu& menuAlarmDefer = menuOf(window, "menu_alarm_defer");
};

TEST_F(MenusFixture, TrayMenuHasEveryItemInOrder) {
    EXPECT_EQ(menuSystray.title(), u"SysTray menu"_s);
    EXPECT_EQ(layout(menuSystray), QStringList({
                                       u"menu_systray_alarms=&Alarms..."_s,
                                       u"menu_systray_add=A&dd an alarm..."_s,
                                       u"menu_systray_timer=&Remind me in"_s,
                                       u"menu_systray_sep1=-"_s,
                                       u"menu_systray_utils=&Utilities"_s,
                                       u"menu_systray_wake=&Wake for important alarms"_s,
                                       u"menu_systray_sep2=-"_s,
                                       u"menu_systray_help=&Help"_s,
                                       u"menu_systray_about=About Dorvane"_s,
                                       u"menu_systray_sep3=-"_s,
                                       u"menu_systray_exit=E&xit Dorvane"_s,
                                   }));
    // Index 2 is "Remind me in" in the layout above; its action must open the very submenu found
    // by name, not a copy.
    EXPECT_EQ(menuSystray.actions()[2]->menu(), &menuOf(window, "menu_systray_timer"));
    // Index 4 is the Utilities entry.
    EXPECT_EQ(menuSystray.actions()[4]->menu(), &menuSystrayUtils);
    EXPECT_TRUE(itemOf(window, "menu_systray_wake").isCheckable());
}

// Each access key of the tray menu picks one item only.
TEST_F(MenusFixture, TrayMenuAccessKeysAreUnique) {
    // Collects the lower-cased letter after the first '&' of each item, e.g. "E&xit Dorvane" gives
    // "x"; separators and "About Dorvane" have no '&' and add nothing, leaving seven keys.
    QStringList keys;
    for (const QAction* item : menuSystray.actions()) {
        const qsizetype amp = item->text().indexOf(u'&');
        // The bound check skips a trailing '&' with no letter after it.
        if (amp >= 0 && amp + 1 < item->text().size()) {
            keys << item->text().mid(amp + 1, 1).toLower();
        }
    }
    // A repeated key makes the set smaller than the list; the joined keys show which one.
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
        << keys.join(u' ').toStdString();
    EXPECT_EQ(layout(menuSystrayUtils), QStringList({
                                            u"menu_systray_utils_conv=&Conversions..."_s,
                                            u"menu_systray_utils_numconv=&Number conversions..."_s,
                                            u"menu_systray_utils_batt=&Battery monitor..."_s,
                                            u"menu_systray_utils_gamma=&Gamma correction..."_s,
                                        }));
}

// "Remind me in": five fixed amounts, then "Other..." for the dialog.
TEST_F(MenusFixture, RemindMeInOffersFiveAmountsAndOther) {
    QMenu& timers = menuOf(window, "menu_systray_timer");
    EXPECT_EQ(layout(timers), QStringList({
                                  u"menu_systray_timer_5=&5 minutes"_s,
                                  u"menu_systray_timer_10=1&0 minutes"_s,
                                  u"menu_systray_timer_15=15 m&inutes"_s,
                                  u"menu_systray_timer_30=&30 minutes"_s,
                                  u"menu_systray_timer_60=&60 minutes"_s,
                                  u"menu_systray_timer_sep=-"_s,
                                  u"menu_systray_timer_other=&Other..."_s,
                              }));
    // Triggering every action in order, separator included, must give one request per fixed amount
    // and exactly one "Other...".
    QList<int> asked;
    int others = 0;
    QObject::connect(&window, &TrayWindow::timerRequested, [&](int seconds) { asked << seconds; });
    QObject::connect(&window, &TrayWindow::otherTimerRequested, [&] { ++others; });
    for (QAction* item : timers.actions()) {
        item->trigger();
    }
    // Seconds are the caption's minutes times 60: 5 minutes gives 300, 60 minutes gives 3600.
    EXPECT_EQ(asked, QList<int>({300, 600, 900, 1800, 3600}));
    EXPECT_EQ(others, 1);
}

// "Other...": minutes and seconds, OK only for some time, and the message
// a timer without one gets shown where it would go.
TEST(TimerDialog, TakesMinutesSecondsAndAMessage) {
    TimerDialog dialog;
    auto* minutes = dialog.findChild<QSpinBox*>(u"timerminutes"_s);
    auto* seconds = dialog.findChild<QSpinBox*>(u"timerseconds"_s);
    auto* message = dialog.findChild<QLineEdit*>(u"timermessage"_s);
    auto* ok = dialog.findChild<QPushButton*>(u"timerok"_s);
    ASSERT_TRUE(minutes != nullptr && seconds != nullptr && message != nullptr && ok != nullptr);
    // The dialog opens at 25 minutes, i.e. 1500 seconds, with a placeholder message that names
    // that duration.
    EXPECT_EQ(dialog.seconds(), 25 * 60);
    EXPECT_EQ(message->placeholderText(), u"Timer: 25 minutes"_s);
    minutes->setValue(0);
    // With minutes at 0 and seconds at 0 there is no time to wait, so OK is greyed.
    EXPECT_FALSE(ok->isEnabled());
    seconds->setValue(59);
    EXPECT_TRUE(ok->isEnabled());
    // The placeholder follows the current duration, so 0 minutes 59 seconds reads in seconds.
    EXPECT_EQ(message->placeholderText(), u"Timer: 59 seconds"_s);
    // Seconds top out at 59, so 60 seconds can only be entered as one minute.
    EXPECT_EQ(seconds->maximum(), 59);
    minutes->setValue(2);
    QTest::keyClicks(message, u"Tea"_s);
    // 2 minutes plus the 59 seconds set earlier: 2 × 60 + 59 = 179.
    EXPECT_EQ(dialog.seconds(), 179);
    // Typed text replaces the placeholder as the message.
    EXPECT_EQ(dialog.message(), u"Tea"_s);
}

TEST_F(MenusFixture, AlarmMenuHasEveryItemInOrder) {
    EXPECT_EQ(menuAlarm.title(), u"Alarm menu"_s);
    EXPECT_EQ(layout(menuAlarm), QStringList({
                                     u"menu_alarm_info=&Information on this alarm"_s,
                                     u"menu_alarm_sep0=-"_s,
                                     u"menu_alarm_edit=&Edit this alarm..."_s,
                                     u"menu_alarm_defer=Defe&r this alarm by:"_s,
                                     u"menu_alarm_skip=&Skip the next time"_s,
                                     u"menu_alarm_sep1=-"_s,
                                     u"menu_alarm_delete=&Delete this alarm"_s,
                                     u"menu_alarm_sep2=-"_s,
                                     u"menu_alarm_add=&Add a new alarm..."_s,
                                 }));
    // Index 3 is "Defer this alarm by:", whose action must open the deferral submenu.
    EXPECT_EQ(menuAlarm.actions()[3]->menu(), &menuAlarmDefer);
}

// Only a repeating alarm has a next time to skip; the item follows the
// alarm the menu is for, and a greyed item's shortcut does nothing.
TEST_F(MenusFixture, SkipIsGreyedUnlessTheAlarmRepeats) {
    // The fixture's platform gets a one-off alarm and then a weekly one, which the loop below
    // addresses as indexes 1 and 2.
    p.addAlarm(2024, 3, 8, 6, 30, u"Once"_s);
    p.addAlarm(2024, 3, 8, 6, 30, u"Work"_s, Repeat::Weekly);
    QAction& skip = itemOf(window, "menu_alarm_skip");
    int requests = 0;
    QObject::connect(&window, &TrayWindow::alarmSkipRequested, [&] { ++requests; });
    for (const auto& [index, enabled] :
         std::vector<std::pair<int, bool>>{{2, true}, {1, false}, {3, false}, {2, true}}) {
        window.fitAlarmMenuTo(index);
        EXPECT_EQ(skip.isEnabled(), enabled) << index;
    }
    window.fitAlarmMenuTo(1);
    // The greyed item emits no request even when triggered directly, as a shortcut would.
    skip.trigger();
    EXPECT_EQ(requests, 0);
    window.fitAlarmMenuTo(2);
    skip.trigger();
    EXPECT_EQ(requests, 1);
}

TEST_F(MenusFixture, DeferralSubmenuGroupsHoursDaysAndWeekdays) {
    const QStringList entries = layout(menuAlarmDefer);
    // 23 entries: six minute/hour items (0–5), a separator (6), eight day-to-year items (7–14), a
    // separator (15) and seven weekdays (16–22).
    ASSERT_EQ(entries.size(), 23);
    EXPECT_EQ(entries[0], u"menu_alarm_deferby_m5=Five minutes"_s);
    EXPECT_EQ(entries[5], u"menu_alarm_deferby_h6=Six hours"_s);
    EXPECT_EQ(entries[6], u"menu_alarm_defersep1=-"_s);
    EXPECT_EQ(entries[7], u"menu_alarm_deferby_d1=A &day"_s);
    EXPECT_EQ(entries[14], u"menu_alarm_deferby_d365=A &year"_s);
    EXPECT_EQ(entries[15], u"menu_alarm_defersep2=-"_s);
    EXPECT_EQ(entries[16], u"menu_alarm_deferuntil_mon=Until next &Monday"_s);
    EXPECT_EQ(entries[22], u"menu_alarm_deferuntil_sun=Until next S&unday"_s);
    // Each item asks for its own command's deferral.
    std::vector<std::pair<int, int>> asked;
    QObject::connect(&window, &TrayWindow::alarmDeferRequested,
                     [&](int minutes, int days) { asked.emplace_back(minutes, days); });
    // Every command in kDeferralCommands is looked up by its name, so each command must have an
    // item.
    for (const DeferralCommand& command : kDeferralCommands) {
        itemOf(window, command.name).trigger();
    }
    // One request per command means no item emits twice and none stays silent.
    ASSERT_EQ(asked.size(), kDeferralCommands.size());
    for (std::size_t i = 0; i < kDeferralCommands.size(); ++i) {
        // Requests arrive in table order, so the i-th one must carry the i-th command's minutes
        // and days.
        EXPECT_EQ(asked[i], std::make_pair(kDeferralCommands[i].minutes, kDeferralCommands[i].days))
            << kDeferralCommands[i].name;
    }
}

// One utility opens another's window by its name, through the list alone:
// the number window's hidden key opens the battery graph, unchecked (no
// reading has been logged).
TEST_F(MenusFixture, UtilitiesOpenEachOthersWindowsByName) {
    QStringList names;
    for (const auto& utility : utilities.list) {
        names << utility->windowName();
    }
    // The list's order is fixed; index 1 below relies on it being the number-conversions utility.
    EXPECT_EQ(names, QStringList({u"conversions"_s, u"number-conversions"_s, u"battery-monitor"_s,
                                  u"gamma-correction"_s}));

    utilities.list.at(1)->showWindow();
    auto* hex = window.findChild<QLineEdit*>(u"txthex"_s);
    ASSERT_NE(hex, nullptr);
    // The key is typed into the hex field and confirmed with Done; the battery graph opening is
    // the only outcome checked.
    QTest::keyClicks(hex, u"D4C18E39"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"btndone"_s), Qt::LeftButton);
    const auto* graph = window.findChild<QWidget*>(u"battstat"_s);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    // No dialog box may be shown along the way.
    EXPECT_TRUE(p.dialogs.shown.empty());
}

struct SwitchCase {
    const char* what;
    // what names the test instance; on is whether the switch should take effect.
    const char* value;  // nullptr: the key is absent
    bool on;
};

class StartupSwitchTest : public ::testing::TestWithParam<SwitchCase> {
protected:
    FakePlatform p_;
    TrayWindow window_{p_.alarms, p_.sound};
    Utilities utilities_{p_, window_};

    void put(const QString& key) {
        // With a null value nothing is written, so the key stays absent and the switch's default
        // is what is tested.
        if (GetParam().value != nullptr) {
            // Each test passes its own key, so one parameter drives every switch.
            p_.settings.put(kSettingsSection, key, QString::fromLatin1(GetParam().value));
        }
    }
};

TEST_P(StartupSwitchTest, TimeZoneDebugShowsTheInformationItemAndItsSeparator) {
    put(u"TimeZoneDebug"_s);
    // The switches are read after put, so they see the stored value.
    window_.applyStartupSwitches(p_.settings);
    EXPECT_EQ(itemOf(window_, "menu_alarm_info").isVisible(), GetParam().on);
    EXPECT_EQ(itemOf(window_, "menu_alarm_sep0").isVisible(), GetParam().on);
    // Items unrelated to the switch stay visible either way.
    EXPECT_TRUE(itemOf(window_, "menu_alarm_edit").isVisible());
    EXPECT_TRUE(itemOf(window_, "menu_systray_utils_gamma").isVisible());
}

// Each item comes alive once its utility has started; gamma correction owns
// "GammaFailed" and keeps its item greyed for the run when an earlier run
// left it behind.
TEST_P(StartupSwitchTest, UtilityItemsComeAliveAsTheirUtilityStarts) {
    put(u"GammaFailed"_s);
    window_.applyStartupSwitches(p_.settings);
    // Whatever the switch, every Utilities item stays greyed until its utility reports having
    // started.
    for (QAction* item : menuOf(window_, "menu_systray_utils").actions()) {
        EXPECT_FALSE(item->isEnabled()) << "no utility has started yet";
    }
    for (const auto& utility : utilities_.list) {
        // startUp comes before utilityStarted for each utility, matching start-up's own order.
        utility->startUp();
        window_.utilityStarted(*utility);
    }
    // GammaFailed keeps only the gamma item greyed; the other three come alive regardless.
    EXPECT_EQ(itemOf(window_, "menu_systray_utils_gamma").isEnabled(), !GetParam().on);
    EXPECT_TRUE(itemOf(window_, "menu_systray_utils_conv").isEnabled());
    EXPECT_TRUE(itemOf(window_, "menu_systray_utils_numconv").isEnabled());
    EXPECT_TRUE(itemOf(window_, "menu_systray_utils_batt").isEnabled());
}

// "True" and "-1" count as on; "False" and an absent key count as off. Test names end in the
// case's what, e.g. ".../MinusOne".
INSTANTIATE_TEST_SUITE_P(Values, StartupSwitchTest,
                         ::testing::Values(SwitchCase{"Absent", nullptr, false},
                                           SwitchCase{"True", "True", true},
                                           SwitchCase{"False", "False", false},
                                           SwitchCase{"MinusOne", "-1", true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace dorvane
