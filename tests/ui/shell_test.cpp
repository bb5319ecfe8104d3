// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and About windows, the help page, the shipped pictures and the
// scrambled addresses.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "alarm/traypicture.h"
#include "platform/linux/iconfile.h"
#include "platform/linux/paths.h"
#include "shell/aboutdialog.h"
#include "shell/scramble.h"
#include "shell/splash.h"
#include "shell/traycommands.h"
#include "shell/version.h"
#include "support/fakes.h"
#include "ui/child.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

using testsupport::child;
using testsupport::FakePlatform;

// The minor number always prints as two digits: 5 becomes 05, and for 114 only its last two
// digits, 14, remain; the third number follows an r.
TEST(VersionLine, MinorAlwaysTakesTwoDigits) {
    EXPECT_EQ(splashVersionLine(0, 5), u"Version 0.05 (2009/07/26)"_s);
    EXPECT_EQ(splashVersionLine(0, 114), u"Version 0.14 (2009/07/26)"_s);
    EXPECT_EQ(aboutVersionLine(1, 5, 3), u"Version 1.05r3"_s);
    EXPECT_EQ(versionNumber(1, 5, 3), u"1.05r3"_s);
}

TEST(SplashWindow, ShowsTitleAndVersionThenClosesItselfAfterSevenTicks) {
    // The QPointer becomes null once the splash deletes itself, which is how the wait below sees
    // it close.
    QPointer<Splash> splash = new Splash(u"/nowhere"_s);
    QElapsedTimer loaded;
    loaded.start();
    // Given a folder that does not exist, the splash still loads, shows and takes its fixed size.
    splash->load();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(child<QLabel>(splash, "lblname")->text(), u"Dorvane"_s);
    EXPECT_EQ(child<QLabel>(splash, "lblvers")->text(), splashVersionLine());
    EXPECT_EQ(splash->windowTitle(), QString()) << "no caption";
    EXPECT_EQ(splash->size(), QSize(225, 178));

    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000))
        << "the splash never closed";
    // Seven 200 ms ticks make 1400 ms; closing on the sixth would be 1200.
    EXPECT_GE(loaded.elapsed(), 1300) << "seven 200 ms ticks";
}

// Builds the About dialog with an opener that records each URL, notes whether a wait cursor is
// showing at that moment, and returns failure, which is empty unless a test sets it.
struct AboutFixture : ::testing::Test {
    FakePlatform p;
    std::vector<QUrl> opened;
    std::optional<OpenFailure> failure;
    bool waitCursorWhileOpening = false;
    QPointer<AboutDialog> about;

    AboutFixture() {
        about =
            new AboutDialog(p.alarms, u"/icons"_s, scrambledSupportUrl(), [this](const QUrl& url) {
                opened.push_back(url);
                waitCursorWhileOpening = QApplication::overrideCursor() != nullptr &&
                                         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                return failure;
            });
        about->show();
    }
    // Deletes through the QPointer; if the dialog has already deleted itself, data() is null and
    // the delete does nothing.
    ~AboutFixture() override { delete about.data(); }

    // Both helpers look up child widgets by object name.
    UrlLabel* urllink() const { return child<UrlLabel>(about, "urllink"); }
    QPushButton* cmdOK() const { return child<QPushButton>(about, "cmdOK"); }
};

TEST_F(AboutFixture, ShowsVersionDateAndTheUnscrambledSupportAddress) {
    EXPECT_EQ(about->windowTitle(), u"About Dorvane"_s);
    EXPECT_EQ(child<QLabel>(about, "lblTitle")->text(), u"Dorvane"_s);
    EXPECT_EQ(child<QLabel>(about, "lblVersion")->text(), aboutVersionLine());
    EXPECT_EQ(child<QLabel>(about, "lbldate")->text(), u"2009/07/26"_s);
    // The label shows the unscrambled form of the stored address.
    EXPECT_EQ(urllink()->text(), unscramble(scrambledSupportUrl()));
    EXPECT_TRUE(cmdOK()->isDefault());
}

