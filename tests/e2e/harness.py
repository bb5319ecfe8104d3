# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end harness: a private X desktop with a tray host, D-Bus and AT-SPI.

Run with /usr/bin/python3 (Debian's python, which has pyatspi).

    from harness import Desktop

    with Desktop() as d:
        app = d.launch()
        d.wait_tray_icon()
        ...

The pieces live in modules of their own; this one gathers them so that
``from harness import ...`` keeps working:

- desktop.py: Xvfb, the session bus, the tray host, the program's processes
- accessibility.py: AT-SPI (windows, texts, buttons, menus)
- x11.py: window tree, selection owners, screenshots, mouse and keys
- settingsfile.py: Dorvane.ini through QSettings
- waiting.py: waiting, failing and reporting
"""

from accessibility import (TEXT_ROLES, WINDOW_ROLES, Accessibility, _atspi, _children,  # noqa: F401
                           _do_action, _extents, _has_state, _is_showing, _name, _role,
                           _text_of, strip_amp, walk)
from desktop import TRAY_CMD, TRAY_PATHS, Desktop, _libfaketime, _pdeathsig  # noqa: F401
from settingsfile import SettingsFile, format_ini, parse_ini, read_ini, write_ini  # noqa: F401
from waiting import (DEFAULT_TIMEOUT, POLL, HarnessError, assert_alive, run_test,  # noqa: F401
                     wait_exit, wait_for)
from x11 import X11Input, XWindow, screenshot, selection_owner, window_tree  # noqa: F401
