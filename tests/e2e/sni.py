# SPDX-License-Identifier: GPL-3.0-or-later
"""The StatusNotifierItem side of a tray, read over D-Bus with python3-dbus:
which items a watcher holds, and each item's properties, pictures, menu and
clicks, as a host sees them. Used beside a real host (xfce4-panel) for what
a test cannot read off its screen, and as the host of its own where the real
one never sends a call (ContextMenu)."""

import os

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_IFACE = "org.kde.StatusNotifierItem"
MENU_IFACE = "com.canonical.dbusmenu"
PROPS = "org.freedesktop.DBus.Properties"


def session_bus(address):
    """A private blocking connection to the bus at ``address`` (no main loop:
    the test only calls out)."""
    return dbus.bus.BusConnection(address)


def owner_pid(bus, name):
    """Process id of the connection owning ``name`` on ``bus``."""
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    return int(daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus"))


def watcher_present(bus):
    return bool(bus.name_has_owner(WATCHER))


def registered_items(bus):
    """The watcher's items as [(bus name, object path)]; [] without a watcher."""
    if not watcher_present(bus):
        return []
    watcher = bus.get_object(WATCHER, WATCHER_PATH)
    names = watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPS)
    items = []
    for entry in names:
        entry = str(entry)
        service, slash, path = entry.partition("/")
        items.append((service, "/" + path if slash else "/StatusNotifierItem"))
    return items


STATE_PICTURES = ["alarm.ico", "alarm_active.ico", "alarm_suspend.ico", "alarm_pending.ico",
                  "alarm_waiting.ico"]


def ico_pixels(path):
    """{(width, height): ARGB32 big-endian bytes} of each picture in an
    .ico file, as an SNI IconPixmap carries them."""
    from PyQt6.QtGui import QImage  # noqa: PLC0415 - only picture checks need Qt
    with open(path, "rb") as f:
        data = f.read()
    count = int.from_bytes(data[4:6], "little")
    pictures = {}
    for i in range(count):
        entry = data[6 + 16 * i:22 + 16 * i]
        size = int.from_bytes(entry[8:12], "little")
        offset = int.from_bytes(entry[12:16], "little")
        image = QImage.fromData(data[offset:offset + size])
        image = image.convertToFormat(QImage.Format.Format_ARGB32)
        argb = bytearray()
        for y in range(image.height()):
            for x in range(image.width()):
                argb += image.pixel(x, y).to_bytes(4, "big")
        pictures[(image.width(), image.height())] = bytes(argb)
    return pictures


class SniItem:
    """One registered item, seen as a host sees it."""

    def __init__(self, bus, service, path):
        self.bus, self.service, self.path = bus, service, path
        self.obj = bus.get_object(service, path, introspect=False)

    def __repr__(self):
        return f"SniItem({self.service}{self.path})"

    def prop(self, name):
        return self.obj.Get(ITEM_IFACE, name, dbus_interface=PROPS)

    def tooltip(self):
        """The tooltip's title (where Qt puts the text)."""
        _icon_name, _pixmaps, title, _body = self.prop("ToolTip")
        return str(title)

    def pixmaps(self):
        """IconPixmap as [(width, height, ARGB bytes)], largest first."""
        found = [(int(w), int(h), bytes(data)) for w, h, data in self.prop("IconPixmap")]
        return sorted(found, key=lambda p: -p[0] * p[1])

    def state_picture(self, folder):
        """Which of the five state pictures in ``folder`` the item shows.
        Qt premultiplies the pixels on the way, which moves the colour of
        half-transparent ones a little: the nearest picture with the same
        transparency is the one shown (None when none has it)."""
        width, height, shown = self.pixmaps()[0]
        best, best_distance = None, None
        for name in STATE_PICTURES:
            picture = ico_pixels(os.path.join(folder, name)).get((width, height))
            if picture is None or picture[0::4] != shown[0::4]:
                continue
            distance = sum(abs(a - b) for a, b in zip(shown, picture))
            if best_distance is None or distance < best_distance:
                best, best_distance = name, distance
        return best

    # Clicks are sent without waiting for the reply, as hosts send them:
    # the program answers only once what the click opened (a modal box) is
    # closed.
    def activate(self, x=0, y=0):
        self.obj.Activate(dbus.Int32(x), dbus.Int32(y), dbus_interface=ITEM_IFACE,
                          ignore_reply=True)
        self.bus.flush()

    def context_menu(self, x=0, y=0):
        self.obj.ContextMenu(dbus.Int32(x), dbus.Int32(y), dbus_interface=ITEM_IFACE,
                             ignore_reply=True)
        self.bus.flush()

    def menu_path(self):
        return str(self.prop("Menu"))

    def _menu_object(self):
        path = self.menu_path()
        if not path or path == "/NO_DBUSMENU":
            return None
        return self.bus.get_object(self.service, path, introspect=False)

    def menu_entries(self):
        """The exported menu's top level as [(id, label, enabled)] of its
        visible entries, separators left out; [] when nothing is exported.
        Asked the way a host opens the menu: AboutToShow, then the layout."""
        menu = self._menu_object()
        if menu is None:
            return []
        menu.AboutToShow(dbus.Int32(0), dbus_interface=MENU_IFACE)
        _revision, (_id, _props, children) = menu.GetLayout(
            dbus.Int32(0), dbus.Int32(1), dbus.Array([], signature="s"),
            dbus_interface=MENU_IFACE)
        entries = []
        for child_id, props, _sub in children:
            if not bool(props.get("visible", True)) or props.get("type") == "separator":
                continue
            label = str(props.get("label", "")).replace("_", "")
            entries.append((int(child_id), label, bool(props.get("enabled", True))))
        return entries

    def menu(self):
        """[(label, enabled)] of the exported menu's top level."""
        return [(label, enabled) for _id, label, enabled in self.menu_entries()]

    def click_menu(self, label):
        """Click the top-level entry ``label`` as a host does: an event."""
        for entry_id, text, _enabled in self.menu_entries():
            if text == label:
                self._menu_object().Event(
                    dbus.Int32(entry_id), "clicked", dbus.Int32(0, variant_level=1),
                    dbus.UInt32(0), dbus_interface=MENU_IFACE, ignore_reply=True)
                self.bus.flush()
                return
        raise AssertionError(f"no entry {label!r} in the exported menu {self.menu()}")
