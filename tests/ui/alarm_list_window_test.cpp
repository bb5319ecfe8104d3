// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "alarmwindows/alarmlistwindow.h"
#include "support/fakes.h"
#include "ui/alarmwindows_app.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakePlatform;

// Sunday 26 July 2009 with the tweak five hours behind: alarms across two
// years, one expired, one tweaked across a month end.
struct AlarmListTest : ::testing::Test {
    FakePlatform p;
    // The window reads this through its lambda, and close() is refused until it is true.
    bool shuttingDown = false;
    std::unique_ptr<AlarmListWindow> list;

    void SetUp() override {
        testsupport::qtApp();
        // Today is 26 July 2009, so that day's node is the one opened and selected.
        p.clock.set(2009, 7, 26, 8, 0);
        // Written and read before the alarms are added and the window is built.
        tweak(u"-5!Halifax"_s);
        p.addAlarm(2009, 7, 26, 9, 30, u"Dentist"_s);
        // Alarm 2 is marked expired, which shows as a prefix only while grouping by on-screen
        // date.
        p.change(p.addAlarm(2009, 7, 26, 17, 5, u"Call home"_s),
                 [](AlarmRecord& a) { a.expired = true; });
        // Alarm 3 is tweaked: on screen at 23:30 on 31 January 2010, with the trigger set by hand
        // to 04:30 on 1 February, five hours later, as the -5 offset gives.
        p.change(p.addAlarm(2010, 1, 31, 23, 30, u"Night shift"_s), [](AlarmRecord& late) {
            late.tweak = true;
            // The comma operator runs all three assignments as one statement.
            late.trigger.day = 1, late.trigger.month = 2,
            late.trigger.hour = 4;  // trigger 04:30 on 1 February
        });
        p.addAlarm(2010, 3, 2, 12, 0, u"Taxes"_s);
        // The window is built after all four alarms exist.
        list = std::make_unique<AlarmListWindow>(p.alarms, [this] { return shuttingDown; });
        // A fixed UK English locale keeps the month and weekday names in the labels predictable.
        list->locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        // Makes the Actual time box available; it starts unticked, so the tree groups by on-screen
        // date.
        list->setActualTimeVisible(true);
    }

    // An empty setting: no tweak.
    void tweak(const QString& setting) {
        // readTweak makes the alarm table take the new setting at once, before the window or its
        // tree reads it.
        p.settings.put(kSettingsSection, kTweakKey, setting);
        p.alarms.readTweak();
    }

    QTreeWidget* alist() const { return child<QTreeWidget>(list.get(), "alist"); }
    QPushButton* editButton() const { return child<QPushButton>(list.get(), "btnedit"); }
    QPushButton* deleteButton() const { return child<QPushButton>(list.get(), "btndelete"); }
    QPushButton* newButton() const { return child<QPushButton>(list.get(), "btnnew"); }
    QPushButton* closeButton() const { return child<QPushButton>(list.get(), "btnclose"); }
    QCheckBox* tickActual() const { return child<QCheckBox>(list.get(), "tickactual"); }

    // Walks every item depth-first and matches the key stored under kKeyRole; keys look like
    // year_2009, month_201001, day_20090726 and alarm_2. Returns nullptr when no item has the key.
    QTreeWidgetItem* node(const QString& key) const {
        for (QTreeWidgetItemIterator it(alist()); *it; ++it) {
            if ((*it)->data(0, AlarmListWindow::kKeyRole).toString() == key) {
                return *it;
            }
        }
        return nullptr;
    }
    // Returns an empty list when the node is absent, because the loop checks item first.
    QStringList childTexts(const QString& key) const {
        QStringList texts;
        QTreeWidgetItem* item = node(key);
        for (int i = 0; item && i < item->childCount(); ++i) {
            texts << item->child(i)->text(0);
        }
        return texts;
    }
    // Scrolls first so the item is laid out on screen before its rectangle is taken.
    QPoint centreOf(const QString& key) const {
        alist()->scrollToItem(node(key));  // opens its day when closed
        return alist()->visualItemRect(node(key)).center();
    }
    void click(const QString& key, Qt::MouseButton button) {
        // Clicks go to the viewport, in viewport coordinates, which is what visualItemRect
        // returns.
        QTest::mouseClick(alist()->viewport(), button, {}, centreOf(key));
    }
};

