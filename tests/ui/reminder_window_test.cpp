// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder window's layout and buttons, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "alarmwindows/reminderwindow.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

// Checks for the application object first, so a run without one fails here rather than on the
// first widget.
class ReportWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(qApp, nullptr); }
};

// Each helper below finds a control by the object name that ControlsCarryTheirNamesAndCaptions
// checks, so a renamed control fails that test rather than these silently.
QGroupBox* messageFrame(const ReminderWindow& r) {
    return child<QGroupBox>(&r, "frmmsg");
}
QLabel* alarmMessage(const ReminderWindow& r) {
    return child<QLabel>(&r, "alarmmsg");
}
QPushButton* snoozeButton(const ReminderWindow& r) {
    return child<QPushButton>(&r, "btnsnooze");
}
QPushButton* deleteButton(const ReminderWindow& r) {
    return child<QPushButton>(&r, "btndelete");
}
QPushButton* acceptButton(const ReminderWindow& r) {
    return child<QPushButton>(&r, "btnaccept");
}
QLabel* autoRepeatNote(const ReminderWindow& r) {
    return child<QLabel>(&r, "lblautonote");
}

// The caption gains " [IMPORTANT alarm]" only when important is set, and ImportantCaption checks
// that the window title takes it over unchanged.
ReminderRequest request(const QString& text, Repeat repeat = Repeat::None, bool important = false) {
    return {
        .caption = important ? u"Meep! Meep! Meep! [IMPORTANT alarm]"_s : u"Meep! Meep! Meep!"_s,
        .text = text,
        .important = important,
        .repeat = repeat};
}

