#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The D-Bus signal AlarmsChanged, watched with dbus-monitor as an applet
would: exactly one per change (an --add, a deferral, a deletion, an alarm
coming due, a reminder answered) and none while Dorvane idles with nothing
due for over a minute.

The fake clock starts at 08:57:30 with three alarms, the first due at 09:00.
"""
import subprocess
import sys
import threading
import time

from harness import Desktop, run_test, wait_for
from test_commandline import REMINDER, cli, many_alarms

START = "2024-03-05 08:57:30"


class SignalCounter:
    """Counts AlarmsChanged as dbus-monitor prints them."""

    def __init__(self, env):
        self.count = 0
        self.process = subprocess.Popen(
            ["dbus-monitor", "--session",
             "type='signal',interface='io.github.dorvane.Dorvane.Alarms',member='AlarmsChanged'"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.ready = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            # dbus-monitor names itself on the bus first: it listens from then on.
            if "member=NameAcquired" in line or "NameAcquired" in line:
                self.ready.set()
            if "member=AlarmsChanged" in line:
                self.count += 1

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def exactly_one(signals, what, action):
    before = signals.count
    action()
    wait_for(lambda: signals.count > before, 15, f"AlarmsChanged after {what}")
    time.sleep(2)  # a second signal for the same request would come at once
    assert signals.count == before + 1, (what, signals.count - before)


def succeeds(d, *args):
    result = cli(d, *args)
    assert result.returncode == 0, (args, result.stderr)


def test_signals():
    with Desktop() as d:
        d.write_settings(many_alarms(3))
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: cli(d, "--list").returncode == 0, 30, "the program on the bus")
        signals = SignalCounter(d.env)
        try:
            signals.ready.wait(10)
            time.sleep(1)
            assert signals.count == 0, "a signal while nothing changed"
            exactly_one(signals, "--add", lambda: succeeds(d, "--add", "2099-01-01 10:00", "Watched"))
            exactly_one(signals, "--defer", lambda: succeeds(d, "--defer", "4", "d1"))
            exactly_one(signals, "--delete", lambda: succeeds(d, "--delete", "4"))
            # Idle across at least one minute's due check with nothing due.
            idle_from = signals.count
            time.sleep(65)
            assert signals.count == idle_from, "AlarmsChanged while idle"
            # 09:00: alarm 1 comes due (one signal), then its reminder is
            # answered (one more).
            d.find_window(REMINDER, timeout=120, pid=app.pid)
            time.sleep(2)
            assert signals.count == idle_from + 1, signals.count - idle_from
            exactly_one(signals, "--accept", lambda: succeeds(d, "--accept"))
            d.wait_gone(REMINDER, pid=app.pid)
        finally:
            signals.stop()
        assert cli(d, "--quit").returncode == 0
        assert app.wait(timeout=15) == 0


if __name__ == "__main__":
    run_test({"signals": test_signals}[sys.argv[1]])
