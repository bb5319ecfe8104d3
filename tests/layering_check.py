#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one direction of use, checked on every include line under src/:
windows -> logic -> platform and storage interfaces; only the shell (which
builds the program) reaches the platform implementations and the INI file
behind the settings store, and remote/ the few its command line builds alone, storage/ stands on nothing of ours, only
platform/x11 speaks X11 and only platform/wayland speaks Wayland. Prints
each include that crosses a layer the wrong way."""

import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
# The one list of utilities, which CMake reads too: one folder a line.
UTILITIES = [line.strip() for line in
             (SRC / "utilities" / "utilities.txt").read_text(encoding="utf-8").splitlines()
             if line.strip() and not line.startswith("#")]
INTERFACES = r"platform/[a-z_]+\.h"
# What the logic may know of storage: the store it is given, and the checks
# it makes on a file of its own before reading or writing it.
STORAGE = r"storage/(settingsstore|regularfile)\.h"

# folder -> the include paths (regular expressions) its files may use
ALLOWED = {
    "platform": [INTERFACES],
    "platform/x11": [INTERFACES, r"platform/x11/"],
    "platform/wayland": [INTERFACES, r"platform/wayland/"],
    "platform/linux": [INTERFACES, STORAGE, r"platform/linux/", r"platform/x11/"],
    "widgetsupport": [INTERFACES, r"widgetsupport/"],
    "storage": [r"storage/"],
    "alarm": [INTERFACES, STORAGE, r"alarm/"],
    "alarmwindows": [INTERFACES, STORAGE, r"alarm/", r"alarmwindows/", r"widgetsupport/"],
    # The command line with no copy running builds its own clock, lock and
    # store, as the shell does; the bus server opens utilities by name.
    "remote": [INTERFACES, STORAGE, r"alarm/", r"remote/",
               r"platform/linux/(singleinstance|systemclock|translations)\.h",
               r"storage/inisettingsstore\.h", r"utilities/utility\.h"],
    "utilities": [INTERFACES, STORAGE, r"utilities/"],
    "shell": [r".*"],
    "wakehelper": [r"wakehelper/"],
}
for utility in UTILITIES:
    ALLOWED[utility] = [INTERFACES, STORAGE, r"alarm/digits\.h", rf"{utility}/",
                        r"widgetsupport/", r"utilities/"]

X11_HEADERS = re.compile(r"#include <(xcb/|X11/)")
WAYLAND_HEADERS = re.compile(r"#include <wayland-")
OWN_INCLUDE = re.compile(r'#include "([^"]+)"')


def folder_of(path):
    parts = path.relative_to(SRC).parts[:-1]
    for depth in (2, 1):
        key = "/".join(parts[:depth])
        if key in ALLOWED:
            return key
    return None


def main():
    wrong = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = folder_of(path)
        if folder is None:
            wrong.append(f"{path.relative_to(SRC)}: in a folder with no rule")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path.relative_to(SRC)}:{number}"
            if X11_HEADERS.match(line) and folder != "platform/x11":
                wrong.append(f"{where}: X11 outside platform/x11: {line}")
            if WAYLAND_HEADERS.match(line) and folder != "platform/wayland":
                wrong.append(f"{where}: Wayland outside platform/wayland: {line}")
            match = OWN_INCLUDE.match(line)
            if match and not any(re.fullmatch(rule + ".*", match.group(1))
                                 for rule in ALLOWED[folder]):
                wrong.append(f"{where}: {folder}/ may not include {match.group(1)}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
