# SPDX-License-Identifier: GPL-3.0-or-later
"""The tray shell in a real session: the splash shows and closes itself, the
icon's menu has its items, a click while one of our boxes is open opens
nothing, Help and the About link reach the desktop's opener, the icon comes
back after the tray host restarts, and Exit asks and then ends the program.

Run on either tray path: ``xembed`` (trayer docks the icon) or ``sni``
(xfce4-panel's notification area shows it as a StatusNotifierItem and draws
the menu the program exports)."""
import os
import re
import stat
import sys
import time

from harness import (TRAY_PATHS, Desktop, HarnessError, _extents, _is_showing, assert_alive,
                     run_test, wait_exit, wait_for, window_tree)

SPLASH_SIZE = (225, 178)
TRAY_MENU = ["Alarms...", "Add an alarm...", "Remind me in", "Utilities",
             "Wake for important alarms", "Help", "About Dorvane", "Exit Dorvane"]
NO_ALARMS = "There are no alarms currently set..."
QUIT = "Are you sure you wish to quit Dorvane?"
COUNT_TOOLTIP = "0 alarms. LEFT button for alarm list, or RIGHT for menu..."


def fake_opener(d):
    """An xdg-open that writes down what it was asked; returns (folder for
    PATH, its log)."""
    folder = os.path.join(d.root, "fakebin")
    os.mkdir(folder)
    opened_log = os.path.join(d.root, "opened.txt")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened_log}"\n')
    os.chmod(script, stat.S_IRWXU)
    return folder, opened_log


def logged(log):
    try:
        with open(log) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


def splash_windows(d):
    return [w for w in window_tree(d.display).walk()
            if "dorvane" in (c.lower() for c in w.wm_class) and (w.w, w.h) == SPLASH_SIZE]


def check_splash(d):
    """The splash appears at once with the version line, then closes itself."""
    wait_for(lambda: splash_windows(d), 10, "the splash window")
    shown = time.monotonic()

    def version_text():
        for _, _, win in d.windows():
            texts = d.texts(win)
            if "Dorvane" in texts:
                return texts
        return None
    texts = wait_for(version_text, 5, "the splash's texts")
    assert "Version 0.14 (2009/07/26)" in texts, f"splash texts: {texts}"
    wait_for(lambda: not splash_windows(d), 10, "the splash to close by itself")
    assert time.monotonic() - shown >= 1.0, "the splash closed before its seven ticks"


def box_saying(d, pid, text, timeout=10):
    def find():
        for _, _, win in d.windows(pid):
            if any(text in t for t in d.texts(win)):
                return win
        return None
    return wait_for(find, timeout, f"a box saying {text!r}")


def no_box_saying(d, pid, text):
    return not any(_is_showing(win) and any(text in t for t in d.texts(win))
                   for _, _, win in d.windows(pid))


def no_popup_menu(d, pid):
    try:
        d.popup_menu(timeout=0.5, pid=pid)
    except HarnessError:
        return True
    return False


def click_icon(d, button):
    """Click the docked icon. The pointer is moved off it first: xdotool's
    synchronous move waits forever when the pointer is already there."""
    d.xdotool("mousemove", "0", "500")
    d.click_tray(button)


class MouseOnIcon:
    """XEmbed: trayer docks the icon; the mouse clicks it and our own menu
    pops up, read and clicked through AT-SPI."""

    def __init__(self, d, app):
        self.d, self.app = d, app

    def click(self, button):
        click_icon(self.d, button)

    def open_menu(self):
        click_icon(self.d, 3)
        return self.d.menu_items(pid=self.app.pid)

    def close_menu(self):
        self.d.key("Escape")
        self.d.wait_menu_closed()
        # A right click within a moment of closing a menu with Escape is
        # lost under Xvfb; a person never clicks that fast.
        time.sleep(1.0)

    def choose(self, text):
        click_icon(self.d, 3)
        self.d.click_menu(text, pid=self.app.pid)

    def right_click_under_box(self):
        click_icon(self.d, 3)


