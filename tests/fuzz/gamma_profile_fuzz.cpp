// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file made of arbitrary bytes: read on its own (header, records,
// written back byte for byte) and the way the program reads it, by a scan
// of the profile folder and an apply to a display.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "gamma/gammaprofiles.h"
#include "support/fakedisplayramp.h"
#include "support/fakes.h"

using namespace dorvane;

namespace {

// What is read must write back to the same bytes (the name as Latin-1).
void checkRoundTrip(QByteArrayView bytes) {
    const auto header = readProfileHeader(bytes);
    RampImage image;
    if (!readProfileRecords(bytes, image)) {
        return;
    }
    if (!header || profileFileBytes(*header, image) != bytes.first(kProfileFileSize)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "gamma_profile_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // In memory where there is such a folder: each input is written and
    // read back, which on a real disk would be most of each run.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/gamma_profile_fuzz-XXXXXX")
                                    : QDir::tempPath() +
                                          QStringLiteral("/gamma_profile_fuzz-XXXXXX"));

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkRoundTrip(bytes);

    QFile file(folder.filePath(QStringLiteral("gamma_fuzz.dat")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(bytes.data(), bytes.size());
    file.close();

    testsupport::FakeDisplayRamp display;
    testsupport::FakeSettings settings;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeClock clock;
    GammaProfiles gamma({display, settings, dialogs, clock, folder.path()});
    gamma.scanGammaProfiles();
    gamma.applyGammaProfile(QStringLiteral("gamma_fuzz.dat"));
    // An applied ramp is never one that blanks a colour.
    if (display.sets > 0) {
        for (int colour = 0; colour < 3; ++colour) {
            bool lit = false;
            for (int i = 0; i < DisplayRamp::kEntriesPerColour; ++i) {
                lit = lit || display.ramp.at(colour * DisplayRamp::kEntriesPerColour + i) != 0;
            }
            if (!lit) {
                std::abort();
            }
        }
    }
    return 0;
}
