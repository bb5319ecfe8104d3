# SPDX-License-Identifier: GPL-3.0-or-later
"""Quick timers end to end, with the installed program:

1. On the real clock, traced with strace: once the first minute's due check
   has run, the idle program arms its wake-up only for minute boundaries,
   one a minute. ``--in 20s Tea``, given at a second between 5 and 30 of a
   minute, arms one more wake-up, at the timer's second, and its reminder
   is up 20 s (+-1 s) after the command; ``--list`` showed it to the second.
2. Under a fake clock: a timer whose time passed while Dorvane was closed is
   offered in the missed-alarm review; one due later in the same minute is
   not missed, and rings at its second.
"""
import json
import os
import re
import subprocess
import time

from harness import Desktop, HarnessError, assert_alive, run_test, wait_for
from test_reminder import TITLE

# strace -f -ttt: "PID SECONDS.MICRO timerfd_settime(...)", the heartbeat's
# timer the one cancelled when the clock is set.
SETTIMER = re.compile(r"^\d+ +([0-9.]+) timerfd_settime\(\d+, "
                      r"TFD_TIMER_ABSTIME\|TFD_TIMER_CANCEL_ON_SET, "
                      r"\{it_interval=\{tv_sec=0, tv_nsec=0\}, "
                      r"it_value=\{tv_sec=(\d+), tv_nsec=(\d+)\}\}", re.MULTILINE)
# Each wake-up is armed just past its second.
PAST_BOUNDARY = 0.005


def cli(d, *args):
    return subprocess.run([d.binary, *args], env=d.env, capture_output=True, text=True,
                          timeout=60, check=False)


def heartbeat_arms(trace_path, since, until=float("inf")):
    """The moments the heartbeat's wake-up was armed for between since and
    until (when the call was made), in order; disarming left out."""
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        return [int(s) + int(ns) / 1e9 for at, s, ns in SETTIMER.findall(f.read())
                if int(s) > 0 and since <= float(at) <= until]


def clock_text(moments):
    return [time.strftime("%H:%M:%S", time.localtime(t)) for t in moments]


def wait_for_second(low, high):
    """Sleeps until the real clock's second of the minute is in [low, high]."""
    while not low <= time.time() % 60 <= high:
        time.sleep(0.05)


def idle_and_timer(d):
    app = d.launch()
    d.wait_tray_icon(timeout=30)
    trace = os.path.join(d.root, "strace.log")
    tracer = subprocess.Popen(["strace", "-f", "-qq", "-ttt", "-e", "trace=timerfd_settime",
                               "-o", trace, "-p", str(app.pid)])
    try:
        # Start-up ticks every second until the first minute's due check;
        # from the minute after it on the program is idle.
        started_minute = int(time.time() // 60)
        while int(time.time() // 60) <= started_minute or time.time() % 60 < 2:
            time.sleep(0.1)
        idle_from = time.time()
        time.sleep(60)
        idle_to = time.time()
        idle = heartbeat_arms(trace, idle_from, idle_to)
        print(f"one idle minute: wake-ups armed for {clock_text(idle)}")
        assert len(idle) == 1, f"{len(idle)} wake-ups armed in one idle minute"
        assert abs(idle[0] % 60 - PAST_BOUNDARY) < 0.002, f"woke at {idle[0] % 60:.3f} s"

        wait_for_second(6, 10)
        given = time.time()
        done = cli(d, "--in", "20s", "Tea")
        assert done.returncode == 0, done.stderr
        listed = json.loads(cli(d, "--list", "--json").stdout)["alarms"][0]
        due = time.mktime(time.strptime(listed["time"], "%Y-%m-%d %H:%M")) + listed["second"]
        assert 19.0 <= due - given <= 21.0, f"due {due - given:.2f} s after --in 20s"
        plain = cli(d, "--list").stdout
        assert time.strftime("%H:%M:%S", time.localtime(due)) in plain, plain
        win = d.find_window(TITLE, timeout=30, pid=app.pid)
        after = time.time() - given
        print(f"reminder seen {after:.2f} s after --in 20s")
        assert 19.0 <= after <= 21.0, f"reminder {after:.2f} s after --in 20s"
        assert "Tea" in d.texts(win)

        arms = heartbeat_arms(trace, given)
        print(f"armed after --in: {clock_text(arms)}")
        assert arms and abs(arms[0] - (due + PAST_BOUNDARY)) < 0.002, (
            f"first wake-up after --in armed for {clock_text(arms[:1])}, not the timer's second")
        d.press(win, "&Accept")
        d.wait_gone(TITLE, timeout=10, pid=app.pid)
        assert_alive(app)
    finally:
        tracer.terminate()
        tracer.wait(10)
    d.terminate(app)


def missed_timer(d):
    def timer(number, time_text, second, message):
        prefix = f"Alarm {number:03d} "
        return {prefix + "Time": time_text, prefix + "Disp": time_text,
                prefix + "Options": f"FFFXX!0!{number}", prefix + "Second": str(second),
                prefix + "Message": message}
    d.write_settings({"Settings": {"Alarm count": "2"},
                      "Alarms": {**timer(1, "2024/03/04-08:00", 15, "Pasta"),
                                 **timer(2, "2024/03/05-09:00", 40, "Eggs")}})
    launched = time.monotonic()
    app = d.launch(faketime="2024-03-05 09:00:10")
    box = d.find_window("Dorvane", timeout=30, pid=app.pid)
    texts = " ".join(d.texts(box))
    assert "You have 1 missed alarm." in texts, texts
    d.press(box, "Yes")

    def description():
        for _, name, win in d.windows(app.pid):
            if name == "Dorvane" and "Alarm set for 2024/03/04, at 08:00." in " ".join(
                    d.texts(win)):
                return win
        return None
    box = wait_for(description, 15, "the missed timer's description")
    assert "Pasta" in " ".join(d.texts(box))
    d.press(box, "Yes")
    wait_for(lambda: d.read_settings().get("Settings", {}).get("Alarm count") == "1", 15,
             "the missed timer deleted")

    win = d.find_window(TITLE, timeout=40, pid=app.pid)
    seen = time.monotonic() - launched
    print(f"the 09:00:40 timer rang {seen:.1f} s after the start at 09:00:10")
    assert seen >= 29.0, f"the timer rang {seen:.1f} s after the start, before its second"
    assert "Eggs" in d.texts(win)
    d.press(win, "&Accept")
    wait_for(lambda: d.read_settings().get("Settings", {}).get("Alarm count") == "0", 15,
             "the timer gone once accepted")
    assert_alive(app)
    d.terminate(app)


def test_timer():
    with Desktop() as d:
        try:
            idle_and_timer(d)
            missed_timer(d)
        except (HarnessError, AssertionError):
            artifacts = os.environ.get("DORVANE_E2E_ARTIFACTS")
            if artifacts:
                os.makedirs(artifacts, exist_ok=True)
                d.screenshot(os.path.join(artifacts, "test_timer_failure.png"))
            raise


if __name__ == "__main__":
    run_test(test_timer)