TEST_F(AlarmListTest, TreeShowsYearsMonthsDaysAndAlarmsWithTodayOpen) {
    list->buildAlarmTree();
    ASSERT_TRUE(list->isVisible());
    // Two top-level years, 2009 and 2010.
    ASSERT_EQ(alist()->topLevelItemCount(), 2);
    EXPECT_EQ(alist()->topLevelItem(0)->text(0), u"2009"_s);
    // In on-screen mode a month label is the name, two spaces, then the count in parentheses;
    // Night shift is grouped under January by its on-screen date.
    EXPECT_EQ(childTexts(u"year_2010"_s),
              (QStringList{u"January  (1 alarm)"_s, u"March  (1 alarm)"_s}));
    // Untweaked alarms carry (L), the tweaked one (A), and the expired one an (EXPIRED) prefix.
    EXPECT_EQ(childTexts(u"day_20090726"_s),
              (QStringList{u"09:30 (L) Dentist"_s, u"(EXPIRED) 17:05 (L) Call home"_s}));
    // A day label is the day number and the weekday in the UK locale; 31 January 2010 is a Sunday.
    EXPECT_EQ(childTexts(u"month_201001"_s), QStringList{u"31, Sunday  (1 alarm)"_s});
    EXPECT_EQ(childTexts(u"day_20100131"_s), QStringList{u"23:30 (A) Night shift"_s});

    // Every month in view, only today's day opened and selected.
    EXPECT_TRUE(node(u"year_2009"_s)->isExpanded());
    EXPECT_TRUE(node(u"year_2010"_s)->isExpanded());
    EXPECT_TRUE(node(u"day_20090726"_s)->isExpanded());
    EXPECT_TRUE(node(u"day_20090726"_s)->isSelected());
    EXPECT_FALSE(node(u"day_20100131"_s)->isExpanded());
    EXPECT_FALSE(node(u"month_201001"_s)->isExpanded());
    // Nothing has been clicked yet: no node id, no button, and Edit and Delete are disabled even
    // though today is selected.
    EXPECT_EQ(list->nodeId, QString());
    EXPECT_EQ(list->nodeBtn, 0);
    EXPECT_FALSE(editButton()->isEnabled());
    EXPECT_FALSE(deleteButton()->isEnabled());
}

// Hidden since start-up, the window makes its tree and buttons only when
// first shown; "Actual time" then shows as the tweak read meanwhile says.
TEST_F(AlarmListTest, ItsControlsAreMadeWhenFirstShownAndFollowTheTweak) {
    for (const bool tweaked : {true, false}) {
        // A fresh window on each pass, with the tweak set only after it is made.
        list = std::make_unique<AlarmListWindow>(p.alarms, [this] { return shuttingDown; });
        tweak(tweaked ? u"-5!Halifax"_s : QString());
        // No tree exists before the first display.
        EXPECT_EQ(list->findChild<QTreeWidget*>(u"alist"_s), nullptr);
        list->display();
        ASSERT_NE(list->findChild<QTreeWidget*>(u"alist"_s), nullptr);
        EXPECT_EQ(alist()->topLevelItemCount(), 2);
        // isVisibleTo checks the box relative to the window, not the screen.
        EXPECT_EQ(tickActual()->isVisibleTo(list.get()), tweaked);
    }
}

