# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server from outside: who owns a selection, the window tree,
screenshots (ImageMagick's ``import``) and input (xdotool)."""

import contextlib
import subprocess

from Xlib import X, display as xdisplay, error as xerror

from waiting import HarnessError


@contextlib.contextmanager
def _connection(display):
    try:
        dpy = xdisplay.Display(display)
    except Exception as e:  # noqa: BLE001 - reported with the display's name
        raise HarnessError(f"cannot open X display {display}: {e}") from None
    try:
        yield dpy
    finally:
        dpy.close()


def selection_owner(display, selection):
    """Window id owning ``selection`` on ``display`` (0 when none)."""
    with _connection(display) as dpy:
        owner = dpy.get_selection_owner(dpy.intern_atom(selection))
        return int(getattr(owner, "id", owner) or 0)


def screenshot(display, path):
    """Write the whole screen of ``display`` to ``path`` as a PNG."""
    r = subprocess.run(["import", "-display", display, "-window", "root", path],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise HarnessError(f"screenshot of {display} failed: {r.stderr.strip()}")
    return path


class XWindow:
    """One window of the tree: id, name, WM_CLASS, rectangle on screen."""

    def __init__(self, wid, name, wm_class, x, y, w, h, depth):
        self.wid, self.name, self.wm_class = wid, name, wm_class
        self.x, self.y, self.w, self.h, self.depth = x, y, w, h, depth
        self.children = []
        self.parent = None

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def __repr__(self):
        return (f"XWindow({self.wid:#x} {self.name!r} {self.wm_class!r} "
                f"{self.w}x{self.h}+{self.x}+{self.y})")


def _window_name(win):
    for prop in ("_NET_WM_NAME", "WM_NAME"):
        with contextlib.suppress(xerror.XError, AttributeError):
            value = win.get_full_text_property(win.display.intern_atom(prop))
            if value:
                return value
    return None


def _add_children(parent_node, win, inside_x, inside_y, depth):
    """Append ``win``'s children (recursively) under ``parent_node``;
    (inside_x, inside_y) is ``win``'s inner origin on screen. Windows that
    vanish while being read are left out."""
    try:
        children = win.query_tree().children
    except xerror.XError:
        return
    for child in children:
        try:
            geom = child.get_geometry()
            wm_class = tuple(child.get_wm_class() or ())
            name = _window_name(child)
        except xerror.XError:
            continue
        x, y = inside_x + geom.x, inside_y + geom.y
        node = XWindow(child.id, name, wm_class, x, y, geom.width, geom.height, depth)
        node.parent = parent_node
        parent_node.children.append(node)
        _add_children(node, child, x + geom.border_width, y + geom.border_width, depth + 1)


def window_tree(display, root="-root"):
    """Every window under the root (or under window id ``root``) as XWindow
    objects with absolute positions; returns the top node."""
    with _connection(display) as dpy:
        if root == "-root":
            top_win, origin = dpy.screen().root, (0, 0)
        else:
            top_win = dpy.create_resource_object("window", root)
            pos = top_win.translate_coords(dpy.screen().root, 0, 0)
            origin = (pos.x, pos.y)
        top = XWindow(top_win.id if root != "-root" else 0, "(root)", (), *origin, 0, 0, -1)
        _add_children(top, top_win, *origin, 0)
        return top


class X11Input:
    """Mouse, keyboard and screen of a Desktop (needs ``self.env`` and
    ``self.display``)."""

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                           text=True, timeout=10)
        if r.returncode != 0:
            raise HarnessError(f"xdotool {' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", str(button))

    def key(self, *keys):
        """Send key presses to the focused window, e.g. key('Escape')."""
        self.xdotool("key", "--clearmodifiers", *keys)

    def screenshot(self, path):
        """PNG of the whole screen; handy when a test fails."""
        return screenshot(self.display, path)
