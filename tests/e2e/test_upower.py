# SPDX-License-Identifier: GPL-3.0-or-later
"""The battery monitor over UPower end to end: python-dbusmock's upower
template on a system bus of the test's own stands in for the daemon (a
laptop at 64% discharging, with two hours of charge history that has a
silence in it), and the machine's power-supply folder is a fixture at 87%.

The graph opens at once after start-up, filled from UPower's history, with
the silent minutes as "not recorded". Then UPower goes away: the next
minute's reading comes from the power-supply folder instead.
"""
import os
import subprocess
import time

from harness import Desktop, assert_alive, run_test, wait_for
from test_battery import TITLE, choose_battery_monitor, launch_on, wait_past_the_minute, window_id

UPOWER = "org.freedesktop.UPower"
DAEMON = "/org/freedesktop/UPower"
DISPLAY_DEVICE = "/org/freedesktop/UPower/devices/DisplayDevice"
MOCK = "org.freedesktop.DBus.Mock"
DISCHARGING = 2
# Fifteen seconds before a minute ends: time to open the graph and take
# UPower away before the first reading.
START = "2024-03-05 08:59:45"
SECONDS_TO_MINUTE = 15.0


def system_bus(address):
    import dbus  # python3-dbus; imported here so that the module loads without it
    return dbus.bus.BusConnection(address)


def start_upower(d):
    """The upower template on the test's system bus; returns (process, bus)."""
    address = d.start_system_bus()
    mock = d._spawn(["/usr/bin/python3", "-m", "dbusmock", "--template", "upower"], "upower")
    bus = system_bus(address)
    wait_for(lambda: bus.name_has_owner(UPOWER), 10, "the mock UPower on the system bus")
    return mock, bus


def laptop_with_history(bus, start):
    """A laptop at 64%, discharging, with readings 120 to 111 minutes before
    start (80%, held), none for the next 50 minutes, then 60 minutes ago
    (70%) and 5 minutes ago (64%)."""
    import dbus
    daemon = bus.get_object(UPOWER, DAEMON)
    daemon.AddDischargingBattery("BAT0", "Laptop battery", 64.0, dbus.Int64(3600),
                                 dbus_interface=MOCK)
    daemon.SetupDisplayDevice(dbus.UInt32(2), dbus.UInt32(DISCHARGING), 64.0, 64.0, 100.0, 10.0,
                              dbus.Int64(3600), dbus.Int64(0), True, "battery-good",
                              dbus.UInt32(1), dbus_interface=MOCK)
    daemon.Set(UPOWER, "OnBattery", True, dbus_interface="org.freedesktop.DBus.Properties")
    points = [(int(start) - minutes * 60, charge, DISCHARGING)
              for minutes, charge in ((120, 80.0), (60, 70.0), (5, 64.0))]
    bus.get_object(UPOWER, DISPLAY_DEVICE).AddMethod(
        "org.freedesktop.UPower.Device", "GetHistory", "suu", "a(udu)", f"ret = {points!r}",
        dbus_interface=MOCK)


def point_at_entry(d, i):
    """The pointer over the graph's entry i (1 the newest): the info line
    names the entry nearest 239.3 - (x - 405) / 32.2, x in twips."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id(d, TITLE)],
                              env=d.env, capture_output=True, text=True, timeout=10).stdout
    pos = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    x_twips = 405 + (239.3 - i) * 32.2
    d.xdotool("mousemove", str(int(pos["X"]) + round(x_twips / 15)),
              str(int(pos["Y"]) + 2000 // 15))


def expect_info(d, win, text):
    wait_for(lambda: text in d.texts(win), 10, f"the info line {text!r}")


def test_upower_battery():
    start = time.mktime(time.strptime(START, "%Y-%m-%d %H:%M:%S"))
    with Desktop() as d:
        mock, bus = start_upower(d)
        laptop_with_history(bus, start)
        app, launched = launch_on(d, "laptop", start=START)

        # No minute has passed, and the graph has four hours to show.
        choose_battery_monitor(d, app.pid)
        win = d.find_window(TITLE, timeout=10, pid=app.pid)
        # UPower goes before the first reading; what it told stays.
        d._kill(mock)
        wait_for(lambda: not bus.name_has_owner(UPOWER), 10, "UPower gone")
        assert time.monotonic() - launched < SECONDS_TO_MINUTE - 1, "too slow to beat the minute"
        point_at_entry(d, 1)
        expect_info(d, win, "This is the current reading. "
                    "Battery charge is at 64%, running off battery power.")
        point_at_entry(d, 81)
        expect_info(d, win, "This was 80 minutes ago. Battery status not recorded at this time.")
        point_at_entry(d, 121)
        expect_info(d, win, "This was 120 minutes ago. "
                    "Battery charge is at 80%, running off battery power.")

        # The power-supply folder answers at the next minute.
        wait_past_the_minute(launched, SECONDS_TO_MINUTE)
        d.press(win, "&Refresh")
        point_at_entry(d, 1)
        expect_info(d, win, "This is the current reading. "
                    "Battery charge is at 87%, running off battery power.")
        point_at_entry(d, 2)
        expect_info(d, win, "This was 1 minute ago. "
                    "Battery charge is at 64%, running off battery power.")
        assert_alive(app)
        d.terminate(app)


if __name__ == "__main__":
    run_test(test_upower_battery)
