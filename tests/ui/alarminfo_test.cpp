// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "alarm/alarminfo.h"
#include "alarmwindows/alarmeditordialog.h"
#include "alarmwindows/alarmlistwindow.h"
#include "support/fakes.h"
#include "ui/alarmwindows_app.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakePlatform;

// The alarm menu's "&Information on this alarm", on the alarm selected in
// the list.
void showInformation(FakePlatform& p, int index) {
    // The list window runs over the fake's alarms, and nodeId picks the list entry keyed "alarm_"
    // plus the index, so index 3 selects "alarm_3". informSelected then shows the box through
    // p.dialogs, where the tests read it back.
    AlarmListWindow list(p.alarms, [] { return false; });
    list.nodeId = u"alarm_"_s + QString::number(index);
    list.informSelected();
}

TEST(AlarmInformation, ImportantDailyAlarmWithoutTweak) {
    FakePlatform p;
    p.addAlarm(2024, 1, 2, 8, 0);
    p.addAlarm(2024, 1, 2, 8, 0);
    // Two alarms are already added, so this one gets index 3 and ID 3, as the expected first line
    // says. The surrounding spaces in the message are trimmed in the box.
    const int dentist = p.addAlarm(2009, 7, 26, 9, 30, u"  Dentist "_s, Repeat::Daily);
    p.change(dentist, [](AlarmRecord& r) { r.important = true; });
    showInformation(p, dentist);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    const auto& shown = p.dialogs.shown[0];
    // The text is joined with CRLF, so splitting on it gives one entry per line, and the empty
    // entries are the blank lines between sections. The time is shown as "9:30" with no leading
    // zero, but the date is zero-padded.
    EXPECT_EQ(shown.box.text.split(u"\r\n"_s),
              (QStringList{u"Information on alarm 3 (ID #3):"_s, u""_s,
                           u"This alarm is set to trigger at "_s, u"\t9:30 on 2009/07/26"_s, u""_s,
                           u"This alarm is 'important'."_s, u""_s, u"This alarm repeats daily."_s,
                           u""_s, u"The alarm message is:"_s, u"Dentist"_s}));
    // No editor is open, so the title reports suspend=False.
    EXPECT_EQ(shown.box.title, u"Dorvane debug [suspend=False]"_s);
    EXPECT_EQ(shown.box.icon, MessageIcon::Information);
    EXPECT_EQ(shown.box.buttons, MessageButtons::Ok);
    EXPECT_TRUE(shown.inMessageBox);
    // The box is closed again once it has been shown and dismissed.
    EXPECT_FALSE(p.alarms.boxOpen());
}

// Sets every optional flag together to pin the section order: trigger, expiry warning, tweaked
// on-screen time, importance, repeat, then message.
TEST(AlarmInformation, ExpiryOnScreenTimeAndImportanceComeInThatOrder) {
    AlarmRecord r;
    r.trigger = {2024, 3, 1, 2, 5};
    r.display.year = 2024, r.display.month = 2, r.display.day = 29, r.display.hour = 21,
    r.display.minute = 5;
    r.expired = r.tweak = r.important = true;
    r.id = 7;
    r.message = u"Call"_s;
    EXPECT_EQ(alarmInformationText(r, 7),
              u"Information on alarm 7 (ID #7):\r\n\r\n"
              u"This alarm is set to trigger at \r\n\t2:05 on 2024/03/01\r\n\r\n"
              u"THIS ALARM HAS EXPIRED!\r\n\r\n"
              u"This alarm has timezone tweak set, so the on-screen time is: \r\n"
              u"\t21:05 on 2024/02/29\r\n\r\n"
              u"This alarm is 'important'.\r\n\r\n"
              u"This alarm does not repeat.\r\n\r\n"
              u"The alarm message is:\r\nCall"_s);
}

TEST(AlarmInformation, RepeatLineForEveryCode) {
    const QStringList lines = {
        u"This alarm does not repeat."_s,      u"This alarm repeats hourly."_s,
        u"This alarm repeats daily."_s,        u"This alarm repeats weekly."_s,
        u"This alarm repeats fortnightly."_s,  u"This alarm repeats monthly."_s,
        u"This alarm repeats quarterly."_s,    u"This alarm repeats yearly."_s,
        u"This alarm repeats <invalid - 9>"_s,
    };
    for (int code = 0; code <= 8; ++code) {
        AlarmRecord r;
        // Code 8 stands for an out-of-range repeat value of 9, which must print "<invalid - 9>"
        // with no closing full stop.
        r.repeat = static_cast<Repeat>(code == 8 ? 9 : code);
        // Requiring a blank line before and a CRLF after checks that the repeat sentence stands as
        // its own section.
        EXPECT_TRUE(alarmInformationText(r, 1).contains(u"\r\n\r\n"_s + lines[code] + u"\r\n"_s))
            << code;
    }
}

TEST(AlarmInformation, TitleSaysSuspendIsSetWhileTheEditorIsOpen) {
    // The editor is a widget, so the QApplication made by main() must exist; qtApp() dereferences
    // it.
    testsupport::qtApp();
    FakePlatform p;
    p.addAlarm(2024, 6, 1, 9, 0);
    // While this editor is editing alarm 1, the info box title reports suspend=True. Cancel closes
    // the editor, so the second box reports False.
    AlarmEditorDialog editor(p.alarms, [] { return false; });
    editor.editAlarm(1);
    showInformation(p, 1);
    testsupport::child<QPushButton>(&editor, "btncancel")->click();
    showInformation(p, 1);
    ASSERT_EQ(p.dialogs.shown.size(), 2u);
    EXPECT_EQ(p.dialogs.shown[0].box.title, u"Dorvane debug [suspend=True]"_s);
    EXPECT_EQ(p.dialogs.shown[1].box.title, u"Dorvane debug [suspend=False]"_s);
}

}  // namespace
}  // namespace dorvane
