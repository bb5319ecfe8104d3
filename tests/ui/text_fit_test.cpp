// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's texts fit their controls: each label and button a window
// shows is at least as large as its text asks (its size hint), in every
// language the windows are shown in, with the desktop's own font. A button
// narrower than its caption shows it cut off ("Delete selectec").

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "alarm/alarmeditor.h"
#include "alarm/deferral.h"
#include "alarm/reminder.h"
#include "alarmwindows/alarmeditordialog.h"
#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/reminderwindow.h"
#include "battery/batterygraphwindow.h"
#include "battery/batterylog.h"
#include "platform/linux/translations.h"
#include "shell/aboutdialog.h"
#include "shell/noticewindow.h"
#include "shell/scramble.h"
#include "shell/splash.h"
#include "shell/utilitylist.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::FakeDisplayRamp;
using testsupport::FakePlatform;
using testsupport::FakePowerSource;

// The languages the windows are shown in: English, the texts' own, and
// each shipped catalogue.
const char* const kLanguages[] = {"en", "de", "fr"};

// The fonts of the package's dependencies, as a desktop gives them: Qt's own
// themes (the plain X11 one and GNOME's) and the offscreen platform the ui
// tests run on all ask fontconfig for "Sans Serif" at 9 points, DejaVu Sans
// (fonts-dejavu-core), with Fusion as the style; the Arial the windows name
// is Liberation Sans (fonts-liberation).
bool isDesktopDefault(const QFont& font) {
    return font.family() == u"Sans Serif"_s && font.pointSize() == 9 &&
           QFontInfo(font).family() == u"DejaVu Sans"_s &&
           QFontInfo(arialFont(9)).family() == u"Liberation Sans"_s &&
           QApplication::style()->name() == u"fusion"_s;
}

// Everything a window needs, over fakes: 26 July 2009, a time-zone tweak
// so every control that depends on it shows, and one alarm.
struct Windows {
    FakePlatform p;
    FakePowerSource power;
    FakeDisplayRamp display;
    QTemporaryDir folder;
    BatteryLog batteryLog{power, p.clock, p.dialogs};
    QWidget owner;
    std::vector<std::unique_ptr<Utility>> utilities;

    Windows() {
        p.clock.set(2009, 7, 26, 8, 0);
        p.settings.put(kSettingsSection, u"TimeZoneTweak"_s, u"-5!New York"_s);
        p.alarms.readTweak();
        const int index = p.addAlarm(2009, 7, 26, 9, 30);
        p.change(index, [](AlarmRecord& a) { a.tweak = true; });
        utilities = makeUtilities({.clock = p.clock,
                                   .settings = p.settings,
                                   .dialogs = p.dialogs,
                                   .ownBoxes = p.dialogs,
                                   .power = power,
                                   .displayRamp = display,
                                   .dataFolder = folder.path()},
                                  &owner);
        for (const auto& utility : utilities) {
            utility->startUp();
        }
    }

