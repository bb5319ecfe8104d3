// A settings file made of arbitrary bytes, read the way the program reads
// it at start-up (through the INI store) and saved back.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "alarm/alarmstore.h"
#include "platform/linux/inisettingsstore.h"
#include "support/fakes.h"

using namespace dorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "settings_file_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // In memory where there is such a folder: every save syncs its file to
    // the disk, which on a real disk would be most of each run.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/settings_file_fuzz-XXXXXX")
                                    : QDir::tempPath() +
                                          QStringLiteral("/settings_file_fuzz-XXXXXX"));

    const QString path = folder.path() + QStringLiteral("/Dorvane.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    testing::FakePlatform fakes;
    IniSettingsStore ini(path);
    AlarmWorld world{
        Platform{fakes.clock, ini, fakes.dialogs, fakes.shutdown, fakes.sound, fakes.tray}};
    fakes.dialogs.world = &world;
    try {
        loadAlarms(world);
        saveAlarms(world);
    } catch (const std::exception&) {
        // The fake shutdown throws so that a test sees it; the program would end here.
    }
    return 0;
}
