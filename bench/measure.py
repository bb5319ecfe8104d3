# SPDX-License-Identifier: GPL-3.0-or-later
"""Dorvane against the least a Qt tray program can cost, in one desktop.

Run by bench/run.sh with /usr/bin/python3 and tests/e2e on PYTHONPATH:

    measure.py --dorvane BIN --baseline BIN [--also LABEL=BIN ...] [--runs 5]
               [--idle 60] [--reminders 5] [--window-rounds 50]

Each run starts the baseline and Dorvane (999 alarms in its settings), and
any older builds given with --also, one after the other in turn, on the same
private Xvfb desktop with trayer, and measures for each: the time from exec
until its icon is docked, the resident memory once docked, and the processor
time and wake-ups (voluntary context switches of every thread) over the same
idle window side by side, which begins after the next minute's due check.
Then every window of Dorvane is opened from its tray menu and closed again,
round after round, and its resident memory compared with that after the
first round. Last, each Dorvane build alone is started under a fake clock 65
seconds before an alarm's minute (so that it sleeps through one minute first,
as a running copy does), and the delay until its reminder window is on screen
is measured. Medians are printed with the ratio to the baseline; the machine
is shared, so only ratios from one run mean much.

The programs run without the accessibility bridge, as most users' do.
"""

import argparse
import contextlib
import glob
import os
import select
import statistics
import sys
import tempfile
import time

import sni
from harness import Desktop, assert_alive, wait_for
from windowrounds import WindowRounds, docked_icon
from Xlib import X, display as xdisplay, error as xerror

ALARM_COUNT = 999
SETTLE_S = 3.0          # after docking: Dorvane's splash closes within 1.6 s
DOCK_POLL_S = 0.002
DOCK_TIMEOUT_S = 60.0

# The reminder: the faked clock starts this long before the alarm's minute.
REMINDER_DATE = "2029-03-05"
# Past one minute boundary before the alarm's: until its first due check a
# freshly started copy ticks every second for its start-up catch-up, while a
# copy that has been running sleeps until the minute, as users' copies do.
REMINDER_LEAD_S = 65.0
REMINDER_TITLE = "Meep! Meep! Meep!"

# Ratios to the baseline, except the wake-ups: at most this many a minute.
TARGETS = {"launch": 1.5, "rss": 1.25, "cpu": 0.3}
WAKEUPS_TARGET_PER_MIN = 2.0
REMINDER_TARGET_MS = 50.0
WINDOW_GROWTH_TARGET_KIB = 1024


def stored_time(year, month, day, hour, minute):
    return f"{year:04d}/{month:02d}/{day:02d}-{hour:02d}:{minute:02d}"


def alarm_table(due=None):
    """Settings with 999 alarms years ahead; ``due`` = (y, m, d, h, min) moves
    the last one there, as a plain one-off alarm."""
    alarms = {}
    for i in range(1, ALARM_COUNT + 1):
        when = (2030 + i % 70, 1 + i % 12, 1 + i * 3 % 28, i * 5 % 24, i * 11 % 60)
        repeat, important = i % 8, "T" if i % 3 == 0 else "F"
        if due and i == ALARM_COUNT:
            when, repeat, important = due, 0, "F"
        prefix = f"Alarm {i:03d} "
        alarms[prefix + "Time"] = stored_time(*when)
        alarms[prefix + "Disp"] = stored_time(*when)
        alarms[prefix + "Options"] = f"{important}FFXX!{repeat}!{i}"
        alarms[prefix + "Message"] = (f"Alarm number {i}: water the plants, call the bank; "
                                      + "x" * (i % 7 * 30))
    return {"Settings": {"Alarm count": str(ALARM_COUNT)}, "Alarms": alarms}


# ---- /proc ------------------------------------------------------------------

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for pid {pid}")


def cpu_ns(pid):
    """Processor time of every thread of ``pid`` so far, in nanoseconds.

    schedstat counts in nanoseconds where /proc/<pid>/stat counts 10 ms
    ticks, too coarse for an idle minute of a tray program."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with contextlib.suppress(FileNotFoundError, ProcessLookupError):
            with open(path) as f:
                total += int(f.read().split()[0])
    return total


def wakeups(pid):
    """Voluntary context switches of every thread of ``pid`` so far: each is
    a sleep the thread chose, so their growth over an idle window counts how
    often the program was woken."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/status"):
        with contextlib.suppress(FileNotFoundError, ProcessLookupError):
            with open(path) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
    return total


