# SPDX-License-Identifier: GPL-3.0-or-later
"""A StatusNotifierItem watcher that leaves right after Qt chose to show the
icon over D-Bus, and comes back once the icon was added without it (the
program gives a missing host ten seconds). Qt keeps the path it chose, so
the program must too: the item that registers with the new watcher exports
the tray menu, and the program registers it again as with any new host.

The watcher is one of our own (this file, run with "watcher"), so the test
can tell when Qt has looked at it; trayer keeps an XEmbed host on the
screen meanwhile."""
import os
import subprocess
import sys

import sni
from harness import Desktop, assert_alive, run_test, wait_for

AWAY_SECONDS = 14  # longer than the program waits for a host at start


def read_log(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def registrations(path):
    return [line.split()[1:] for line in read_log(path) if line.startswith("register ")]


def test_a_watcher_back_after_the_first_add_gets_the_item_and_its_menu():
    with Desktop() as d:
        log = os.path.join(d.root, "watcher.log")
        watcher = d._spawn([sys.executable, os.path.abspath(__file__), "watcher", log],
                           "watcher")
        wait_for(lambda: sni.watcher_present(d.bus), 15, "our watcher on the bus")
        app = d.launch()
        wait_for(lambda: "left" in read_log(log), 30, "Qt's look at the watcher")
        wait_for(lambda: "back" in read_log(log), AWAY_SECONDS + 15, "the watcher back")
        # Qt tells the new watcher of its item; the program adds the icon
        # again as for any new host, which registers it once more.
        wait_for(lambda: len(registrations(log)) >= 2, 20,
                 f"two registrations with the new watcher (log: {read_log(log)})")
        sender, service = registrations(log)[-1]
        path = service if service.startswith("/") else "/StatusNotifierItem"
        item = sni.SniItem(d.bus, sender if service.startswith("/") else service, path)
        menu = str(item.prop("Menu"))
        assert menu != "/NO_DBUSMENU", "the item was registered without the tray menu"
        assert_alive(app, "the program")
        assert watcher.poll() is None, "the watcher died"


def watcher_main(log_path):
    """The watcher: answers Qt's questions, leaves the bus as soon as Qt has
    asked whether a host is registered, and comes back AWAY_SECONDS later."""
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = open(log_path, "a", buffering=1, encoding="utf-8")
    props = {"IsStatusNotifierHostRegistered": True, "ProtocolVersion": dbus.Int32(0),
             "RegisteredStatusNotifierItems": dbus.Array([], signature="s")}
    state = {"left": False}

    def come_back():
        bus.request_name(sni.WATCHER)
        log.write("back\n")
        return False

    def leave():
        bus.release_name(sni.WATCHER)
        log.write("left\n")
        GLib.timeout_add_seconds(AWAY_SECONDS, come_back)
        return False

    class Watcher(dbus.service.Object):
        @dbus.service.method(sni.WATCHER, in_signature="s", sender_keyword="sender")
        def RegisterStatusNotifierItem(self, service, sender=None):  # noqa: N802 - D-Bus name
            log.write(f"register {sender} {service}\n")

        @dbus.service.method(sni.WATCHER, in_signature="s")
        def RegisterStatusNotifierHost(self, service):  # noqa: N802
            pass

        @dbus.service.method(sni.PROPS, in_signature="ss", out_signature="v")
        def Get(self, interface, name):  # noqa: N802
            if name == "IsStatusNotifierHostRegistered" and not state["left"]:
                state["left"] = True
                GLib.idle_add(leave)  # once the answer is on its way
            return props[name]

        @dbus.service.method(sni.PROPS, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interface):  # noqa: N802
            return props

        @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
        def Introspect(self):  # noqa: N802
            return f"""<node><interface name="{sni.WATCHER}">
<method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
<method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<property name="ProtocolVersion" type="i" access="read"/>
<property name="RegisteredStatusNotifierItems" type="as" access="read"/>
</interface></node>"""

    Watcher(bus, sni.WATCHER_PATH)
    bus.request_name(sni.WATCHER)
    GLib.MainLoop().run()


if __name__ == "__main__":
    if sys.argv[1:2] == ["watcher"]:
        watcher_main(sys.argv[2])
    else:
        run_test(test_a_watcher_back_after_the_first_add_gets_the_item_and_its_menu)