    QWidget* utilityWindow(const QString& name) {
        for (const auto& utility : utilities) {
            if (utility->windowName() == name) {
                utility->showRequestedWindow();
            }
        }
        for (QWidget* window : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (window->isWindow() && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
};

// One window as the user first sees it; the window is deleted with the
// returned pointer unless it belongs to the fixture.
struct WindowCase {
    const char* name;
    std::function<QWidget*(Windows&)> open;
};

const WindowCase kWindows[] = {
    {"AlarmList",
     [](Windows& w) {
         auto* list = new AlarmListWindow(w.p.alarms, [] { return false; });
         list->display();
         list->setActualTimeVisible(true);
         return list;
     }},
    // Made as small as it goes, with the time-zone tweak's "Actual time".
    {"AlarmListAtItsSmallest",
     [](Windows& w) {
         auto* list = new AlarmListWindow(w.p.alarms, [] { return false; });
         list->display();
         list->setActualTimeVisible(true);
         list->resize(1, 1);
         return list;
     }},
    {"AlarmEditor",
     [](Windows& w) {
         auto* editor = new AlarmEditorDialog(w.p.alarms, [] { return false; });
         editor->editAlarm(1);
         return editor;
     }},
    {"Reminder",
     [](Windows&) {
         auto* reminder = new ReminderWindow;
         reminder->setup({.caption = reminderCaption(true),
                          .text = u"Dentist"_s,
                          .important = true,
                          .repeat = Repeat::Weekly});
         reminder->showInFront();
         return reminder;
     }},
    {"Notice",
     [](Windows& w) {
         auto* notice = new NoticeWindow(w.p.alarms);
         // "Alarm deferred until 2009/07/26,\r\nat 09:30 (local time)..."
         notice->showNotice(deferralNotice(w.p.alarms.tweak(), w.p.alarms.alarm(1)));
         return notice;
     }},
    {"NoticeOfNewAlarm",
     [](Windows& w) {
         auto* notice = new NoticeWindow(w.p.alarms);
         notice->showNotice(alarmSetNotice(w.p.alarms.tweak(), w.p.alarms.alarm(1)));
         return notice;
     }},
    {"About",
     [](Windows& w) {
         auto* about = new AboutDialog(w.p.alarms, u"/icons"_s, scrambledSupportUrl(), {});
         about->show();
         return about;
     }},
    {"Splash",
     [](Windows&) {
         auto* splash = new Splash(u"/nowhere"_s);
         splash->load();
         return splash;
     }},
    {"Conversions", [](Windows& w) { return w.utilityWindow(u"conversions"_s); }},
    {"NumberConversions", [](Windows& w) { return w.utilityWindow(u"number-conversions"_s); }},
    {"GammaCorrection", [](Windows& w) { return w.utilityWindow(u"gamma-correction"_s); }},
    // Its info line before it is first emptied holds the longest reading
    // it can show.
    {"BatteryMonitor",
     [](Windows& w) {
         auto* battery = new BatteryGraphWindow(w.batteryLog);
         battery->show();
         return battery;
     }},
};

// The size a push button asks for its caption, without the style's
// smallest button width (Qt's Fusion style makes every captioned button at
// least 80 pixels wide, "&Okay" included; the width beyond the text is not
// what this test is about).
QSize buttonTextHint(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = button.autoDefault() || button.isDefault()
                          ? QStyleOptionButton::AutoDefaultButton
                          : QStyleOptionButton::None;
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // With no caption the style adds only its margins and frame.
    const QSize margins =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), &button);
    return text + margins;
}

// What is wrong with how the control shows its text, or nothing.
QString misfit(const QWidget& control) {
    const QSize size = control.size();
    QSize wanted;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        if (label->wordWrap()) {
            // Wrapped: the lines it breaks into at its width, and no word
            // wider than that.
            wanted = QSize(label->minimumSizeHint().width(), label->heightForWidth(size.width()));
        } else {
            wanted = label->sizeHint();
        }
    } else if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
        text = push->text();
        wanted = buttonTextHint(*push);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = button->text();
        wanted = button->sizeHint();
    }
    if (text.isEmpty() || (wanted.width() <= size.width() && wanted.height() <= size.height())) {
        return {};
    }
    return u"%1 \"%2\" is %3x%4 but its text asks for %5x%6"_s.arg(control.objectName(), text)
        .arg(size.width())
        .arg(size.height())
        .arg(wanted.width())
        .arg(wanted.height());
}

class TextFitTest : public ::testing::TestWithParam<std::tuple<const char*, const WindowCase*>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(isDesktopDefault(QApplication::font()))
            << "the fonts here are not the package's: "
            << QFontInfo(QApplication::font()).family().toStdString() << ", Arial is "
            << QFontInfo(arialFont(9)).family().toStdString();
        const QString language = QString::fromLatin1(std::get<0>(GetParam()));
        QLocale::setDefault(QLocale(language));
        const QString installed = installTranslations({language}, DORVANE_TRANSLATIONS_DIR);
        ASSERT_EQ(installed, language == u"en"_s ? QString() : language);
    }
    void TearDown() override {
        removeTranslations();
        QLocale::setDefault(QLocale::c());
    }
};