def cpu_ticks_ns(pid):
    """utime + stime from /proc/<pid>/stat, in nanoseconds (10 ms steps)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1_000_000_000 // os.sysconf("SC_CLK_TCK")


# ---- tray ---------------------------------------------------------------------

class DockWatch:
    """Asks the X server directly whether a program's icon sits in trayer.

    One connection and a few requests per look: spawning ``xwininfo -tree``
    every few milliseconds would take a core from the programs being timed.
    """

    def __init__(self, desktop):
        panel = desktop._tray_panel()
        if panel is None:
            raise RuntimeError("no trayer panel to watch")
        self.dpy = xdisplay.Display(desktop.display)
        self.panel = self.dpy.create_resource_object("window", panel.wid)
        self.net_wm_pid = self.dpy.intern_atom("_NET_WM_PID")

    def close(self):
        self.dpy.close()

    def docked(self, pid):
        """True when process ``pid`` has an icon docked in trayer's panel."""
        return docked_icon(self.panel, pid, self.net_wm_pid) is not None


class SniWatch:
    """Asks the StatusNotifierWatcher whether a program's item has registered."""

    def __init__(self, desktop):
        self.desktop = desktop

    def close(self):
        pass

    def docked(self, pid):
        """True when an item of process ``pid`` is registered."""
        bus = self.desktop.bus
        for service, _path in sni.registered_items(bus):
            with contextlib.suppress(Exception):
                if sni.owner_pid(bus, service) == pid:
                    return True
        return False


def fresh_session(desktop):
    """Environment of a fresh login: an empty runtime folder, as a new
    session has, so no lock of an earlier (killed) copy is found there."""
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=desktop.root)
    os.chmod(runtime, 0o700)
    return {"XDG_RUNTIME_DIR": runtime}


def launch_and_dock(desktop, binary, watch):
    """Start ``binary``; return (process, seconds from exec to docked icon)."""
    name = os.path.basename(binary)
    env = fresh_session(desktop)
    start = time.monotonic()
    proc = desktop.launch(binary=binary, env=env)
    wait_for(lambda: watch.docked(proc.pid) or (assert_alive(proc, name) and None),
             DOCK_TIMEOUT_S, f"{name}'s icon to dock", interval=DOCK_POLL_S)
    return proc, time.monotonic() - start


def stop(desktop, proc):
    with contextlib.suppress(Exception):
        proc.kill()
        proc.wait(timeout=10)


# ---- the runs -------------------------------------------------------------------

def warm_up(desktop, programs, watch):
    """One unmeasured start of each: the first start in a fresh desktop pays
    for cold disk and font caches, which would swamp the comparison."""
    desktop.write_settings(alarm_table())
    for binary in programs.values():
        proc, _ = launch_and_dock(desktop, binary, watch)
        time.sleep(SETTLE_S)
        stop(desktop, proc)


def seconds_past_next_minute(past):
    return 60.0 - time.time() % 60.0 + past


def measure_side_by_side(desktop, programs, runs, idle_s):
    """{label: {"launch": [s], "rss": [KiB], "cpu": [ns], "cpu_ticks": [ns],
    "wakeups": [per minute]}}"""
    keys = ("launch", "rss", "cpu", "cpu_ticks", "wakeups")
    results = {label: {key: [] for key in keys} for label in programs}
    watch = SniWatch(desktop) if desktop.sni_path else DockWatch(desktop)
    warm_up(desktop, programs, watch)
    labels = list(programs)
    for run in range(runs):
        desktop.write_settings(alarm_table())
        # Each program starts first, last and in between in turn.
        order = labels[run % len(labels):] + labels[:run % len(labels)]
        procs = {}
        try:
            # Each start has the machine to itself: the one before has settled.
            for label in order:
                procs[label], launch_s = launch_and_dock(desktop, programs[label], watch)
                results[label]["launch"].append(launch_s)
                time.sleep(SETTLE_S)
            for label, proc in procs.items():
                assert_alive(proc, label)
                results[label]["rss"].append(rss_kib(proc.pid))
            # Idle means past start-up: a copy catches up every second until
            # the first due check of a minute, at its second 0.
            time.sleep(seconds_past_next_minute(2.0))
            before = {label: (cpu_ns(p.pid), cpu_ticks_ns(p.pid), wakeups(p.pid))
                      for label, p in procs.items()}
            time.sleep(idle_s)
            for label, proc in procs.items():
                assert_alive(proc, label)
                cpu, ticks, woken = before[label]
                results[label]["cpu"].append(cpu_ns(proc.pid) - cpu)
                results[label]["cpu_ticks"].append(cpu_ticks_ns(proc.pid) - ticks)
                results[label]["wakeups"].append((wakeups(proc.pid) - woken) * 60.0 / idle_s)
        finally:
            for proc in procs.values():
                stop(desktop, proc)
        print(f"  run {run + 1}/{runs}: " + "; ".join(
            f"{label} {results[label]['launch'][-1] * 1000:.0f} ms to dock, "
            f"{results[label]['rss'][-1] / 1024:.1f} MiB, "
            f"{results[label]['cpu'][-1] / 1e6:.1f} ms CPU, "
            f"{results[label]['wakeups'][-1]:.0f} wake-ups/min"
            for label in labels), flush=True)
    watch.close()
    return results