TEST_F(AboutFixture, DoubleClickOpensTheTrimmedAddressUnderTheWaitCursor) {
    // Padded with spaces and a tab; the opener must receive it trimmed.
    urllink()->setText(u"  https://dorvane.example.org/support \t"_s);
    QTest::mouseDClick(urllink(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(u"https://dorvane.example.org/support"_s));
    EXPECT_TRUE(waitCursorWhileOpening);
    // The wait cursor is set only for the call to the opener and is removed afterwards.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(p.dialogs.shown.empty());
}

TEST_F(AboutFixture, AFailedRequestIsReportedInAPlainBox) {
    // The box text holds both the failure's text and its code, the code shown in brackets after
    // "Error".
    failure = OpenFailure{2, u"The desktop could not start a program to open it"_s};
    about->openSupportLink();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    const auto& shown = p.dialogs.shown[0];
    EXPECT_EQ(shown.box.text, u"Unable to load '"_s + unscramble(scrambledSupportUrl()) +
                                  u"' : The desktop could not start a program to open it"
                                  u" (Error 2)"_s);
    EXPECT_EQ(shown.box.title, u"Dorvane"_s);
    EXPECT_EQ(shown.box.icon, MessageIcon::None);
    EXPECT_EQ(shown.box.buttons, MessageButtons::Ok);
    // Shown through the message-box path, and the clock's box flag is off again once it is done.
    EXPECT_TRUE(shown.inMessageBox);
    EXPECT_FALSE(p.alarms.boxOpen());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AboutFixture, OkAndEscapeUnloadTheWindow) {
    // OK and Escape each make the dialog delete itself, seen as the QPointer going null within a
    // second.
    QTest::mouseClick(cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }, 1000));

    // Given an empty opener, as no link is opened in this test.
    about = new AboutDialog(p.alarms, u"/icons"_s, scrambledSupportUrl(), {});
    about->show();
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }, 1000));
}

// What went wrong comes back for the user; the program shows it in a box.
struct HelpFixture : ::testing::Test {
    // The temporary folder goes with the fixture; the page path lies inside it, but no file exists
    // until writePage.
    QTemporaryDir dir;
    QString page = dir.filePath(u"index.html"_s);
    std::vector<QUrl> opened;
    std::optional<OpenFailure> failure;
    // Records each URL and returns failure, empty unless a test sets it.
    UrlOpener open = [this](const QUrl& url) {
        opened.push_back(url);
        return failure;
    };

    void writePage() {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
    // Checks that the message names both the cause and the page path.
    static void expectFailureSaying(const QString& failure, const QString& text,
                                    const QString& page) {
        EXPECT_TRUE(failure.contains(text)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(page)) << failure.toStdString();
    }
};

TEST_F(HelpFixture, OpensThePageAsALocalFile) {
    writePage();
    // An empty string means success; the page is handed over as a local-file URL.
    EXPECT_EQ(openHelp(page, open), QString());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(page));
}

TEST_F(HelpFixture, AMissingPageIsReportedWithoutAskingTheDesktop) {
    // With no file written, the failure comes back without the opener being called.
    const QString failure = openHelp(page, open);
    EXPECT_TRUE(opened.empty());
    expectFailureSaying(failure, u"could not be found"_s, page);
}

// Looked at without blocking: a named pipe in the page's place is named for
// what it is and never handed to the desktop.
TEST_F(HelpFixture, APipeInThePagesPlaceIsReportedWithoutAskingTheDesktop) {
    // Mode 0600 lets only the owner read and write the pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(page).constData(), 0600), 0);
    const QString failure = openHelp(page, open);
    EXPECT_TRUE(opened.empty());
    expectFailureSaying(failure, u"is a named pipe, not a page."_s, page);
}

TEST_F(HelpFixture, ARefusedRequestIsReported) {
    writePage();
    // The opener's own refusal text is carried into the returned message.
    failure = OpenFailure{1, u"The desktop has no program to open addresses"_s};
    expectFailureSaying(openHelp(page, open), u"The desktop has no program to open addresses"_s,
                        page);
}

// Our own reading of the shipped icons must show what Qt's ico plugin shows.
TEST(IconFile, ReadsEveryShippedIconAsTheIcoPluginDoesAtEverySize) {
    // Each of the five tray states has its own shipped file.
    for (TrayPicture state : {TrayPicture::Normal, TrayPicture::Active, TrayPicture::Suspend,
                              TrayPicture::Pending, TrayPicture::Waiting}) {
        const QString file = installedDataFolder() + u'/' + trayPictureFile(state);
        const QIcon read = loadIconFile(file);
        const QIcon byPlugin(file);
        // The own reader must find exactly these four sizes.
        ASSERT_EQ(read.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}))
            << file.toStdString();
        // Every size the plugin reports is compared pixel for pixel, both through the whole icon
        // and through a single picture loaded at that width.
        for (const QSize& size : byPlugin.availableSizes()) {
            EXPECT_EQ(read.pixmap(size).toImage(), byPlugin.pixmap(size).toImage())
                << file.toStdString() << " at " << size.width();
            EXPECT_EQ(loadIconPicture(file, size.width()).toImage(),
                      byPlugin.pixmap(size).toImage())
                << file.toStdString() << " at " << size.width();
        }
        // A size the file lacks is scaled from the nearest, as the icon does.
        EXPECT_EQ(loadIconPicture(file, 20).toImage(), read.pixmap(20, 20).toImage());
    }
}

