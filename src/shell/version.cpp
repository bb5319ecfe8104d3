// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/version.h"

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
    return u"Version "_s + majorMinor(major, minor) + u" ("_s + kReleaseDate + u')';
}

QString versionNumber(int major, int minor, int revision) {
    return majorMinor(major, minor) + u'r' + QString::number(revision);
}

QString aboutVersionLine(int major, int minor, int revision) {
    return u"Version "_s + versionNumber(major, minor, revision);
}

}  // namespace dorvane
