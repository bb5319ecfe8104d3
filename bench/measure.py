"""Dorvane against the least a Qt tray program can cost, in one desktop.

Run by bench/run.sh with /usr/bin/python3 and tests/e2e on PYTHONPATH:

    measure.py --dorvane BIN --baseline BIN [--runs 5] [--idle 60] [--reminders 5]

Each run starts the baseline and Dorvane (999 alarms in its settings) one
after the other, in alternating order, on the same private Xvfb desktop with
trayer, and measures for each: the time from exec until its icon is docked,
the resident memory once docked, and the processor time both use over the
same idle window side by side. Then Dorvane alone is started under a fake
clock five seconds before an alarm's minute, and the delay until its reminder
window is on screen is measured. Medians are printed with the ratio
Dorvane/baseline; the machine is shared, so only ratios from one run mean much.
"""

import argparse
import contextlib
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

import sni
from harness import Desktop, assert_alive, wait_for
from Xlib import display as xdisplay, error as xerror

ALARM_COUNT = 999
SETTLE_S = 3.0          # after docking: Dorvane's splash closes within 1.6 s
DOCK_POLL_S = 0.002
DOCK_TIMEOUT_S = 60.0

# The reminder: the faked clock starts this long before the alarm's minute.
REMINDER_DATE = "2029-03-05"
REMINDER_LEAD_S = 5.0
REMINDER_TITLE = "Meep! Meep! Meep!"

TARGETS = {"launch": 1.2, "rss": 1.15, "cpu": 1.2}
REMINDER_TARGET_MS = 100.0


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
        self.classes = {}  # window id -> WM_CLASS name, read once per window

    def close(self):
        self.dpy.close()

    def _class_name(self, window):
        if window.id not in self.classes:
            wm_class = window.get_wm_class() or ("",)
            self.classes[window.id] = wm_class[0].lower()
        return self.classes[window.id]

    def docked(self, app_name):
        """True when a window of ``app_name`` (WM_CLASS) larger than 1x1 is
        inside trayer's panel, as the e2e harness counts a docked icon."""
        pending = [self.panel]
        while pending:
            window = pending.pop()
            # Windows vanish between two requests: such a one is no icon.
            with contextlib.suppress(xerror.XError):
                if window is not self.panel and self._class_name(window) == app_name.lower():
                    geom = window.get_geometry()
                    if geom.width > 1 and geom.height > 1:
                        return True
                pending.extend(window.query_tree().children)
        return False


class SniWatch:
    """Asks the StatusNotifierWatcher whether a program's item has registered."""

    def __init__(self, desktop):
        self.desktop = desktop

    def close(self):
        pass

    def docked(self, app_name):
        """True when an item of a process running ``app_name`` is registered."""
        bus = self.desktop.bus
        for service, _path in sni.registered_items(bus):
            with contextlib.suppress(Exception):
                exe = os.readlink(f"/proc/{sni.owner_pid(bus, service)}/exe")
                if os.path.basename(exe) == app_name:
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
    wait_for(lambda: watch.docked(name) or (assert_alive(proc, name) and None),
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


def measure_side_by_side(desktop, programs, runs, idle_s):
    """{label: {"launch": [...s], "rss": [...KiB], "cpu": [...ns], "cpu_ticks": [...]}}"""
    results = {label: {"launch": [], "rss": [], "cpu": [], "cpu_ticks": []} for label in programs}
    watch = SniWatch(desktop) if desktop.sni_path else DockWatch(desktop)
    warm_up(desktop, programs, watch)
    for run in range(runs):
        desktop.write_settings(alarm_table())
        order = list(programs) if run % 2 == 0 else list(reversed(programs))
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
            before = {label: (cpu_ns(p.pid), cpu_ticks_ns(p.pid)) for label, p in procs.items()}
            time.sleep(idle_s)
            for label, proc in procs.items():
                assert_alive(proc, label)
                results[label]["cpu"].append(cpu_ns(proc.pid) - before[label][0])
                results[label]["cpu_ticks"].append(cpu_ticks_ns(proc.pid) - before[label][1])
        finally:
            for proc in procs.values():
                stop(desktop, proc)
        print(f"  run {run + 1}/{runs}: " + "; ".join(
            f"{label} {results[label]['launch'][-1] * 1000:.0f} ms to dock, "
            f"{results[label]['rss'][-1] / 1024:.1f} MiB, "
            f"{results[label]['cpu'][-1] / 1e6:.1f} ms CPU"
            for label in programs), flush=True)
    watch.close()
    return results


def reminder_visible(desktop):
    # The title may go on (" [IMPORTANT alarm]", the application's name).
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                        f"^{REMINDER_TITLE}"], env=desktop.env, capture_output=True,
                       text=True, timeout=10)
    return r.returncode == 0 and r.stdout.strip() != ""


