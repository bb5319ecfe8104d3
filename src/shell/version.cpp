// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/version.h"

#include <QCoreApplication>

#include "alarm/digits.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The minor version always takes two digits, its last two, so 0.5 reads
// "0.05".
QString majorMinor(int major, int minor) {
    return QString::number(major) + u'.' + twoDigits(minor % 100);
}

}  // namespace

QString splashVersionLine(int major, int minor) {
    return QCoreApplication::translate("Version", "Version %1 (%2)")
        .arg(majorMinor(major, minor), kReleaseDate);
}

QString versionNumber(int major, int minor, int revision) {
    return majorMinor(major, minor) + u'r' + QString::number(revision);
}

QString aboutVersionLine(int major, int minor, int revision) {
    return QCoreApplication::translate("Version", "Version %1")
        .arg(versionNumber(major, minor, revision));
}

}  // namespace dorvane
