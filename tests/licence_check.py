#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the tree names its licence on an SPDX line near its
top, so a file copied out of the tree still says under which terms.

    tests/licence_check.py          lists the files without one; fails if any
    tests/licence_check.py --fix    adds the line to them
"""
import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
FOLDERS = ["src", "tests", "bench", "scripts", "cmake", "packaging", "resources"]
TOP_FILES = ["CMakeLists.txt", "run.sh", "test.sh", "package.sh"]
SKIPPED = ["tests/fuzz/corpus", "tests/fixtures"]
C_LIKE = re.compile(r"\.(cpp|h|c|h\.in)$")


def comment_for(path, text):
    """How this kind of file writes a comment, or None when it is no source."""
    name = path.name
    if C_LIKE.search(name):
        return "// "
    first = text.split("\n", 1)[0]
    if name.endswith((".py", ".sh", ".cmake")) or name == "CMakeLists.txt" or \
            (first.startswith("#!") and re.search(r"\b(ba)?sh\b|python", first)):
        return "# "
    if name.endswith(".xml") and "protocol" in path.parts:
        return "<!-- "
    return None


def source_files():
    paths = [ROOT / f for f in TOP_FILES if (ROOT / f).is_file()]
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(ROOT / folder):
            rel = Path(dirpath).relative_to(ROOT).as_posix()
            if any(rel == s or rel.startswith(s + "/") for s in SKIPPED):
                dirnames[:] = []
                continue
            paths += [Path(dirpath) / f for f in filenames]
    return sorted(paths)


def tagged(path, prefix):
    """The text with the SPDX line added after any #! or <?xml line."""
    text = path.read_text(encoding="utf-8")
    line = prefix + TAG + (" -->" if prefix == "<!-- " else "") + "\n"
    if text.startswith(("#!", "<?xml")):
        first, _, rest = text.partition("\n")
        return f"{first}\n{line}{rest}"
    return line + text


def main():
    fix = sys.argv[1:] == ["--fix"]
    missing = []
    for path in source_files():
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue
        prefix = comment_for(path, text)
        if prefix is None or TAG in "\n".join(text.split("\n", 3)[:3]):
            continue
        missing.append(path)
        if fix:
            path.write_text(tagged(path, prefix), encoding="utf-8")
    for path in missing:
        print(("tagged: " if fix else "no SPDX line: ") + path.relative_to(ROOT).as_posix())
    return 0 if fix or not missing else 1


if __name__ == "__main__":
    sys.exit(main())
