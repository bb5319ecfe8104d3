#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""lintian on the newest dorvane_*.deb of a folder: fails on any error, and
on any warning that the overrides file does not list (one tag a line, with
the reason after a "#"; the README's package section repeats them).

    lintian_check.py PACKAGE_FOLDER OVERRIDES_FILE
"""
import glob
import os
import subprocess
import sys


def allowed_tags(path):
    tags = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            tag = line.split("#", 1)[0].strip()
            if tag:
                tags.add(tag)
    return tags


def main(folder, overrides):
    debs = sorted(glob.glob(os.path.join(folder, "dorvane_*.deb")), key=os.path.getmtime)
    if not debs:
        print(f"no dorvane_*.deb in {folder}", file=sys.stderr)
        return 1
    allowed = allowed_tags(overrides)
    r = subprocess.run(["lintian", "--no-cfg", "--display-level", ">=warning", debs[-1]],
                       capture_output=True, text=True)
    print(r.stdout, end="")
    print(r.stderr, end="", file=sys.stderr)
    findings = [line for line in r.stdout.splitlines() if line[:2] in ("E:", "W:")]
    wrong = [line for line in findings
             if line.startswith("E:") or line.split(":")[2].split()[0] not in allowed]
    if r.returncode not in (0, 1, 2) or wrong:
        print(f"lintian: {len(wrong)} finding(s) not allowed", file=sys.stderr)
        return 1
    print(f"lintian: clean ({len(findings)} allowed warning(s))")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