TEST_F(AlarmListTest, ActualTimeRegroupsTweakedAlarmsByTriggerDate) {
    list->buildAlarmTree();
    tickActual()->click();
    // Once ticked, the labels change to "Month, n alarm", and the tweaked alarm moves to February
    // by its trigger date and shows its trigger time.
    EXPECT_EQ(childTexts(u"year_2010"_s),
              (QStringList{u"February, 1 alarm"_s, u"March, 1 alarm"_s}));
    EXPECT_EQ(childTexts(u"day_20100201"_s), QStringList{u"04:30 (A) Night shift"_s});
    // The (EXPIRED) prefix is not shown in this view.
    EXPECT_EQ(childTexts(u"day_20090726"_s),
              (QStringList{u"09:30 (L) Dentist"_s, u"17:05 (L) Call home"_s}));
    // January held only the tweaked alarm, so its month node is gone.
    EXPECT_EQ(node(u"month_201001"_s), nullptr);

    // Unticking restores the on-screen grouping.
    tickActual()->click();
    EXPECT_NE(node(u"month_201001"_s), nullptr);
}

TEST_F(AlarmListTest, NoTodayMeansNothingSelected) {
    // A day later, no day node is today, so nothing is opened or selected.
    p.clock.set(2009, 7, 27, 8, 0);
    list->buildAlarmTree();
    EXPECT_TRUE(alist()->selectedItems().isEmpty());
    EXPECT_FALSE(node(u"day_20090726"_s)->isExpanded());
    EXPECT_FALSE(editButton()->isEnabled());
}

TEST_F(AlarmListTest, RightClickOnAnAlarmPopsUpTheAlarmMenuLeftClickDoesNot) {
    int popups = 0;
    // Counts the requests for the alarm menu.
    QObject::connect(list.get(), &AlarmListWindow::alarmMenuRequested, [&] { ++popups; });
    list->buildAlarmTree();

    // A left click records the node with button 1 and enables Edit, but asks for no menu.
    click(u"alarm_2"_s, Qt::LeftButton);
    EXPECT_EQ(list->nodeId, u"alarm_2"_s);
    EXPECT_EQ(list->nodeBtn, 1);
    EXPECT_TRUE(editButton()->isEnabled());
    EXPECT_EQ(popups, 0);

    // A right click records button 2, selects the alarm and asks for the menu once.
    click(u"alarm_1"_s, Qt::RightButton);
    EXPECT_EQ(list->nodeId, u"alarm_1"_s);
    EXPECT_EQ(list->nodeBtn, 2);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(popups, 1);

    // On a day node a right click asks for no menu, and Delete stays disabled.
    click(u"day_20090726"_s, Qt::RightButton);
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(deleteButton()->isEnabled());
}