// An icon with bitmap images (older tools write those) still loads through
// the plugin, and a damaged one is left to the plugin to make what it can of.
TEST(IconFile, FallsBackToTheIcoPluginForBitmapImagesAndRefusesDamage) {
    QTemporaryDir dir;
    const QString bitmap = dir.filePath(u"bitmap.ico"_s);
    // A 32 by 32 square written by Qt's own ico writer; the centre pixel at 16,16 shows the
    // fallback read it.
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::darkRed);
    ASSERT_TRUE(square.save(bitmap, "ico"));
    EXPECT_EQ(loadIconFile(bitmap).pixmap(32, 32).toImage().pixel(16, 16),
              QColor(Qt::darkRed).rgb());
    EXPECT_EQ(loadIconPicture(bitmap, 32).toImage().pixel(16, 16), QColor(Qt::darkRed).rgb());

    QFile shipped(installedDataFolder() + u'/' + trayPictureFile(TrayPicture::Normal));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString damaged = dir.filePath(u"damaged.ico"_s);
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(shipped.readAll().left(600));  // the directory, and not all the images
    out.close();
    // For the cut file, the own loader must give the same picture as the plugin.
    EXPECT_EQ(loadIconFile(damaged).pixmap(32, 32).toImage(),
              QIcon(damaged).pixmap(32, 32).toImage());
    // A missing file gives null pictures from both loaders.
    EXPECT_TRUE(loadIconFile(dir.filePath(u"missing.ico"_s)).pixmap(32, 32).isNull());
    EXPECT_TRUE(loadIconPicture(dir.filePath(u"missing.ico"_s), 32).isNull());
}

// The build tree mirrors the installed data folder, so this checks the very
// files that ship.
TEST(ShippedFiles, EveryTrayPictureLoadsAtEachSizeAndTheStatesDifferAt16Pixels) {
    const TrayPicture states[] = {TrayPicture::Normal, TrayPicture::Active, TrayPicture::Suspend,
                                  TrayPicture::Pending, TrayPicture::Waiting};
    std::vector<QImage> small;
    for (TrayPicture state : states) {
        const QString file = installedDataFolder() + u'/' + trayPictureFile(state);
        QImageReader reader(file);
        QList<int> sizes;
        // Reads each image in the file in turn; jumpToNextImage returns false after the last.
        do {
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull())
                << file.toStdString() << ": " << reader.errorString().toStdString();
            sizes << image.width();
            if (image.width() == 16) {
                // Converted to one format, so the comparisons below depend on pixels and not on
                // stored format.
                small.push_back(image.convertToFormat(QImage::Format_ARGB32));
            }
        } while (reader.jumpToNextImage());
        // Sorted, so the check does not depend on the order of images in the file.
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, QList<int>({16, 24, 32, 48})) << file.toStdString();
    }
    // One 16-pixel image per state; each pair is compared once, j starting after i, which gives 10
    // pairs.
    ASSERT_EQ(small.size(), 5u);
    for (std::size_t i = 0; i < small.size(); ++i) {
        for (std::size_t j = i + 1; j < small.size(); ++j) {
            EXPECT_NE(small[i], small[j]) << "states " << i << " and " << j << " look alike";
        }
    }
}

TEST(ShippedFiles, HelpPageIsBesideTheIcons) {
    // The help page sits in a help folder inside the data folder.
    EXPECT_TRUE(QFileInfo(installedDataFolder() + u"/help/index.html"_s).isFile());
}

TEST(Scramble, UnscrambleUndoesItselfCharacterByCharacter) {
    // Covers the empty string, a single letter, an address, and non-ASCII and control characters;
    // the length is kept and applying unscramble twice gives the text back.
    for (const QString& text :
         {QString(), u"a"_s, u"dorvane@example.org"_s, u"Zürich ☃ \t\r\n"_s}) {
        const QString scrambled = unscramble(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(unscramble(scrambled), text);
        // The empty string is left out of this check, as there is nothing in it to change.
        if (!text.isEmpty()) {
            EXPECT_NE(scrambled, text);
        }
    }
}

// The stored forms must not contain the plain domain word, while the unscrambled ones end under it
// and the URL uses https.
TEST(Scramble, StoredAddressesAreHiddenAndUnderAReservedDomain) {
    const QString contact = unscramble(scrambledContactAddress());
    const QUrl support(unscramble(scrambledSupportUrl()));
    EXPECT_FALSE(scrambledContactAddress().contains(u"example"_s));
    EXPECT_FALSE(scrambledSupportUrl().contains(u"example"_s));
    EXPECT_TRUE(contact.contains(u'@'));
    EXPECT_TRUE(contact.endsWith(u".example.org"_s) || contact.endsWith(u"@example.org"_s))
        << contact.toStdString();
    EXPECT_TRUE(support.isValid());
    EXPECT_EQ(support.scheme(), u"https"_s);
    EXPECT_TRUE(support.host().endsWith(u"example.org"_s)) << support.toString().toStdString();
}

}  // namespace
}  // namespace dorvane
