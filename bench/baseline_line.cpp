// SPDX-License-Identifier: GPL-3.0-or-later
// The least a QtCore command line can be: a line made with QString and
// printed. bench/commandline.py measures `dorvane --version`, which makes no
// application object either, against it.

#include <QString>
#include <cstdio>

int main() {
    std::fputs(QStringLiteral("Dorvane 0.00r0\n").toLocal8Bit().constData(), stdout);
    return 0;
}
