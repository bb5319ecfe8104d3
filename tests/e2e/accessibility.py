# SPDX-License-Identifier: GPL-3.0-or-later
"""AT-SPI: the program's windows, texts, buttons and menus as a screen
reader sees them, and the accessibility bus they travel on."""

import contextlib
import os
import re
import signal
import subprocess

from waiting import DEFAULT_TIMEOUT, HarnessError, wait_for


def _atspi():
    # Imported late: libatspi reads DISPLAY and the session bus on first use.
    import pyatspi  # noqa: PLC0415
    return pyatspi


def strip_amp(text):
    """'E&xit' -> 'Exit', '&&' -> '&' (Qt's access-key markers)."""
    return re.sub(r"&(.)", r"\1", text or "")


def _role(acc):
    try:
        return acc.getRoleName()
    except Exception:  # noqa: BLE001 - object went away
        return ""


def _children(acc):
    try:
        n = acc.childCount
    except Exception:  # noqa: BLE001
        return []
    out = []
    for i in range(n):
        try:
            c = acc.getChildAtIndex(i)
        except Exception:  # noqa: BLE001
            c = None
        if c is not None:
            out.append(c)
    return out


def walk(acc, max_depth=40):
    """Every accessible under ``acc`` (``acc`` included), depth first."""
    stack = [(acc, 0)]
    while stack:
        node, depth = stack.pop()
        yield node
        if depth < max_depth:
            stack.extend((c, depth + 1) for c in reversed(_children(node)))


def _name(acc):
    try:
        return acc.name or ""
    except Exception:  # noqa: BLE001
        return ""


def _text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:  # noqa: BLE001 - no Text interface
        return ""


TEXT_ROLES = {"label", "static", "text", "paragraph", "heading", "caption"}
# Qt shows a submenu's entry as a menu item, GTK (a tray host drawing an
# exported menu) as a menu, and a check item as a check menu item.
MENU_ENTRY_ROLES = {"menu item", "menu", "check menu item"}
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser",
                "color chooser", "popup menu", "menu"}


def _do_action(acc, names=("press", "click", "activate", "toggle", "trigger")):
    action = acc.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        for i, got in enumerate(available):
            if got.lower() == wanted:
                action.doAction(i)
                return got
    if action.nActions:
        action.doAction(0)
        return available[0]
    raise HarnessError(f"{_role(acc)} {_name(acc)!r} has no action")



def _has_state(acc, state_name):
    pyatspi = _atspi()
    try:
        return acc.getState().contains(getattr(pyatspi, state_name))
    except Exception:  # noqa: BLE001
        return False


def _is_showing(acc):
    return _has_state(acc, "STATE_SHOWING") or _has_state(acc, "STATE_VISIBLE")


def _popup_open(menu):
    # GTK keeps a closed submenu "visible"; only "showing" means on screen.
    # A submenu inside an open menu is part of that menu, not a popup.
    if not _has_state(menu, "STATE_SHOWING"):
        return False
    try:
        return _role(menu.parent) not in ("menu", "popup menu")
    except Exception:  # noqa: BLE001
        return False


def _extents(acc):
    pyatspi = _atspi()
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:  # noqa: BLE001
        return None