TEST_P(TextFitTest, EveryLabelAndButtonIsAsLargeAsItsText) {
    Windows windows;
    const WindowCase& window = *std::get<1>(GetParam());
    QPointer<QWidget> shown = window.open(windows);
    ASSERT_NE(shown, nullptr) << window.name;
    const std::unique_ptr<QWidget> owned(shown->parent() == nullptr ? shown.data() : nullptr);
    ASSERT_TRUE(shown->isVisible());

    std::vector<QWidget*> checked;
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        const bool hasText =
            qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QAbstractButton*>(control);
        // What lies hidden under another control or outside the window
        // shows no text.
        if (!hasText || !control->isVisibleTo(shown) || control->visibleRegion().isEmpty()) {
            continue;
        }
        const QString wrong = misfit(*control);
        EXPECT_TRUE(wrong.isEmpty()) << window.name << ": " << wrong.toStdString();
        // Nor may a text lie over another one.
        for (const QWidget* other : checked) {
            EXPECT_FALSE(other->parent() == control->parent() &&
                         other->geometry().intersects(control->geometry()))
                << window.name << ": " << control->objectName().toStdString() << " lies over "
                << other->objectName().toStdString();
        }
        checked.push_back(control);
    }
    EXPECT_FALSE(checked.empty()) << window.name << " shows no label or button";
}

INSTANTIATE_TEST_SUITE_P(Windows, TextFitTest,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn([] {
                                                std::vector<const WindowCase*> cases;
                                                for (const WindowCase& c : kWindows) {
                                                    cases.push_back(&c);
                                                }
                                                return cases;
                                            }())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + '_' +
                                    std::get<1>(info.param)->name;
                         });

// Every text a window shows is translated: in a pseudo-translation, which
// marks each of Dorvane's texts, none is shown without its mark.
class UntranslatedTextTest : public ::testing::TestWithParam<const WindowCase*> {
protected:
    void SetUp() override {
        ASSERT_EQ(installTranslations({u"eo"_s}, DORVANE_PSEUDO_TRANSLATIONS_DIR), u"eo"_s);
    }
    void TearDown() override { removeTranslations(); }
};

// What is not Dorvane's words: numbers, dates and times, its name, the
// fixture's alarm message and time-zone name, and the support address.
bool isData(const QString& text) {
    static const QRegularExpression kLetter(u"\\p{L}"_s);
    QStringList data{u"Dorvane"_s, u"Dentist"_s, u"New York"_s, unscramble(scrambledSupportUrl())};
    // Month names come from the locale, as dates do (the calendar's own).
    for (int month = 1; month <= 12; ++month) {
        data << QLocale().monthName(month) << QLocale().standaloneMonthName(month);
    }
    return !text.contains(kLetter) || data.contains(text.trimmed());
}

TEST_P(UntranslatedTextTest, NoTextIsShownUntranslated) {
    Windows windows;
    const WindowCase& window = *GetParam();
    QPointer<QWidget> shown = window.open(windows);
    ASSERT_NE(shown, nullptr) << window.name;
    const std::unique_ptr<QWidget> owned(shown->parent() == nullptr ? shown.data() : nullptr);
    QStringList texts{shown->windowTitle()};
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(shown)) {
            continue;
        }
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<QGroupBox*>(control)) {
            texts << group->title();
        }
    }
    int checked = 0;
    for (const QString& text : texts) {
        if (text.isEmpty() || isData(text)) {
            continue;
        }
        ++checked;
        EXPECT_TRUE(text.contains(QChar(0x27e6)))
            << window.name << ": \"" << text.toStdString() << "\" is shown untranslated";
    }
    EXPECT_GT(checked, 0) << window.name << " shows none of Dorvane's texts";
}

INSTANTIATE_TEST_SUITE_P(Windows, UntranslatedTextTest, ::testing::ValuesIn([] {
                             std::vector<const WindowCase*> cases;
                             for (const WindowCase& c : kWindows) {
                                 cases.push_back(&c);
                             }
                             return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace dorvane
