# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window of a running program opened from its tray menu and closed
again, round after round, as a user would: a right click on the docked icon,
the menu item chosen with its keys, the window closed with its close box
(WM_DELETE_WINDOW). Only X is used (no accessibility bridge), so the program
measured carries nothing a user's copy would not.

Needs the XEmbed tray (trayer): on the StatusNotifierItem path the host draws
the menu, not the program.
"""

import contextlib

from Xlib import X, XK, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest

from waiting import HarnessError, wait_for

# (title of the window, the keys that choose it in the tray menu). "About
# Dorvane" has no access key: from no active item, Up selects the last item
# (Exit) and Up again the one before it.
WINDOWS = (
    ("Alarms", ("a",)),
    ("Set an alarm", ("d",)),
    ("Conversions", ("u", "c")),
    ("Number conversions", ("u", "n")),
    ("Battery monitor", ("u", "b")),
    ("Gamma correction", ("u", "g")),
    ("About Dorvane", ("Up", "Up", "Return")),
)

POLL_S = 0.01
MENU_TIMEOUT_S = 2.0
WINDOW_TIMEOUT_S = 15.0
CLICK_ATTEMPTS = 4


def window_pid(window, net_wm_pid):
    """The process owning ``window`` (_NET_WM_PID), or None. Read afresh each
    time: a new client may be given the window ids of one that has gone."""
    prop = window.get_full_property(net_wm_pid, X.AnyPropertyType)
    return int(prop.value[0]) if prop and len(prop.value) else None


def docked_icon(panel, pid, net_wm_pid):
    """The window of process ``pid`` larger than 1x1 inside the tray's
    ``panel``, as the e2e harness counts a docked icon, or None. By process,
    not by name: several builds of Dorvane may be docked at once."""
    pending = [panel]
    while pending:
        window = pending.pop()
        # Windows vanish between two requests: such a one is no icon.
        with contextlib.suppress(xerror.XError):
            if window is not panel and window_pid(window, net_wm_pid) == pid:
                geom = window.get_geometry()
                if geom.width > 1 and geom.height > 1:
                    return window
            pending.extend(window.query_tree().children)
    return None


class WindowRounds:
    """Drives one program (``pid``) whose icon sits in ``panel_wid``."""

    def __init__(self, display, panel_wid, pid):
        self.dpy = xdisplay.Display(display)
        self.root = self.dpy.screen().root
        self.panel = self.dpy.create_resource_object("window", panel_wid)
        self.pid = pid
        self.atoms = {name: self.dpy.intern_atom(name) for name in (
            "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING", "WM_PROTOCOLS", "WM_DELETE_WINDOW")}

    def close(self):
        self.dpy.close()

    # ---- looking -----------------------------------------------------------

    def _title_of(self, window):
        prop = window.get_full_property(self.atoms["_NET_WM_NAME"], self.atoms["UTF8_STRING"])
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
        return window.get_wm_name() or ""

    def _own_viewable_toplevels(self):
        """[(window, title, override_redirect)] of the program, mapped now."""
        found = []
        for window in self.root.query_tree().children:
            with contextlib.suppress(xerror.XError):
                attrs = window.get_attributes()
                if attrs.map_state != X.IsViewable or window_pid(window, self.atoms["_NET_WM_PID"]) != self.pid:
                    continue
                found.append((window, self._title_of(window), bool(attrs.override_redirect)))
        return found

    def _menus_open(self):
        return sum(1 for _, _, popup in self._own_viewable_toplevels() if popup)

    def _icon_centre(self):
        """Centre of the program's icon on the screen (the icon re-docks now
        and then, so it is looked up for every click)."""
        icon = docked_icon(self.panel, self.pid, self.atoms["_NET_WM_PID"])
        if icon is None:
            raise HarnessError(f"no docked icon of pid {self.pid}")
        geom = icon.get_geometry()
        pos = icon.translate_coords(self.root, 0, 0)
        return -pos.x + geom.width // 2, -pos.y + geom.height // 2

    # ---- doing ----------------------------------------------------------------

    def _click(self, x, y, button):
        xtest.fake_input(self.dpy, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.dpy, X.ButtonPress, button)
        xtest.fake_input(self.dpy, X.ButtonRelease, button)
        self.dpy.sync()

    def _key(self, name):
        code = self.dpy.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise HarnessError(f"no key code for {name!r}")
        xtest.fake_input(self.dpy, X.KeyPress, code)
        xtest.fake_input(self.dpy, X.KeyRelease, code)
        self.dpy.sync()

    def _open_menu(self):
        for _ in range(CLICK_ATTEMPTS):
            # A click can be lost while the icon re-docks: try again.
            x, y = self._icon_centre()
            self._click(x, y, 3)
            with contextlib.suppress(HarnessError):
                wait_for(self._menus_open, MENU_TIMEOUT_S, "the tray menu", interval=POLL_S)
                return
        raise HarnessError("the tray menu did not open")

    def open(self, title, keys):
        """Choose ``title`` from the tray menu; return its window once mapped."""
        self._open_menu()
        menus = 1
        for key in keys:
            self._key(key)
            if key == "u":
                # The submenu must be up before its item's key is sent.
                menus += 1
                wait_for(lambda n=menus: self._menus_open() >= n, MENU_TIMEOUT_S,
                         "the Utilities submenu", interval=POLL_S)

        def shown():
            for window, name, popup in self._own_viewable_toplevels():
                # Qt adds the application's name to the title it gives X.
                if not popup and (name == title or name.startswith(title + " \u2014 ")):
                    return window
            return None
        try:
            return wait_for(shown, WINDOW_TIMEOUT_S, f"{title!r}", interval=POLL_S)
        except HarnessError:
            seen = [name for _, name, popup in self._own_viewable_toplevels() if not popup]
            raise HarnessError(f"{title!r} did not open from the tray menu (open: {seen})") from None

    def close_window(self, window):
        """Ask ``window`` to close, as its close box does; wait until it is gone."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atoms["WM_PROTOCOLS"],
            data=(32, [self.atoms["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.dpy.sync()

        def gone():
            with contextlib.suppress(xerror.XError):
                return window.get_attributes().map_state != X.IsViewable
            return True
        wait_for(gone, WINDOW_TIMEOUT_S, f"window {window.id:#x} to close", interval=POLL_S)

    def one_round(self):
        for title, keys in WINDOWS:
            self.close_window(self.open(title, keys))