class HostCalls:
    """StatusNotifierItem: xfce4-panel holds and draws the item; the clicks
    are the calls a host makes on it (Activate, the exported menu's events,
    ContextMenu). Under Xvfb, with no window manager, the panel passes no
    click on once it has shown a popup, so after check_host_clicks the
    test makes the host's calls itself."""

    def __init__(self, d, app):
        self.d, self.app = d, app

    def item(self):
        icons = self.d.tray_icons()
        assert len(icons) == 1, f"registered items: {icons}"
        return icons[0].item

    def click(self, button):
        assert button == 1, "a host sends a right click as the menu or ContextMenu"
        self.item().activate()

    def open_menu(self):
        return self.item().menu()

    def close_menu(self):
        pass

    def choose(self, text):
        self.item().click_menu(text)

    def right_click_under_box(self):
        """A host drawing our exported menu finds it empty while a box is
        open, and shows its own instead; a host that leaves the menu to the
        program sends ContextMenu, which must only beep."""
        item = self.item()
        entries = item.menu()
        assert entries == [], f"the exported menu offers {entries} over the box"
        item.context_menu()


def check_host_clicks(d, app):
    """The real host: a left click on the drawn icon reaches the program,
    and a right click shows the menu it exports (drawn by the panel); a host
    sending ContextMenu instead gets the program's own popup."""
    check_left_click_offers_first_alarm(d, MouseOnIcon(d, app), app.pid)
    click_icon(d, 3)
    items = d.menu_items()
    assert [name for name, _ in items] == TRAY_MENU, f"menu drawn by the host: {items}"
    d.key("Escape")
    d.wait_menu_closed()
    # A host that leaves the menu to the program sends ContextMenu: ours pops up.
    d.tray_icons()[0].item.context_menu()
    items = d.menu_items(pid=app.pid)
    assert [name for name, _ in items] == TRAY_MENU, f"menu on ContextMenu: {items}"
    d.key("Escape")
    d.wait_menu_closed()


def check_picture_and_tooltip(d):
    """The item shows the no-alarms picture and its tooltip."""
    item = d.tray_icons()[0].item
    wait_for(lambda: item.tooltip() == COUNT_TOOLTIP, 5,
             f"the tooltip {COUNT_TOOLTIP!r} (it is {item.tooltip()!r})")
    shown = item.state_picture(d.share_dir)
    assert shown == "alarm.ico", f"the icon shows {shown}"


def check_menu(d, tray):
    items = tray.open_menu()
    assert [name for name, _ in items] == TRAY_MENU, f"tray menu: {items}"
    enabled = dict(items)
    for name in ("Alarms...", "Utilities", "Help", "About Dorvane", "Exit Dorvane"):
        assert enabled[name], f"{name} is greyed: {items}"
    tray.close_menu()


def check_left_click_offers_first_alarm(d, tray, pid):
    tray.click(1)
    box = box_saying(d, pid, NO_ALARMS)
    d.press(box, "No")
    d.wait_gone(box.name, pid=pid)


def check_click_under_a_box_only_beeps(d, tray, app):
    tray.choose("Exit Dorvane")
    question = box_saying(d, app.pid, QUIT)
    assert d.buttons(question) == ["Yes", "No"], d.buttons(question)
    tray.click(1)
    tray.right_click_under_box()
    heard = d.wait_sounds(2, timeout=5)
    assert heard == ["bell", "bell"], f"sounds played: {heard}"
    time.sleep(1.0)
    assert no_box_saying(d, app.pid, NO_ALARMS), "a left click opened the alarms offer"
    assert no_popup_menu(d, app.pid), "a right click opened the menu over the question"
    d.press(question, "No")
    time.sleep(0.5)
    assert_alive(app, "the program after declining to quit")
    # With the box gone the icon answers again.
    check_left_click_offers_first_alarm(d, tray, app.pid)
    check_menu(d, tray)


