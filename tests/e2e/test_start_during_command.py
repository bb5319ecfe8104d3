#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started while a command line holds the lock: with 32,000
alarms stored, ``dorvane --add`` edits the file for a second or more; a
program started meanwhile waits for it instead of saying that Dorvane is
already running, then docks its icon with the added alarm in its table. A
program already running still refuses a second copy at once."""
import os
import re
import subprocess
import sys
import time

from harness import Desktop, HarnessError, assert_alive, run_test, wait_exit, wait_for
from test_commandline import alarm_count, cli, many_alarms

ALREADY = "Dorvane is already running..."


def test_waits():
    with Desktop() as d:
        d.write_settings(many_alarms(32000))
        lock = os.path.join(d.dirs["runtime"], "Dorvane.lock")
        adder = subprocess.Popen([d.binary, "--add", "2099-05-01 07:00", "Added while starting"],
                                 env=d.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 text=True)
        wait_for(lambda: os.path.exists(lock) and os.path.getsize(lock) > 0, 30,
                 "the command line's lock")
        started = time.monotonic()
        # Before every stored alarm: no missed-alarm review holds the start.
        app = d.launch(faketime="2024-03-05 08:00:00")
        out, err = adder.communicate(timeout=120)
        held = time.monotonic() - started
        assert adder.returncode == 0 and "Alarm set for 2099/05/01" in out, (out, err)
        d.wait_tray_icon(timeout=60)
        assert_alive(app)
        try:
            box = d.find_window(re.compile(".*"), pid=app.pid, timeout=3)
            assert ALREADY not in d.texts(box), "the start was refused"
        except HarnessError:
            pass  # no box: as it should be
        wait_for(lambda: cli(d, "--list").returncode == 0, 60, "the program on the bus")
        shown = cli(d, "--show", "32001")
        assert shown.returncode == 0 and "Added while starting" in shown.stdout, shown
        assert alarm_count(d) == 32001
        print(f"the command line held the lock {held:.1f} s after the program started")

        second = d.launch(faketime="2024-03-05 08:00:00")
        box = d.find_window(re.compile(".*"), pid=second.pid, timeout=30)
        assert ALREADY in d.texts(box), f"second copy's box: {d.texts(box)}"
        d.press(box, "OK")
        wait_exit(second, timeout=15)
        assert cli(d, "--quit").returncode == 0
        assert app.wait(timeout=30) == 0


if __name__ == "__main__":
    run_test({"waits": test_waits}[sys.argv[1]])