// Before any setup the window already has its names, captions, Snooze as the default button and
// the small note font, with neither answer flag set.
TEST_F(ReportWindow, ControlsCarryTheirNamesAndCaptions) {
    ReminderWindow report;
    EXPECT_EQ(report.objectName(), u"report"_s);
    EXPECT_EQ(report.windowTitle(), u"Meep! Meep! Meep!"_s);
    EXPECT_EQ(messageFrame(report)->title(), u"Your reminder..."_s);
    EXPECT_EQ(snoozeButton(report)->text(), u"\"&Snooze\""_s);
    EXPECT_EQ(deleteButton(report)->text(), u"&Delete"_s);
    EXPECT_EQ(acceptButton(report)->text(), u"&Accept"_s);
    EXPECT_TRUE(snoozeButton(report)->isDefault());
    EXPECT_EQ(autoRepeatNote(report)->font().family(), u"Arial"_s);
    EXPECT_DOUBLE_EQ(autoRepeatNote(report)->font().pointSizeF(), 6.75);
    EXPECT_FALSE(report.snoozeChosen());
    EXPECT_FALSE(report.deleteChosen());
    for (const char* name :
         {"frmmsg", "alarmmsg", "btnsnooze", "btndelete", "btnaccept", "lblautonote"}) {
        EXPECT_NE(report.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

// At 15 twips per pixel, 120 twips is 8 px, 240 is 16 and 6255 is 417; the frame is 16 px wider
// than the label, at 433.
TEST_F(ReportWindow, LayoutFollowsTheLabelInTwips) {
    ReminderWindow report;
    report.setup(request(u"Short"_s, Repeat::Daily));
    const QRect label = alarmMessage(report)->geometry();  // within the frame
    EXPECT_EQ(label.left(), 8);                            // 120 twips
    EXPECT_EQ(label.top(), 16);                            // 240 twips
    EXPECT_EQ(label.width(), 417);                         // 6255 twips
    const int h = label.height();
    EXPECT_GT(h, 0);
    // The frame is 24 px taller than the label. For example, with h = 13 it spans y 8 to 44, so
    // its geometry bottom is 44.
    EXPECT_EQ(messageFrame(report)->geometry(), QRect(8, 8, 433, h + 24));
    for (QPushButton* b : {snoozeButton(report), deleteButton(report), acceptButton(report)}) {
        // The button row starts at 16 + h + 24, which is 8 px below the frame's last row. With h =
        // 13 that is 53.
        EXPECT_EQ(b->y(), 16 + h + 24) << b->objectName().toStdString();
        EXPECT_EQ(b->size(), QSize(81, 25));
    }
    EXPECT_EQ(snoozeButton(report)->x(), 8);
    // Accept's right edge is 360 + 81 = 441, which leaves the same 8 px margin as the frame
    // against the window width of 449.
    EXPECT_EQ(deleteButton(report)->x(), 256);
    EXPECT_EQ(acceptButton(report)->x(), 360);
    EXPECT_EQ(autoRepeatNote(report)->geometry().topLeft(), QPoint(96, 16 + h + 32));
    EXPECT_EQ(autoRepeatNote(report)->width(), 153);
    // Buttons below the frame, inside the window.
    EXPECT_GT(acceptButton(report)->y(), messageFrame(report)->geometry().bottom());
    EXPECT_LE(acceptButton(report)->geometry().bottom(), report.height());
    // This works out to h + 73. With h = 13 the window is 86 px tall and the buttons end at 78, so
    // 8 px stay below them.
    EXPECT_EQ(report.height(), 16 + h + 24 + 25 + 36 - 28);
    EXPECT_EQ(report.width(), 449);
}

// Only the label's height changes with the text. The buttons and the window move down by exactly
// the label's growth, and the width stays at 417.
TEST_F(ReportWindow, LabelGrowsDownwardsWithLongText) {
    ReminderWindow report;
    report.setup(request(u"One line"_s));
    const int shortHeight = alarmMessage(report)->height();
    const int shortButtons = acceptButton(report)->y();
    const int shortWindow = report.height();
    QString longText;
    for (int i = 0; i < 40; ++i) {
        longText += u"A long reminder about many things to remember. "_s;
    }
    // The same window is set up a second time, so the layout must be worked out again from the new
    // text rather than kept from the first setup.
    report.setup(request(longText));
    EXPECT_EQ(alarmMessage(report)->width(), 417);
    EXPECT_GT(alarmMessage(report)->height(), shortHeight * 5);
    EXPECT_EQ(acceptButton(report)->y() - shortButtons,
              alarmMessage(report)->height() - shortHeight);
    EXPECT_EQ(report.height() - shortWindow, alarmMessage(report)->height() - shortHeight);
    EXPECT_GT(acceptButton(report)->y(), messageFrame(report)->geometry().bottom());
}

// The CRLF pairs become plain newlines, and both are kept, so the empty line between the header
// and the message survives.
TEST_F(ReportWindow, LateTextKeepsItsEmptyLine) {
    ReminderWindow report;
    report.setup(request(u"Alarm originally set for 9:05:\r\n\r\nDentist"_s));
    EXPECT_EQ(alarmMessage(report)->text(), u"Alarm originally set for 9:05:\n\nDentist"_s);
    // Plain text keeps a message containing markup characters from being rendered as rich text.
    EXPECT_EQ(alarmMessage(report)->textFormat(), Qt::PlainText);
}

// The window is shown first because a child reports visible only when its top-level window is
// shown too.
TEST_F(ReportWindow, OneOffHidesDeleteAndTheNote) {
    ReminderWindow report;
    report.setup(request(u"Dentist"_s, Repeat::None));
    report.show();
    EXPECT_FALSE(deleteButton(report)->isVisible());
    EXPECT_FALSE(autoRepeatNote(report)->isVisible());
    EXPECT_TRUE(snoozeButton(report)->isVisible());
    EXPECT_TRUE(acceptButton(report)->isVisible());
}

// The notes are listed in enum order, so notes[repeat - 1] pairs each of the values 1 to 7 with
// its text; Repeat::None is covered by the one-off test.
TEST_F(ReportWindow, RepeatingShowsDeleteAndItsNote) {
    const QStringList notes = {
        u"(alarm will autorepeat in an hour)"_s, u"(alarm will autorepeat in a day)"_s,
        u"(alarm will autorepeat in a week)"_s,  u"(alarm will autorepeat in 2 weeks)"_s,
        u"(alarm will autorepeat in a month)"_s, u"(alarm will autorepeat in 3 months)"_s,
        u"(alarm will autorepeat in a year)"_s};
    for (int repeat = 1; repeat <= 7; ++repeat) {
        // A fresh window is made each pass, so no visibility is carried over from the previous
        // repeat.
        ReminderWindow report;
        report.setup(request(u"Pills"_s, static_cast<Repeat>(repeat)));
        report.show();
        EXPECT_TRUE(deleteButton(report)->isVisible()) << repeat;
        EXPECT_TRUE(autoRepeatNote(report)->isVisible()) << repeat;
        EXPECT_EQ(autoRepeatNote(report)->text(), notes[repeat - 1]);
    }
}

TEST_F(ReportWindow, ImportantCaption) {
    ReminderWindow report;
    report.setup(request(u"Pills"_s, Repeat::None, true));
    EXPECT_EQ(report.windowTitle(), u"Meep! Meep! Meep! [IMPORTANT alarm]"_s);
}

// Each answer gets its own window, because a hidden window cannot be clicked again. Accept sets
// neither flag, and that is how it differs from a close by Snooze or Delete.
TEST_F(ReportWindow, ButtonsSetTheirFlagAndHide) {
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::Hourly));
        report.show();
        // The spy is attached after show(), so the count of 1 comes from the click alone.
        QSignalSpy hidden(&report, &ReminderWindow::hidden);
        QTest::mouseClick(snoozeButton(report), Qt::LeftButton);
        EXPECT_TRUE(report.snoozeChosen());
        EXPECT_FALSE(report.deleteChosen());
        EXPECT_FALSE(report.isVisible());
        EXPECT_EQ(hidden.count(), 1);
    }
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::Hourly));
        report.show();
        QTest::mouseClick(deleteButton(report), Qt::LeftButton);
        EXPECT_FALSE(report.snoozeChosen());
        EXPECT_TRUE(report.deleteChosen());
        EXPECT_FALSE(report.isVisible());
    }
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::Hourly));
        report.show();
        QTest::mouseClick(acceptButton(report), Qt::LeftButton);
        EXPECT_FALSE(report.snoozeChosen());
        EXPECT_FALSE(report.deleteChosen());
        EXPECT_FALSE(report.isVisible());
    }
}