class Accessibility:
    """The AT-SPI half of a Desktop (needs ``self.env``, ``self._spawn``,
    ``self._check_alive`` and ``self.click_at``)."""

    def _start_atspi(self):
        self.atspi = self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                  "--a11y=1"], "at-spi-bus-launcher",
                                 # SIGTERM lets it take its own bus daemon down too.
                                 death_signal=signal.SIGTERM)

        def a11y_address():
            self._check_alive(self.atspi, "at-spi-bus-launcher")
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=5)
            m = re.search(r'string "(.+)"', out.stdout)
            return m.group(1) if m else None

        self.a11y_address = wait_for(a11y_address, 15, "the accessibility bus")
        # This process talks AT-SPI too: point libatspi at our buses before
        # pyatspi is first imported.
        self._old_environ = dict(os.environ)
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("NO_AT_BRIDGE", None)

    def _listen_atspi(self):
        # Qt leaves popup menus out of an application's children, so an open
        # menu is only seen through its "showing" event. Registering early
        # also tells each program's bridge, at its start, to send events.
        pyatspi = _atspi()
        from gi.repository import GLib  # noqa: PLC0415 - pyatspi brings gi
        self._glib_context = GLib.MainContext.default()
        self._popups = []

        def on_showing(event):
            try:
                if event.detail1 and _role(event.source) in ("popup menu", "menu"):
                    self._popups.append(event.source)
            except Exception:  # noqa: BLE001 - a vanished source is no popup
                pass

        self._on_showing = on_showing
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    def pump_events(self):
        """Deliver pending AT-SPI events (polling loops call this)."""
        ctx = getattr(self, "_glib_context", None)
        while ctx is not None and ctx.iteration(False):
            pass


    def atspi_apps(self, pid=None):
        """Accessible applications named like the program (optionally by pid)."""
        pyatspi = _atspi()
        self.pump_events()
        desktop = pyatspi.Registry.getDesktop(0)
        found = []
        for app in _children(desktop):
            with contextlib.suppress(Exception):
                app.clearCache()
            if pid is not None:
                try:
                    if app.get_process_id() != pid:
                        continue
                except Exception:  # noqa: BLE001
                    continue
            elif _name(app).lower() != self.app_name.lower():
                continue
            found.append(app)
        return found

    def windows(self, pid=None):
        """The program's top-level accessibles: [(role, title, accessible)]."""
        out = []
        for app in self.atspi_apps(pid):
            for win in _children(app):
                out.append((_role(win), _name(win), win))
        return out

    def find_window(self, title, timeout=DEFAULT_TIMEOUT, pid=None, role=None):
        """Wait for a top-level window whose title equals ``title`` (or matches
        a compiled regex); returns its accessible."""
        def match():
            for r, name, win in self.windows(pid):
                if role and r != role:
                    continue
                ok = title.search(name) if hasattr(title, "search") else name == title
                if ok and _is_showing(win):
                    return win
            return None

        try:
            return wait_for(match, timeout, f"window {title!r}")
        except HarnessError as e:
            seen = [(r, n) for r, n, _ in self.windows(pid)]
            raise HarnessError(f"{e}; windows seen: {seen}") from None

    def wait_gone(self, title, timeout=DEFAULT_TIMEOUT, pid=None):
        """Wait until no showing top-level window has ``title``."""
        def gone():
            for _, name, win in self.windows(pid):
                ok = title.search(name) if hasattr(title, "search") else name == title
                if ok and _is_showing(win):
                    return False
            return True
        wait_for(gone, timeout, f"window {title!r} to close")

    def texts(self, window):
        """All label/static texts under ``window`` in reading order."""
        out = []
        for acc in walk(window):
            if _role(acc) in TEXT_ROLES:
                text = _name(acc) or _text_of(acc)
                if text:
                    out.append(text)
        return out

    def buttons(self, window):
        """Names of the push buttons under ``window`` (access keys stripped)."""
        return [strip_amp(_name(a)) for a in walk(window)
                if _role(a) in ("push button", "toggle button")]

    def find_widget(self, window, name, roles=None, timeout=DEFAULT_TIMEOUT):
        """First accessible under ``window`` named ``name`` (ampersands ignored)."""
        wanted = strip_amp(name)

        def find():
            for acc in walk(window):
                if roles and _role(acc) not in roles:
                    continue
                if strip_amp(_name(acc)) == wanted:
                    return acc
            return None
        try:
            return wait_for(find, timeout, f"{'/'.join(roles or ['widget'])} {name!r}")
        except HarnessError as e:
            seen = [(_role(a), _name(a)) for a in walk(window)]
            raise HarnessError(f"{e}; under {_name(window)!r}: {seen}") from None

    def press(self, window, button_label, timeout=DEFAULT_TIMEOUT):
        """Press the push button named ``button_label`` ('&OK' and 'OK' both match)."""
        btn = self.find_widget(window, button_label, ("push button", "toggle button"), timeout)
        _do_action(btn)

    def popup_menu(self, timeout=DEFAULT_TIMEOUT, pid=None):
        """The program's open popup menu accessible."""
        def find():
            self.pump_events()
            # Newest first; forget menus that have closed since.
            self._popups = [m for m in self._popups if _popup_open(m)]
            for menu in reversed(self._popups):
                if pid is not None:
                    try:
                        if menu.get_application().get_process_id() != pid:
                            continue
                    except Exception:  # noqa: BLE001
                        continue
                if any(_role(c) == "menu item" for c in _children(menu)):
                    return menu
            return None
        return wait_for(find, timeout, "an open popup menu")

    def wait_menu_closed(self, timeout=DEFAULT_TIMEOUT):
        """Wait until no popup menu is showing."""
        def closed():
            self.pump_events()
            self._popups = [m for m in self._popups if _popup_open(m)]
            return not self._popups
        wait_for(closed, timeout, "the popup menu to close")

    def menu_items(self, timeout=DEFAULT_TIMEOUT, pid=None):
        """[(text, enabled)] of the open popup menu, separators left out,
        access-key ampersands stripped."""
        menu = self.popup_menu(timeout, pid)
        items = []
        for c in _children(menu):
            if _role(c) not in MENU_ENTRY_ROLES:
                continue
            name = _name(c)
            if not name:
                continue
            items.append((strip_amp(name), _has_state(c, "STATE_ENABLED")))
        return items

    def click_menu(self, text, timeout=DEFAULT_TIMEOUT, pid=None):
        """Click the item ``text`` of the open popup menu with the mouse."""
        wanted = strip_amp(text)
        menu = self.popup_menu(timeout, pid)
        for c in _children(menu):
            if _role(c) in MENU_ENTRY_ROLES and strip_amp(_name(c)) == wanted:
                ext = _extents(c)
                if ext and ext[2] > 0 and ext[3] > 0:
                    self.click_at(ext[0] + ext[2] // 2, ext[1] + ext[3] // 2)
                else:
                    _do_action(c)
                return
        names = [strip_amp(_name(c)) for c in _children(menu)]
        raise HarnessError(f"no menu item {text!r}; the menu has {names}")

