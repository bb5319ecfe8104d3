# SPDX-License-Identifier: GPL-3.0-or-later
"""The idle heartbeat, end to end under a fake clock: once the minute's due
check has run and nothing is pending, the program sleeps until the next
minute instead of ticking every second, and an alarm at that minute still
comes up within a second of it."""
import os
import time

from harness import Desktop, assert_alive, run_test
from test_reminder import TITLE, alarm_settings

START = "2024-03-05 08:58:50"
SECONDS_TO_ALARM = 70.0
# Measured between 08:59:05 and 08:59:50: a tick a second would be 45.
IDLE_FROM, IDLE_TO = 15.0, 60.0
MOST_WAKE_UPS = 20


def voluntary_switches(pid):
    """Voluntary context switches of every thread: each is one wake-up."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches:"):
                    total += int(line.split()[1])
    return total


def sleep_until(launched, seconds):
    remaining = seconds - (time.monotonic() - launched)
    if remaining > 0:
        time.sleep(remaining)


def test_idle():
    with Desktop() as d:
        d.write_settings(alarm_settings("2024/03/05-09:00", "Coffee"))
        launched = time.monotonic()
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        # Nothing but the program's own timers may wake it from here on:
        # no window is asked for until the alarm's minute.
        sleep_until(launched, IDLE_FROM)
        before = voluntary_switches(app.pid)
        sleep_until(launched, IDLE_TO)
        wake_ups = voluntary_switches(app.pid) - before
        print(f"{wake_ups} wake-ups in {IDLE_TO - IDLE_FROM:.0f} idle seconds")
        assert wake_ups <= MOST_WAKE_UPS, f"{wake_ups} wake-ups while idle"

        win = d.find_window(TITLE, timeout=SECONDS_TO_ALARM, pid=app.pid)
        late = time.monotonic() - launched - SECONDS_TO_ALARM
        print(f"reminder seen {late:+.2f}s after 09:00:00")
        assert -0.5 < late <= 1.0, f"reminder {late:+.2f}s from 09:00:00"
        assert "Coffee" in d.texts(win)
        assert_alive(app)
        d.terminate(app)


if __name__ == "__main__":
    run_test(test_idle)
