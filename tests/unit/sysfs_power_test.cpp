// SPDX-License-Identifier: GPL-3.0-or-later
// The power status read from power-supply folders shaped like real
// machines', and from ones damaged while they are read.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/linux/sysfspowersource.h"

using namespace Qt::Literals::StringLiterals;

using namespace dorvane;

namespace {

// Every fixture machine is a subfolder of this root, whose path the build passes in through the
// DORVANE_POWER_FIXTURES macro.
const QString kFixtures = QStringLiteral(DORVANE_POWER_FIXTURES);

// Holds the three PowerStatus fields that the tests check. In every case below, percent is -1
// where no charge can be read, and line is Unknown where the adapter state cannot be told.
struct Expected {
    LineStatus line;
    bool noBattery;
    int percent;
};

// Compares the fields one at a time, so a failure names the field that differs instead of the
// whole status.
void expectStatus(const PowerStatus& status, const Expected& expected) {
    EXPECT_EQ(status.line, expected.line);
    EXPECT_EQ(status.noBattery, expected.noBattery);
    EXPECT_EQ(status.percent, expected.percent);
}

// The fixture is a folder name under kFixtures. The name also becomes the test name, so it may
// hold only letters, digits and underscores.
struct MachineCase {
    const char* fixture;
    Expected expected;
};

class Machines : public ::testing::TestWithParam<MachineCase> {};

TEST_P(Machines, ReadsThePowerStatus) {
    // For no_such_folder the source is handed a path that the test expects to give the same result
    // as a desktop: unknown line, no battery and -1.
    const SysfsPowerSource power(kFixtures + u'/' + QString::fromLatin1(GetParam().fixture));
    expectStatus(power.query(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SysfsPower, Machines,
    ::testing::Values(MachineCase{"laptop", {LineStatus::Offline, false, 87}},
                      // 50% of 23.48 Wh and 90% of 71.1 Wh: 80%, not the plain mean 70%.
                      MachineCase{"two_batteries", {LineStatus::Offline, false, 80}},
                      // No Mains supply: the USB-C port partner that is online powers it.
                      MachineCase{"usb_c", {LineStatus::Online, false, 64}},
                      MachineCase{"desktop", {LineStatus::Unknown, true, -1}},
                      // The wireless mouse's battery is not the machine's.
                      MachineCase{"desktop_mouse", {LineStatus::Unknown, true, -1}},
                      MachineCase{"no_capacity", {LineStatus::Online, false, 50}},
                      MachineCase{"no_such_folder", {LineStatus::Unknown, true, -1}}),
    [](const ::testing::TestParamInfo<MachineCase>& info) { return info.param.fixture; });

// A writable copy of a fixture machine, changed by each case.
class MachineCopy {
public:
    // Copies every file, hidden ones included, from all subfolders. Folders are made before each
    // copy because QFile::copy does not create them. Only files are listed, so a folder with no
    // files in it is not copied.
    explicit MachineCopy(const QString& fixture) {
        const QString from = kFixtures + u'/' + fixture;
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // The relative part keeps its leading slash. For example, from ".../laptop" the source
            // ".../laptop/BAT0/capacity" gives root() + "/BAT0/capacity".
            const QString target = root() + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }
    QString root() const { return folder_.path(); }
    QString path(const QString& relative) const { return root() + u'/' + relative; }
    // Truncate makes the new bytes the whole file: "0\n" written over "1\n" leaves no old tail,
    // and an empty array leaves an empty file. A failed ASSERT here returns from this helper only,
    // not from the test.
    void write(const QString& relative, const QByteArray& bytes) const {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A folder such as BAT0 is removed with everything in it. A path that does not exist falls to
    // QFile::remove, whose failure is ignored.
    void remove(const QString& relative) const {
        const QFileInfo info(path(relative));
        if (info.isDir()) {
            QDir(info.filePath()).removeRecursively();
        } else {
            QFile::remove(info.filePath());
        }
    }

private:
    // A fresh, unique folder, deleted together with its contents when the copy is destroyed.
    QTemporaryDir folder_;
};

struct DamageCase {
    const char* name;
    const char* fixture;
    // Runs between the two readings, on the copy only, so the fixture itself stays untouched.
    std::function<void(const MachineCopy&)> damage;
    Expected expected;
};

class Damage : public ::testing::TestWithParam<DamageCase> {};

// The first reading is whole; the supply then changes under the reader.
TEST_P(Damage, FailsTheReadingWithoutCrashing) {
    const DamageCase& c = GetParam();
    const MachineCopy machine(QString::fromLatin1(c.fixture));
    // One source is queried before and after the damage. The second result differing from the
    // first shows that each query reads the folders again.
    const SysfsPowerSource power(machine.root());
    EXPECT_FALSE(power.query().noBattery);
    c.damage(machine);
    expectStatus(power.query(), c.expected);
}

// The expectations set these rules. A missing present or type file, or a present of 0, means no
// battery. A capacity that is junk, empty, negative or 4096 digits long gives -1, while 104 is
// held at 100. A zero charge_full gives -1. One unreadable battery of two spoils the combined
// percent, but a pulled battery leaves the other's 50. Junk in AC/online makes the line Unknown
// without touching the percent.
INSTANTIATE_TEST_SUITE_P(
    SysfsPower, Damage,
    ::testing::Values(
        DamageCase{"BatteryPulledOut",
                   "laptop",
                   [](const MachineCopy& m) { m.remove(u"BAT0"_s); },
                   {LineStatus::Offline, true, -1}},
        DamageCase{"BatteryNotPresent",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/present"_s, "0\n"); },
                   {LineStatus::Offline, true, -1}},
        DamageCase{"CapacityJunk",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/capacity"_s, "8x7\n"); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"CapacityEmpty",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/capacity"_s, ""); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"CapacityNegative",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/capacity"_s, "-5\n"); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"CapacityPastFull",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/capacity"_s, "104\n"); },
                   {LineStatus::Offline, false, 100}},
        DamageCase{"CapacityTooLong",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/capacity"_s, QByteArray(4096, '7')); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"CapacityGoneEnergyLeft",
                   "laptop",
                   [](const MachineCopy& m) {
                       // Without capacity the percent comes from energy_now set against
                       // energy_full.
                       m.remove(u"BAT0/capacity"_s);
                       m.write(u"BAT0/energy_now"_s, "12500000\n");
                   },
                   {LineStatus::Offline, false, 25}},
        DamageCase{"EveryChargeGone",
                   "laptop",
                   [](const MachineCopy& m) {
                       // The battery is still there, but no charge source is left to read.
                       for (const char* name : {"capacity", "energy_now", "energy_full"}) {
                           m.remove(u"BAT0/"_s + QLatin1String(name));
                       }
                   },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"EnergyFullZero",
                   "no_capacity",
                   [](const MachineCopy& m) { m.write(u"BAT1/charge_full"_s, "0\n"); },
                   {LineStatus::Online, false, -1}},
        DamageCase{"CapacityIsAFolder",
                   "laptop",
                   [](const MachineCopy& m) {
                       // The file must go first, because mkpath will not make a folder where a
                       // file stands.
                       m.remove(u"BAT0/capacity"_s);
                       QDir().mkpath(m.path(u"BAT0/capacity"_s));
                   },
                   {LineStatus::Offline, false, -1}},
        // Nothing here may wait for a writer.
        DamageCase{"CapacityIsAPipe",
                   "laptop",
                   [](const MachineCopy& m) {
                       m.remove(u"BAT0/capacity"_s);
                       // If mkfifo fails, the ASSERT ends only this lambda, and the second reading
                       // then runs with capacity simply missing.
                       ASSERT_EQ(::mkfifo(QFile::encodeName(m.path(u"BAT0/capacity"_s)), 0600), 0);
                   },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"PresentJunk",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"BAT0/present"_s, "yes\n"); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"OneOfTwoBatteriesUnreadable",
                   "two_batteries",
                   [](const MachineCopy& m) { m.write(u"BAT1/capacity"_s, "?\n"); },
                   {LineStatus::Offline, false, -1}},
        DamageCase{"OneOfTwoBatteriesPulledOut",
                   "two_batteries",
                   [](const MachineCopy& m) { m.remove(u"BAT1"_s); },
                   {LineStatus::Offline, false, 50}},
        DamageCase{"AdapterOnlineJunk",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"AC/online"_s, "on\n"); },
                   {LineStatus::Unknown, false, 87}},
        DamageCase{"AdapterPluggedIn",
                   "laptop",
                   [](const MachineCopy& m) { m.write(u"AC/online"_s, "1\n"); },
                   {LineStatus::Online, false, 87}},
        DamageCase{"TypeVanished",
                   "laptop",
                   [](const MachineCopy& m) { m.remove(u"BAT0/type"_s); },
                   {LineStatus::Offline, true, -1}}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

}  // namespace
