# SPDX-License-Identifier: GPL-3.0-or-later
"""The alarm engine end to end, under a fake clock:

1. An alarm stored for 09:00, the program started at 08:59:50: the reminder
   "Meep! Meep! Meep!" with the alarm's message comes up within a second
   after 09:00:00 and its sound plays on the desktop's sound server;
   "Snooze" moves the alarm to 09:05 in the settings file and shows the
   notice "Alarm deferred until ...".
2. An alarm whose time passed while the program was closed brings the
   missed-alarm review at start-up; accepting its deletion removes it from
   the settings file.

Run on either tray path (``xembed`` or ``sni``, as test_shell.py); on the
SNI path the icon's picture is read too: waiting, active under the
reminder, waiting again, suspended while the editor is open, pending while
a missed alarm waits for its review.
"""
import os
import sys
import time

from harness import TRAY_PATHS, Desktop, HarnessError, assert_alive, run_test, wait_for

TITLE = "Meep! Meep! Meep!"
MESSAGE = "Stand-up meeting in room 4"
START = "2024-03-05 08:59:50"
SECONDS_TO_ALARM = 10.0
# The reminder must be up within a second of 09:00:00, as seen from outside
# (the program's start-up and AT-SPI's own latency included).
LATEST_SECONDS = 1.0


def alarm_settings(time_text, message):
    return {
        "Settings": {"Alarm count": "1"},
        "Alarms": {
            "Alarm 001 Time": time_text,
            "Alarm 001 Disp": time_text,
            "Alarm 001 Options": "FFFXX!0!1",
            "Alarm 001 Message": message,
        },
    }


def find_text_anywhere(d, pid, needle):
    """The first text of any showing window of ``pid`` containing ``needle``."""
    for _, _, win in d.windows(pid):
        for text in d.texts(win):
            if needle in text:
                return text
    return None


def stop(d, app):
    d.terminate(app)


def check_editor_suspends(d, app):
    """On the SNI path: the editor, opened from the exported tray menu,
    holds the alarms back and the icon says so; closing it lets them go."""
    if not d.sni_path:
        return
    d.tray_icons()[0].item.click_menu("Add an alarm...")
    editor = d.find_window("Set an alarm", pid=app.pid)
    check_picture(d, "alarm_suspend.ico")
    d.press(editor, "&Cancel")
    d.wait_gone("Set an alarm", pid=app.pid)
    check_picture(d, "alarm_waiting.ico")


def check_picture(d, name):
    """On the SNI path, the state picture the icon shows."""
    if not d.sni_path:
        return
    item = d.tray_icons()[0].item
    wait_for(lambda: item.state_picture(d.share_dir) == name, 5,
             f"the icon to show {name} (it shows {item.state_picture(d.share_dir)})")


def reminder_and_snooze(d):
    d.write_settings(alarm_settings("2024/03/05-09:00", MESSAGE))
    launched = time.monotonic()
    app = d.launch(faketime=START)
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    check_picture(d, "alarm_waiting.ico")
    # Nothing before 09:00.
    early = SECONDS_TO_ALARM - 2.0
    remaining = early - (time.monotonic() - launched)
    if remaining > 0:
        time.sleep(remaining)
        assert not [n for _, n, _ in d.windows(app.pid) if n == TITLE], (
            "the reminder came up before 09:00")

    win = d.find_window(TITLE, timeout=SECONDS_TO_ALARM + 10, pid=app.pid)
    seen_after = time.monotonic() - launched
    late = seen_after - SECONDS_TO_ALARM
    print(f"reminder seen {late:+.2f}s after 09:00:00 (fake clock, as observed through AT-SPI)")
    assert late > -0.5, f"reminder came up {-late:.2f}s before 09:00:00"
    assert late <= LATEST_SECONDS, f"reminder came up {late:.2f}s after 09:00:00"

    texts = d.texts(win)
    assert MESSAGE in texts, f"reminder texts: {texts}"
    assert "Alarm originally set for" not in " ".join(texts), texts
    buttons = d.buttons(win)
    assert '"Snooze"' in buttons and "Accept" in buttons, buttons
    heard = d.wait_sounds(1, timeout=5)
    assert heard == ["alarm-clock-elapsed"], f"sounds played: {heard}"
    check_picture(d, "alarm_active.ico")

    d.press(win, '"&Snooze"')
    d.wait_gone(TITLE, timeout=10, pid=app.pid)

    notice = wait_for(lambda: find_text_anywhere(d, app.pid, "Alarm deferred until"), 10,
                      "the deferral notice")
    assert "2024/03/05" in notice and "09:05" in notice, f"notice: {notice!r}"
    check_picture(d, "alarm_waiting.ico")
    check_editor_suspends(d, app)

    def stored():
        return d.read_settings().get("Alarms", {}).get("Alarm 001 Time")
    wait_for(lambda: stored() == "2024/03/05-09:05", 10, "the alarm stored for 09:05")
    settings = d.read_settings()
    assert settings["Settings"]["Alarm count"] == "1", settings
    assert settings["Alarms"]["Alarm 001 Message"] == MESSAGE, settings
    assert_alive(app)
    stop(d, app)


def missed_alarm_review(d):
    d.write_settings(alarm_settings("2024/03/04-08:00", "Dentist"))
    app = d.launch(faketime="2024-03-05 09:00:00")
    box = d.find_window("Dorvane", timeout=30, pid=app.pid)
    texts = " ".join(d.texts(box))
    assert "You have 1 missed alarm." in texts, texts
    assert "Would you like to review it now?" in texts, texts
    assert sorted(d.buttons(box)) == ["No", "Yes"], d.buttons(box)
    if d.sni_path:
        d.wait_tray_icon(timeout=30)
        check_picture(d, "alarm_pending.ico")
    d.press(box, "Yes")

    def description():
        for _, name, win in d.windows(app.pid):
            if name == "Dorvane":
                joined = " ".join(d.texts(win))
                if "Alarm set for 2024/03/04, at 08:00." in joined:
                    return win
        return None
    box = wait_for(description, 15, "the missed alarm's description")
    joined = " ".join(d.texts(box))
    assert "Would you like to delete this expired alarm?" in joined, joined
    assert "Dentist" in joined, joined
    d.press(box, "Yes")

    wait_for(lambda: d.read_settings().get("Settings", {}).get("Alarm count") == "0", 15,
             "the missed alarm deleted from the settings file")
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    stop(d, app)


def test_reminder(path):
    with Desktop(tray=TRAY_PATHS[path], sound=True) as d:
        try:
            reminder_and_snooze(d)
            missed_alarm_review(d)
        except (HarnessError, AssertionError):
            artifacts = os.environ.get("DORVANE_E2E_ARTIFACTS")
            if artifacts:
                os.makedirs(artifacts, exist_ok=True)
                d.screenshot(os.path.join(artifacts, "test_reminder_failure.png"))
            raise


if __name__ == "__main__":
    run_test(lambda: test_reminder(sys.argv[1] if len(sys.argv) > 1 else "xembed"))
