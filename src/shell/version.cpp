#include "shell/version.h"

namespace dorvane {

namespace {

// The minor version always takes two digits, so 0.5 reads "0.05".
QString majorMinor(int major, int minor) {
    return QString::number(major) + u'.' + (u"00"_qs + QString::number(minor)).right(2);
}

}  // namespace

QString SplashVersionLine(int major, int minor) {
    return u"Version "_qs + majorMinor(major, minor) + u" ("_qs + kBuildDate + u')';
}

QString AboutVersionLine(int major, int minor, int revision) {
    return u"Version "_qs + majorMinor(major, minor) + u'r' + QString::number(revision);
}

}  // namespace dorvane
