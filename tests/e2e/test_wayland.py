# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland session (headless Weston) with a StatusNotifierItem host: the
program runs as a native Wayland client, its icon registers with the host,
the tray menu it exports opens the About window, and an alarm's reminder
comes up under a fake clock."""
import time

from harness import Desktop, assert_alive, run_test, wait_for
from test_reminder import MESSAGE, START, TITLE, alarm_settings
from test_shell import TRAY_MENU, HostCalls


def maps(pid):
    with open(f"/proc/{pid}/maps") as f:
        return f.read()


def test_wayland():
    with Desktop(tray="xfce") as d:
        wayland = d.start_wayland()
        d.write_settings(alarm_settings("2024/03/05-09:00", MESSAGE))
        app = d.launch(faketime=START, env=wayland)
        d.wait_tray_icon(timeout=30)
        assert "libQt6WaylandClient" in maps(app.pid), "the program is not a Wayland client"
        assert_alive(app)

        tray = HostCalls(d, app)
        items = tray.open_menu()
        assert [name for name, _ in items] == TRAY_MENU, f"tray menu: {items}"
        tray.choose("About Dorvane")
        about = d.find_window("About Dorvane", pid=app.pid)
        d.press(about, "OK")
        d.wait_gone("About Dorvane", pid=app.pid)

        win = d.find_window(TITLE, timeout=30, pid=app.pid)
        texts = d.texts(win)
        assert MESSAGE in texts, f"reminder texts: {texts}"
        d.press(win, "Accept")
        d.wait_gone(TITLE, timeout=10, pid=app.pid)
        wait_for(lambda: d.read_settings().get("Settings", {}).get("Alarm count") == "0", 15,
                 "the accepted one-off alarm deleted")
        time.sleep(0.5)
        assert_alive(app)
        d.terminate(app)


if __name__ == "__main__":
    run_test(test_wayland)
