# SPDX-License-Identifier: GPL-3.0-or-later
"""The spring clock change skips 01:00 to 01:59 (Europe/London, 29 March
2026): an alarm set for 01:30 has no minute of its own, so it rings once at
the first check after the jump, marked late, and accepting it removes it."""
import time

from harness import Desktop, assert_alive, run_test

TITLE = "Meep! Meep! Meep!"
MESSAGE = "Set in the hour that never comes"
START = "2026-03-29 00:59:45"  # GMT; fifteen seconds later it is 02:00 BST


def test_alarm_in_the_skipped_hour_rings_late():
    with Desktop() as d:
        when = "2026/03/29-01:30"
        d.write_settings({
            "Settings": {"Alarm count": "1"},
            "Alarms": {"Alarm 001 Time": when, "Alarm 001 Disp": when,
                       "Alarm 001 Options": "FFFXX!0!1", "Alarm 001 Message": MESSAGE},
        })
        app = d.launch(faketime=START, env={"TZ": "Europe/London"})
        d.wait_tray_icon(timeout=30)
        win = d.find_window(TITLE, timeout=45, pid=app.pid)
        texts = " ".join(d.texts(win))
        assert "Alarm originally set for 1:30:" in texts, f"reminder texts: {texts!r}"
        assert MESSAGE in texts, texts
        d.press(win, "&Accept")
        d.wait_gone(TITLE, timeout=10, pid=app.pid)
        time.sleep(2)
        assert not [n for _, n, _ in d.windows(app.pid) if n == TITLE], "it rang again"
        assert d.read_settings()["Settings"]["Alarm count"] == "0"
        assert_alive(app)


if __name__ == "__main__":
    run_test(test_alarm_in_the_skipped_hour_rings_late)