def measure_window_rounds(desktop, dorvane, rounds):
    """Resident memory (KiB) of Dorvane after the first round of opening and
    closing every window, and after each tenth and the last."""
    desktop.write_settings(alarm_table())
    watch = DockWatch(desktop)
    proc, _ = launch_and_dock(desktop, dorvane, watch)
    watch.close()
    # The battery graph opens once the first reading is logged, at the first
    # minute boundary after start-up.
    time.sleep(seconds_past_next_minute(2.0))
    desktop.wait_icon_settled()
    driver = WindowRounds(desktop.display, desktop._tray_panel().wid, proc.pid)
    rss = {}
    try:
        for n in range(1, rounds + 1):
            driver.one_round()
            assert_alive(proc, "Dorvane opening and closing its windows")
            if n == 1 or n % 10 == 0 or n == rounds:
                time.sleep(1.0)  # what a window frees is freed on the next pass of the loop
                rss[n] = rss_kib(proc.pid)
                print(f"  round {n}/{rounds}: {rss[n] / 1024:.2f} MiB", flush=True)
    finally:
        driver.close()
        stop(desktop, proc)
    return rss


class MapWatch:
    """Sees windows mapped on the desktop as the X server reports them, so a
    reminder's arrival is timed by the event, not by polling."""

    def __init__(self, desktop):
        self.dpy = xdisplay.Display(desktop.display)
        self.dpy.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.dpy.sync()

    def close(self):
        self.dpy.close()

    def wait_mapped(self, title_prefix, timeout):
        """time.time() at which a window whose title begins with
        ``title_prefix`` was mapped."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.dpy.pending_events():
                select.select([self.dpy.fileno()], [], [], 0.05)
                continue
            event = self.dpy.next_event()
            seen = time.time()
            if event.type != X.MapNotify:
                continue
            with contextlib.suppress(xerror.XError):
                name = event.window.get_wm_name() or ""
                if isinstance(name, bytes):
                    name = name.decode("latin-1")
                if name.startswith(title_prefix):
                    return seen
        raise RuntimeError(f"no window {title_prefix!r} within {timeout:g} s")


def measure_reminder(desktop, dorvane, count):
    """Delays in seconds from an alarm's minute to its reminder on screen.

    The program's clock is the real one moved by a fixed offset, chosen so
    that the alarm's minute begins REMINDER_LEAD_S after the launch on the
    real clock: the delay is then read off the real clock, and the time the
    program takes to load counts for nothing either way."""
    y, m, d = (int(x) for x in REMINDER_DATE.split("-"))
    minute = time.mktime((y, m, d, 9, 0, 0, 0, 0, -1))
    delays = []
    for n in range(count):
        desktop.write_settings(alarm_table(due=(y, m, d, 9, 0)))
        env = fresh_session(desktop)
        watch = MapWatch(desktop)
        try:
            begins = time.time() + REMINDER_LEAD_S
            proc = desktop.launch(binary=dorvane, env=env, faketime=f"{minute - begins:+.6f}")
            try:
                seen = watch.wait_mapped(REMINDER_TITLE, REMINDER_LEAD_S + 30)
                assert_alive(proc, "Dorvane with its reminder open")
            finally:
                stop(desktop, proc)
        finally:
            watch.close()
        delays.append(seen - begins)
        print(f"  reminder {n + 1}/{count}: {delays[-1] * 1000:.0f} ms after the minute began",
              flush=True)
    return delays


# ---- report ---------------------------------------------------------------------

def verdict(ok):
    return "ok" if ok else "MISS"


def run_ratios(results, label, key):
    """label/baseline within each run: both were measured moments apart (the
    idle figures in the very same window), so the load of a shared machine
    mostly cancels out."""
    pairs = zip(results[label][key], results["baseline"][key])
    return [value / base if base else (0.0 if value == 0 else float("inf"))
            for value, base in pairs]


def report(results, rounds_rss, delays, runs, idle_s):
    labels = [label for label in results if label != "baseline"] + ["baseline"]
    rows = [
        ("launch to tray (ms)", "launch", 1000.0, TARGETS["launch"]),
        ("RSS once docked (MiB)", "rss", 1 / 1024, TARGETS["rss"]),
        (f"CPU over {idle_s:g} s idle (ms)", "cpu", 1e-6, TARGETS["cpu"]),
        ("  same, from /proc/stat (ms)", "cpu_ticks", 1e-6, None),
        ("wake-ups a minute, idle", "wakeups", 1.0, None),
    ]
    print()
    print(f"Dorvane ({ALARM_COUNT} alarms) vs the baseline tray program: medians of {runs} runs;")
    print("(x) = median of the runs' ratios to the baseline; target for Dorvane")
    print(f"{'':32}" + "".join(f"{label:>18}" for label in labels) + "  target")
    for title, key, scale, target in rows:
        cells = ""
        for label in labels:
            value = statistics.median(results[label][key]) * scale
            if label == "baseline":
                cells += f"{value:18.1f}"
            else:
                ratio = statistics.median(run_ratios(results, label, key))
                cells += f"{value:10.1f} ({ratio:5.2f})"
        dorvane = statistics.median(run_ratios(results, "Dorvane", key))
        if key == "wakeups":
            per_min = statistics.median(results["Dorvane"][key])
            goal = f"<= {WAKEUPS_TARGET_PER_MIN:g}/min {verdict(per_min <= WAKEUPS_TARGET_PER_MIN)}"
        else:
            goal = f"<= {target:.2f} {verdict(dorvane <= target)}" if target else ""
        print(f"{title:32}{cells}  {goal}")
    for label, label_delays in delays.items():
        if not label_delays:
            continue
        ms = statistics.median(label_delays) * 1000
        print(f"{'reminder after its minute':32}{label:>10}{ms:8.0f} ms  "
              f"<= {REMINDER_TARGET_MS:.0f} ms {verdict(ms <= REMINDER_TARGET_MS)}"
              f"   (median of {len(label_delays)}; min {min(label_delays) * 1000:.0f}, "
              f"max {max(label_delays) * 1000:.0f})")
    if rounds_rss:
        first, last = rounds_rss[min(rounds_rss)], rounds_rss[max(rounds_rss)]
        growth = last - first
        print(f"{'RSS over window rounds':32}{first / 1024:10.2f} MiB after round 1, "
              f"{last / 1024:.2f} after round {max(rounds_rss)}: {growth:+d} KiB  "
              f"<= {WINDOW_GROWTH_TARGET_KIB} KiB {verdict(growth <= WINDOW_GROWTH_TARGET_KIB)}")


def labelled_binary(text):
    label, sep, binary = text.partition("=")
    if not sep or not label or not binary:
        raise argparse.ArgumentTypeError(f"expected LABEL=BIN, got {text!r}")
    return label, binary


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dorvane", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--also", type=labelled_binary, action="append", default=[],
                        metavar="LABEL=BIN", help="another build of Dorvane, measured alike")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=60.0)
    parser.add_argument("--reminders", type=int, default=5)
    parser.add_argument("--window-rounds", type=int, default=50)
    parser.add_argument("--tray", choices=("xembed", "sni"), default="xembed",
                        help="XEmbed (trayer) or StatusNotifierItem (xfce4-panel) host")
    args = parser.parse_args()

    builds = {"Dorvane": args.dorvane, **dict(args.also)}
    programs = {**builds, "baseline": args.baseline}
    tray = {"xembed": "trayer", "sni": "xfce"}[args.tray]
    with Desktop(binary=args.dorvane, tray=tray, accessibility=False) as desktop:
        print(f"tray host: {tray}", flush=True)
        print(f"side by side: {args.runs} runs, {args.idle:g} s idle each", flush=True)
        results = measure_side_by_side(desktop, programs, args.runs, args.idle)
        rounds_rss = {}
        if args.window_rounds > 0 and args.tray == "xembed":
            print(f"Dorvane's windows: {args.window_rounds} rounds", flush=True)
            rounds_rss = measure_window_rounds(desktop, args.dorvane, args.window_rounds)
        delays = {}
        for label, binary in builds.items():
            if args.reminders > 0:
                print(f"{label}'s reminder: {args.reminders} alarms under a fake clock",
                      flush=True)
                delays[label] = measure_reminder(desktop, binary, args.reminders)
    report(results, rounds_rss, delays, args.runs, args.idle)


if __name__ == "__main__":
    sys.exit(main())
