#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Save a PNG of an X display, e.g. an e2e test's Xvfb kept open for a look.

    /usr/bin/python3 tests/e2e/shot.py :99 /tmp/screen.png
    DISPLAY=:99 /usr/bin/python3 tests/e2e/shot.py /tmp/screen.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import screenshot  # noqa: E402


def main(argv):
    if len(argv) == 3:
        display, path = argv[1], argv[2]
    elif len(argv) == 2 and os.environ.get("DISPLAY"):
        display, path = os.environ["DISPLAY"], argv[1]
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    print(screenshot(display, path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