// Return goes to the focused Snooze button. Escape means Delete only when that button shows; on a
// one-off reminder it does nothing, and the window stays up.
TEST_F(ReportWindow, EnterSnoozesEscapeDeletesOnlyWhenDeleteShows) {
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::Daily));
        report.show();
        snoozeButton(report)->setFocus();
        QTest::keyClick(&report, Qt::Key_Return);
        EXPECT_TRUE(report.snoozeChosen());
    }
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::Daily));
        report.show();
        QTest::keyClick(&report, Qt::Key_Escape);
        EXPECT_TRUE(report.deleteChosen());
        EXPECT_FALSE(report.isVisible());
    }
    {
        ReminderWindow report;
        report.setup(request(u"x"_s, Repeat::None));
        report.show();
        QTest::keyClick(&report, Qt::Key_Escape);
        EXPECT_FALSE(report.deleteChosen());
        EXPECT_TRUE(report.isVisible());
    }
}

// runReminderWindow does not return until the window is answered, so the click has to come from a
// timer. The timer fires inside that wait and finds the window among the top-level widgets.
TEST_F(ReportWindow, RunReportWaitsForTheAnswer) {
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<ReminderWindow*>(w); report && report->isVisible()) {
                EXPECT_EQ(report->windowTitle(), u"Meep! Meep! Meep!"_s);
                snoozeButton(*report)->click();
            }
        }
    });
    const ReminderAnswer answer = runReminderWindow(request(u"Snooze me"_s, Repeat::Weekly));
    EXPECT_TRUE(answer.snooze);
    EXPECT_FALSE(answer.remove);
}

// A close with no button pressed comes back with both flags false, the same as Accept.
TEST_F(ReportWindow, ClosingRunReportCountsAsAccept) {
    const auto closeReport = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<ReminderWindow*>(w); report && report->isVisible()) {
                report->close();
            }
        }
    };
    // The heartbeat goes on while the reminder waits: the window is closed
    // from its fifth tick (or, failing that, after five seconds).
    int ticks = 0;
    // Ticks every 10 ms. Reaching five ticks shows that timers keep firing while runReminderWindow
    // waits.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 5) {
            closeReport();
        }
    });
    ticker.start(10);
    // As a local object it is destroyed when the test returns, which stops its pending timeout.
    QTimer fallback;  // ends with the test, so it never closes a later test's window
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, closeReport);
    fallback.start(5000);
    const ReminderAnswer answer = runReminderWindow(request(u"Close me"_s, Repeat::Weekly));
    EXPECT_FALSE(answer.snooze);
    EXPECT_FALSE(answer.remove);
    // At least five ticks; the count can be higher if the close comes from the fallback timer
    // instead.
    EXPECT_GE(ticks, 5);
}

}  // namespace
}  // namespace dorvane::testsupport

// The application lives on main's stack so it goes before Qt's own statics.