def measure_reminder(desktop, dorvane, count):
    """Delays in seconds from an alarm's minute to its reminder on screen.

    The faked clock runs at real speed from the program's start, so the
    minute begins REMINDER_LEAD_S after exec; taking the start just before
    exec counts the exec itself against the program (a few ms at most)."""
    y, m, d = (int(x) for x in REMINDER_DATE.split("-"))
    delays = []
    for n in range(count):
        desktop.write_settings(alarm_table(due=(y, m, d, 9, 0)))
        env = fresh_session(desktop)
        start = time.monotonic()
        proc = desktop.launch(binary=dorvane, env=env, faketime=f"{REMINDER_DATE} 08:59:55")
        try:
            time.sleep(REMINDER_LEAD_S - 0.5)
            seen = wait_for(lambda: reminder_visible(desktop) and time.monotonic(),
                            30, f"the window {REMINDER_TITLE!r}", interval=0.002)
            assert_alive(proc, "Dorvane with its reminder open")
        finally:
            stop(desktop, proc)
        delays.append(seen - start - REMINDER_LEAD_S)
        print(f"  reminder {n + 1}/{count}: {delays[-1] * 1000:.0f} ms after the minute began",
              flush=True)
    return delays


# ---- report ---------------------------------------------------------------------

def verdict(ok):
    return "ok" if ok else "MISS"


def run_ratios(results, key):
    """Dorvane/baseline within each run: both were measured moments apart (the
    idle CPU in the very same window), so the load of a shared machine mostly
    cancels out."""
    pairs = zip(results["Dorvane"][key], results["baseline"][key])
    return [dv / bv if bv else float("inf") for dv, bv in pairs]


def report(results, delays, runs, idle_s):
    d, b = results["Dorvane"], results["baseline"]
    rows = [
        ("launch to tray (ms)", "launch", 1000.0, TARGETS["launch"]),
        ("RSS once docked (MiB)", "rss", 1 / 1024, TARGETS["rss"]),
        (f"CPU over {idle_s:g} s idle (ms)", "cpu", 1e-6, TARGETS["cpu"]),
        ("  same, from /proc/stat (ms)", "cpu_ticks", 1e-6, None),
    ]
    print()
    print(f"Dorvane ({ALARM_COUNT} alarms) vs the baseline tray program: medians of {runs} runs;")
    print("ratio = median of the runs' Dorvane/baseline ratios")
    print(f"{'':34}{'Dorvane':>10}{'baseline':>10}{'ratio':>8}  target")
    for title, key, scale, target in rows:
        dv, bv = statistics.median(d[key]) * scale, statistics.median(b[key]) * scale
        ratio = statistics.median(run_ratios(results, key))
        goal = f"<= {target:.2f} {verdict(ratio <= target)}" if target else ""
        print(f"{title:34}{dv:10.1f}{bv:10.1f}{ratio:8.3f}  {goal}")
    if delays:
        ms = statistics.median(delays) * 1000
        print(f"{'reminder after its minute (ms)':34}{ms:10.0f}{'':10}{'':8}  "
              f"<= {REMINDER_TARGET_MS:.0f} ms {verdict(ms <= REMINDER_TARGET_MS)}"
              f"   (median of {len(delays)}; min {min(delays) * 1000:.0f}, "
              f"max {max(delays) * 1000:.0f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dorvane", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=60.0)
    parser.add_argument("--reminders", type=int, default=5)
    parser.add_argument("--tray", choices=("xembed", "sni"), default="xembed",
                        help="XEmbed (trayer) or StatusNotifierItem (xfce4-panel) host")
    args = parser.parse_args()

    programs = {"Dorvane": args.dorvane, "baseline": args.baseline}
    tray = {"xembed": "trayer", "sni": "xfce"}[args.tray]
    with Desktop(binary=args.dorvane, tray=tray) as desktop:
        print(f"tray host: {tray}", flush=True)
        print(f"side by side: {args.runs} runs, {args.idle:g} s idle each", flush=True)
        results = measure_side_by_side(desktop, programs, args.runs, args.idle)
        delays = []
        if args.reminders > 0:
            print(f"Dorvane's reminder: {args.reminders} alarms under a fake clock", flush=True)
            delays = measure_reminder(desktop, args.dorvane, args.reminders)
    report(results, delays, args.runs, args.idle)


if __name__ == "__main__":
    sys.exit(main())
