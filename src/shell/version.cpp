// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/version.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The minor version always takes two digits, so 0.5 reads "0.05".
QString majorMinor(int major, int minor) {
    return QString::number(major) + u'.' + (u"00"_s + QString::number(minor)).right(2);
}

}  // namespace

QString splashVersionLine(int major, int minor) {
    return u"Version "_s + majorMinor(major, minor) + u" ("_s + kBuildDate + u')';
}

QString aboutVersionLine(int major, int minor, int revision) {
    return u"Version "_s + majorMinor(major, minor) + u'r' + QString::number(revision);
}

}  // namespace dorvane