def check_help_and_about_link(d, tray, app, log):
    tray.choose("Help")
    wait_for(lambda: any(u.endswith("/share/dorvane/help/index.html") for u in logged(log)),
             10, "Help to hand the help page to the desktop's opener")

    tray.choose("About Dorvane")
    about = d.find_window("About Dorvane", pid=app.pid)
    texts = d.texts(about)
    assert "Version 0.14r0" in texts and "2009/07/26" in texts, f"About texts: {texts}"
    link = d.find_widget(about, "https://dorvane.example.org/support", ("label",))
    x, y, w, h = _extents(link)
    d.xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
    d.xdotool("click", "--repeat", "2", "--delay", "80", "1")
    wait_for(lambda: "https://dorvane.example.org/support" in logged(log), 10,
             "the About link to reach the desktop's opener")
    d.press(about, "OK")
    d.wait_gone("About Dorvane", pid=app.pid)


def check_sni_host_restart(d, tray, app):
    """A new host holds none of the old one's items: the program sees the
    new watcher on the bus and registers its icon again."""
    d.stop_tray()
    d.wait_tray_icon_gone()
    d.start_tray()
    d.wait_tray_icon(timeout=10)
    d.wait_icon_settled()
    assert_alive(app, "the program after the tray host restarted")
    check_menu(d, tray)


def check_tray_host_restart(d, tray, app):
    if d.sni_path:
        check_sni_host_restart(d, tray, app)
        return
    before = d.tray_icons()
    assert len(before) == 1, f"docked icons: {before}"
    d.stop_tray()
    time.sleep(1.0)
    # Qt docks its icon in the new host by itself at once. The program's own
    # answer to the host's announcement takes the icon out a second later
    # and puts it in anew (a new window) a second after that, leaving each of
    # those states on screen for a second.
    d.start_tray()
    seen = []  # docked icon window, or None, every few hundredths of a second
    end = time.monotonic() + 3.5
    while time.monotonic() < end:
        icons = d.tray_icons()
        seen.append(icons[0].wid if icons else None)
        time.sleep(0.03)
    states = [w for i, w in enumerate(seen) if i == 0 or w != seen[i - 1]]
    assert len(states) >= 3 and states[-3] is not None and states[-2] is None \
        and states[-1] not in (None, states[-3]), \
        f"expected Qt's re-docked icon, then none, then a new one; saw {states}"
    d.wait_icon_settled()
    assert_alive(app, "the program after the tray host restarted")
    check_menu(d, tray)


def check_exit(d, tray, app):
    """Exit asks first. The sound server is gone by then: the beep of a click
    under the question falls back to the X bell and holds nothing up."""
    d.stop_sound_server()
    tray.choose("Exit Dorvane")
    question = box_saying(d, app.pid, QUIT)
    tray.click(1)
    time.sleep(0.5)
    assert d.sounds() == ["bell", "bell"], f"a sound with no server to play it: {d.sounds()}"
    d.press(question, "Yes")
    code = wait_exit(app, timeout=15)
    assert code == 0, f"exit code {code}:\n{d.output(app)}"
    d.wait_tray_icon_gone()


def test_tray_shell(path):
    with Desktop(tray=TRAY_PATHS[path], sound=True) as d:
        fakebin, opened = fake_opener(d)
        app = d.launch(env={"PATH": fakebin + os.pathsep + d.env["PATH"]})
        check_splash(d)
        d.wait_tray_icon(timeout=30)
        d.wait_icon_settled()
        if d.sni_path:
            tray = HostCalls(d, app)
            check_picture_and_tooltip(d)
            check_host_clicks(d, app)
        else:
            tray = MouseOnIcon(d, app)
        check_menu(d, tray)
        check_left_click_offers_first_alarm(d, tray, app.pid)
        check_click_under_a_box_only_beeps(d, tray, app)
        check_help_and_about_link(d, tray, app, opened)
        check_tray_host_restart(d, tray, app)
        check_exit(d, tray, app)


if __name__ == "__main__":
    run_test(lambda: test_tray_shell(sys.argv[1] if len(sys.argv) > 1 else "xembed"))
