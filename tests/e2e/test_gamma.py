# SPDX-License-Identifier: GPL-3.0-or-later
"""Gamma correction on a real X server at depth 24: Capture writes the
display's ramp into a profile; Set with the force box puts another profile
on the CRTC; a restart and a display-mode change apply it again; a crash
guard left in the settings greys the menu item and keeps away from the ramp."""
import glob
import os
import time

from gammaramp import (as_applied, get_ramp, image_slots, profile_bytes, profile_records,
                       set_ramp, set_screen_size, test_ramp)
from harness import Desktop, HarnessError, _do_action, _name, _role, run_test, wait_for, walk

WARM = test_ramp(1)
START = test_ramp(2)


def right_click_icon(d):
    d.xdotool("mousemove", "0", "500")
    d.click_tray(3)


def open_tray_menu(d, pid, tries=3):
    """Right-clicks the icon until its menu is up. On a loaded X server a click
    that lands while the icon's window is still being docked is lost."""
    for attempt in range(tries):
        right_click_icon(d)
        try:
            return d.popup_menu(timeout=5, pid=pid)
        except HarnessError:
            if attempt == tries - 1:
                raise
    return None


def gamma_menu_item(d, pid):
    """Opens the tray menu's Utilities submenu; returns its gamma item's enabled state."""
    open_tray_menu(d, pid)
    d.click_menu("Utilities", pid=pid)

    def submenu():
        items = dict(d.menu_items(pid=pid))
        return items if "Gamma correction..." in items else None
    return wait_for(submenu, 10, "the Utilities submenu")["Gamma correction..."]


def open_gamma_window(d, pid, tries=3):
    """Opens the window from the tray menu. On a loaded X server a click that
    lands while the submenu is still being placed is lost, and the menus
    close: they are opened again."""
    for attempt in range(tries):
        try:
            enabled = gamma_menu_item(d, pid)
        except HarnessError:
            if attempt == tries - 1:
                raise
            d.key("Escape", "Escape")
            continue
        assert enabled, "the gamma item is greyed"
        d.click_menu("Gamma correction...", pid=pid)
        try:
            return d.find_window("Gamma correction", pid=pid, timeout=8)
        except HarnessError:
            if attempt == tries - 1:
                raise
            d.key("Escape", "Escape")
    return None


def choose(d, win, entry):
    """Step down the profile list (which has the focus) to ``entry``. It is
    the window's first list; with several screens the screen chooser follows."""
    def chosen():
        names = [_name(a) for a in walk(win) if _role(a) == "combo box"]
        if names[:1] == [entry]:
            return True
        d.key("Down")
        time.sleep(0.3)
        return False
    wait_for(chosen, 10, f"the list's entry {entry!r}", interval=0.2)


def ramp_becomes(d, ramp, timeout, what):
    try:
        wait_for(lambda: get_ramp(d.display) == ramp, timeout, what)
    except HarnessError:
        seen = get_ramp(d.display)
        diff = [(c, i, seen[c][i], ramp[c][i]) for c in range(3) for i in range(256)
                if seen[c][i] != ramp[c][i]]
        raise HarnessError(f"{what}: {len(diff)} levels differ, first (colour, entry, "
                           f"seen, wanted): {diff[:4]}; windows: {d.windows()}") from None


def check_capture(d, app):
    win = open_gamma_window(d, app.pid)
    d.press(win, "Capture current display profile")
    captured = wait_for(lambda: glob.glob(os.path.join(d.data_dir, "gamma_2*.dat")), 10,
                        "the captured profile file")
    with open(captured[0], "rb") as f:
        data = f.read()
    assert len(data) == 3116, len(data)
    assert data[:12] == bytes(12), data[:12]
    assert data[12:20] == b"Custom: ", data[12:44]
    slots = image_slots(START)
    expected = [(slots[i], slots[257 + i], 0) for i in range(256)]
    assert profile_records(data) == expected, "the captured records are not the display's ramp"
    return win


def check_set_with_force(d, app, win):
    choose(d, win, "Warm")
    force = next(a for a in walk(win) if _role(a) == "check box")
    _do_action(force)
    d.press(win, "Set this profile")
    # The capture left the display's blue entries 0 and 1 in the image.
    ramp_becomes(d, as_applied(WARM, START), 5, "the Warm profile on the CRTC")
    d.wait_gone("Gamma correction", pid=app.pid)
    settings = d.read_settings().get("Settings", {})
    assert settings.get("GammaProfile") == "gamma_warm.dat", settings
    assert settings.get("GammaForce") == "True", settings
    assert "GammaFailed" not in settings, settings


def check_restart_applies_again(d, app):
    d.terminate(app)
    set_ramp(d.display, START)
    app = d.launch()
    d.wait_tray_icon()
    started = time.monotonic()
    ramp_becomes(d, as_applied(WARM), 6, "the forced profile after a restart")
    assert time.monotonic() - started <= 3.5, "the forced profile came late"
    return app


def check_display_change_applies_again(d):
    set_ramp(d.display, START)
    time.sleep(3)
    assert get_ramp(d.display) == START, "the profile came back without a display change"
    set_screen_size(d.display, *d.size)
    ramp_becomes(d, as_applied(WARM), 5, "the forced profile after a display-mode change")


def check_crash_guard_left_behind(d, app):
    d.terminate(app)
    settings = d.read_settings()
    settings.setdefault("Settings", {})["GammaFailed"] = "True"
    d.write_settings(settings)
    set_ramp(d.display, START)
    app = d.launch()
    d.wait_tray_icon()
    d.wait_icon_settled()
    assert not gamma_menu_item(d, app.pid), "the gamma item is live after a crash"
    d.key("Escape")
    d.key("Escape")
    assert get_ramp(d.display) == START, "the forced profile was applied after a crash"
    assert d.read_settings()["Settings"].get("GammaFailed") == "True"


def main():
    with Desktop(depth=24) as d:
        os.makedirs(d.data_dir, exist_ok=True)
        with open(os.path.join(d.data_dir, "gamma_warm.dat"), "wb") as f:
            f.write(profile_bytes("Warm", WARM, (2.2, 2.0, 1.8)))
        set_ramp(d.display, START)
        app = d.launch()
        d.wait_tray_icon()
        d.wait_icon_settled()
        win = check_capture(d, app)
        check_set_with_force(d, app, win)
        app = check_restart_applies_again(d, app)
        check_display_change_applies_again(d)
        check_crash_guard_left_behind(d, app)
        if d.read_settings().get("Settings", {}).get("GammaFailed") != "True":
            raise HarnessError("the crash guard went away")


if __name__ == "__main__":
    run_test(main)
