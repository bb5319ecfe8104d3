# SPDX-License-Identifier: GPL-3.0-or-later
"""Screen readers announce every control of the program's windows by a
readable name. An AT-SPI walk over the alarm list, the alarm editor (with a
time-zone tweak configured, so its tweak check box shows), the reminder, About
and every utility window that is enabled lists each control whose name looks
like an internal identifier ("almtweak", "btnaccept", "menu_alarm_info"); the
test fails when it finds one. The editor's tweak check box reads as the
tweak's place name."""
import re
import time

from harness import (Desktop, HarnessError, _name, _role, assert_alive, run_test, walk)

# A kind prefix run together with more lower-case letters, or words joined by
# underscores: the shape of our object names, never of a caption.
IDENTIFIER = re.compile(
    r"^(?:(?:alm|btn|lbl|txt|chk|sel|opt|frm|frame|menu|cmd|lst|pic|tmr|cbo|img|fra)"
    r"[a-z0-9_]+|[a-z0-9]+(?:_[a-z0-9]+)+)$")
TITLE = "Meep! Meep! Meep!"
START = "2024-03-05 08:59:45"
PLACE = "New York"


def settings():
    when = "2024/03/05-09:00"
    return {
        "Settings": {"Alarm count": "1", "TimeZoneTweak": f"-5!{PLACE}"},
        "Alarms": {"Alarm 001 Time": when, "Alarm 001 Disp": when,
                   "Alarm 001 Options": "FFFXX!1!1", "Alarm 001 Message": "Hourly check"},
    }


def offenders(d, pid, seen):
    for _, title, win in d.windows(pid):
        for acc in walk(win):
            name = _name(acc)
            if name and IDENTIFIER.match(name):
                seen.add((title, _role(acc), name))


def click_icon(d, button):
    d.xdotool("mousemove", "0", "500")
    d.click_tray(button)


def from_tray_menu(d, pid, *path):
    click_icon(d, 3)
    for text in path:
        d.click_menu(text, pid=pid)
        time.sleep(0.5)


def close(d, title, pid):
    d.key("Escape")
    try:
        d.wait_gone(title, timeout=5, pid=pid)
    except HarnessError:
        pass
    time.sleep(1.0)  # a right click straight after Escape is lost under Xvfb


def test_every_control_has_a_readable_name():
    with Desktop() as d:
        d.write_settings(settings())
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        pid = app.pid
        seen = set()

        reminder = d.find_window(TITLE, timeout=40, pid=pid)
        offenders(d, pid, seen)
        d.press(reminder, "&Accept")
        d.wait_gone(TITLE, pid=pid)
        time.sleep(3)  # the deferral notice comes and goes

        click_icon(d, 1)
        d.find_window("Alarms", pid=pid)
        offenders(d, pid, seen)
        close(d, "Alarms", pid)

        from_tray_menu(d, pid, "Add an alarm...")
        editor = d.find_window("Set an alarm", pid=pid)
        tweak = d.find_widget(editor, PLACE, ("check box",))
        assert _name(tweak) == PLACE
        offenders(d, pid, seen)
        d.press(editor, "&Cancel")
        d.wait_gone("Set an alarm", pid=pid)
        time.sleep(1.0)

        from_tray_menu(d, pid, "About Dorvane")
        time.sleep(2)
        offenders(d, pid, seen)
        for _, title, win in d.windows(pid):
            if "About" in title:
                close(d, title, pid)

        click_icon(d, 3)
        d.click_menu("Utilities", pid=pid)
        time.sleep(0.5)
        utilities = [name for name, enabled in d.menu_items(pid=pid) if enabled]
        d.key("Escape")
        d.key("Escape")
        time.sleep(1.0)
        for item in utilities:
            before = {t for _, t, _ in d.windows(pid)}
            from_tray_menu(d, pid, "Utilities", item)
            time.sleep(2)
            offenders(d, pid, seen)
            for _, title, _ in d.windows(pid):
                if title not in before:
                    close(d, title, pid)
        print("walked utilities:", utilities)

        assert_alive(app)
        assert not seen, "controls named like identifiers:\n" + "\n".join(
            f"  {title!r}: {role} {name!r}" for title, role, name in sorted(seen))


if __name__ == "__main__":
    run_test(test_every_control_has_a_readable_name)