TEST_F(AlarmListTest, DoubleClickAndEditButtonOpenTheEditorOnTheAlarm) {
    std::vector<int> edited;
    QObject::connect(list.get(), &AlarmListWindow::editRequested,
                     [&](int index) { edited.push_back(index); });
    list->buildAlarmTree();
    const QPoint at = centreOf(u"alarm_2"_s);
    // The single click only selects; the double click and the Edit button each emit editRequested,
    // which gives two entries of index 2.
    QTest::mouseClick(alist()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(alist()->viewport(), Qt::LeftButton, {}, at);
    editButton()->click();
    EXPECT_EQ(edited, (std::vector<int>{2, 2}));
}

TEST_F(AlarmListTest, DeleteRebuildsTheListAndHidesItWithTheLastAlarm) {
    std::vector<int> removed;
    QObject::connect(&p.alarms, &AlarmClock::alarmRemoved,
                     [&](int index) { removed.push_back(index); });
    list->buildAlarmTree();
    click(u"alarm_2"_s, Qt::LeftButton);
    // Answering No leaves all four alarms and their keys in place.
    p.dialogs.answers = {MessageAnswer::No};
    deleteButton()->click();
    EXPECT_EQ(p.alarms.count(), 4);
    EXPECT_NE(node(u"alarm_4"_s), nullptr);

    // Yes deletes alarm 2 (Call home); the keys are renumbered, so alarm_4 no longer exists, and
    // the save writes the new count.
    p.dialogs.answers = {MessageAnswer::Yes};
    deleteButton()->click();
    EXPECT_EQ(p.alarms.count(), 3);
    EXPECT_EQ(childTexts(u"day_20090726"_s), QStringList{u"09:30 (L) Dentist"_s});
    EXPECT_EQ(node(u"alarm_4"_s), nullptr);
    EXPECT_EQ(p.settings.get(kSettingsSection, u"Alarm count"_s), u"3"_s);

    // Each pass deletes whatever is now alarm 1, so after the first removal of 2 the indices read
    // 1, 1, 1.
    for (int left = 3; left > 0; --left) {
        click(u"alarm_1"_s, Qt::LeftButton);
        p.dialogs.answers = {MessageAnswer::Yes};
        deleteButton()->click();
    }
    // The last deletion hides the list.
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(removed, (std::vector<int>{2, 1, 1, 1}));
    // Hidden quietly: the only boxes were the five delete questions.
    EXPECT_EQ(p.dialogs.shown.size(), 5u);
}

// A deletion that cannot be saved is undone, so memory and file agree: the
// alarm stays, and so does its tree, every key still naming its own alarm.
TEST_F(AlarmListTest, DeleteWithAFailedSaveKeepsTheAlarmAndItsTree) {
    list->buildAlarmTree();
    QSignalSpy failed(&p.alarms, &AlarmClock::saveFailed);
    click(u"alarm_1"_s, Qt::LeftButton);
    // Commits fail, so the confirmed deletion cannot be saved.
    p.settings.failCommits = true;
    p.dialogs.answers = {MessageAnswer::Yes};
    deleteButton()->click();
    // saveFailed fires once, and the count, the record and the tree are as before.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(p.alarms.count(), 4);
    EXPECT_EQ(p.alarm(1).message, u"Dentist"_s);
    EXPECT_EQ(childTexts(u"day_20090726"_s),
              (QStringList{u"09:30 (L) Dentist"_s, u"(EXPIRED) 17:05 (L) Call home"_s}));
    EXPECT_NE(node(u"alarm_4"_s), nullptr);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(AlarmListTest, DisplayWithoutAlarmsOffersTheEditor) {
    // Adopting an empty table leaves no alarms.
    p.alarms.adopt({});
    int newAlarms = 0;
    QObject::connect(list.get(), &AlarmListWindow::newAlarmRequested, [&] {
        ++newAlarms;
        EXPECT_FALSE(p.alarms.boxOpen()) << "the box must be gone before the editor opens";
    });
    // The first display gets No and just returns; the second gets Yes and asks for a new alarm,
    // once.
    p.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    list->display();
    list->display();
    EXPECT_EQ(newAlarms, 1);
    // The list itself is never shown without alarms.
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(p.dialogs.shown.size(), 2u);
    const MessageBox& box = p.dialogs.shown[0].box;
    EXPECT_EQ(
        box.text,
        u"There are no alarms currently set...\r\n\r\nWould you like to create a new alarm?"_s);
    // The question box offers Yes and No.
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(p.dialogs.shown[0].inMessageBox);
    EXPECT_FALSE(p.alarms.boxOpen());
}

// Emptied, the open list goes quietly; asked to rebuild with no alarms, it
// reports that and stays hidden.
TEST_F(AlarmListTest, RebuildWithAnEmptyTableReportsAndHides) {
    list->display();
    p.alarms.adopt({});
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(p.dialogs.shown.empty());
    list->buildAlarmTree();
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    // Only the start and the end of the text are checked.
    EXPECT_TRUE(p.dialogs.shown[0].box.text.startsWith(
        u"Internal error: We were called to regenerate the alarm list, but no alarms have been "
        u"set!\r\n\r\nThis error is NOT critical, simply add an alarm and try again!\r\n\r\n"_s));
    EXPECT_TRUE(p.dialogs.shown[0].box.text.endsWith(u":\r\n\tsupport@dorvane.example"_s));
}

TEST_F(AlarmListTest, CloseBoxHidesUnlessShuttingDownAndAltRightClickOnCloseAsksToQuit) {
    QSignalSpy quits(list.get(), &AlarmListWindow::quitRequested);
    list->display();
    // close() returns false while not shutting down, yet the window hides.
    EXPECT_FALSE(list->close());
    EXPECT_FALSE(list->isVisible());

    // A plain right click on Close does nothing; only with Alt held does it emit quitRequested.
    QTest::mouseClick(closeButton(), Qt::RightButton);
    EXPECT_EQ(quits.count(), 0);
    QTest::mouseClick(closeButton(), Qt::RightButton, Qt::AltModifier);
    EXPECT_EQ(quits.count(), 1);

    list->display();
    // Once shutting down, close() is accepted.
    shuttingDown = true;
    EXPECT_TRUE(list->close());
}

TEST_F(AlarmListTest, ResizingKeepsTheMinimumAndAnchorsTheButtonsBottomRight) {
    list->display();
    // Far below the minimum, so the window holds at its minimum size.
    list->resize(10, 10);
    // In twips at 15 per pixel, width * 15 + 135 must reach 4545, so width is at least (4545 -
    // 135) / 15 = 294, and the upper check holds it at exactly 294.
    EXPECT_GE(list->width() * 15 + 135, 4545);
    // Likewise the height is at least (2380 - 470) / 15 ≈ 127.3, so at least 128 pixels.
    EXPECT_GE(list->height() * 15 + 470, 2380);
    EXPECT_LT(list->width() * 15 + 135, 4545 + 15);

    list->resize(600, 500);
    const QRect close = closeButton()->geometry();
    // Outer width 600 * 15 + 135 twips: Close keeps two margins (240) from the
    // outer edge, the tree spans all but three.
    EXPECT_NEAR(list->width() - close.right(), 8, 1);
    // New sits at the left margin on Close's row, with Edit above that row and the tree above
    // Edit.
    EXPECT_EQ(newButton()->y(), close.y());
    EXPECT_EQ(newButton()->x(), 8);
    EXPECT_LT(editButton()->geometry().bottom(), close.top());
    EXPECT_LT(alist()->geometry().bottom(), editButton()->y());
    // 600 * 15 + 135 - 360 = 8775 twips, which is 585 pixels.
    EXPECT_EQ(alist()->width(), (600 * 15 + 135 - 360) / 15);
}

// How fast this goes is measured in bench/window_bench.cpp, not here.
TEST_F(AlarmListTest, ATableOf999AlarmsListsEveryAlarm) {
    AlarmTable table;
    for (int i = 0; i < 999; ++i) {
        AlarmRecord r;
        // Years 2025 to 2029, every month, days 1 to 28 so that each date exists in every month,
        // and hours and minutes across their full ranges; display equals trigger.
        r.trigger = {2025 + i % 5, 1 + i % 12, 1 + i % 28, i % 24, i % 60};
        r.display = r.trigger;
        r.message = u"Alarm"_s;
        r.id = i + 1;
        table.append(r);
    }
    // adopt replaces the whole table with the 999 records.
    p.alarms.adopt(std::move(table));
    list->buildAlarmTree();
    int alarms = 0;
    for (QTreeWidgetItemIterator it(alist()); *it; ++it) {
        // The bool adds one for each item whose key is an alarm key, so every record must get its
        // own node.
        alarms += (*it)->data(0, AlarmListWindow::kKeyRole).toString().startsWith(u"alarm_"_s);
    }
    EXPECT_EQ(alarms, 999);
}

}  // namespace
}  // namespace dorvane
