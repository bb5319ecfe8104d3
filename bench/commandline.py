# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line against the least a D-Bus call and a Qt program cost.

Run by bench/run.sh with /usr/bin/python3 and tests/e2e on PYTHONPATH:

    commandline.py --dorvane BIN --baseline-line BIN [--also LABEL=BIN ...]
                   [--runs 31]

Each build (the one given with --dorvane, then any older ones given with
--also) runs with 999 alarms in its settings on a private Xvfb desktop of its
own with trayer. Each round times, from exec to exit:

- ``dorvane --list --json`` (asks the running copy over the session bus and
  prints every alarm) against ``dbus-send`` of the same call
  (ListAlarmsJson): a client that loads nothing but libdbus. Aim: 1.2 times.
- ``dorvane --add`` of one alarm (deleted again, untimed) against
  ``dbus-send`` of a trivial call (Peer.Ping) to the same copy. Aim: 3 times.
- ``dorvane --version`` against a QtCore program printing a line
  (bench/baseline_line.cpp). Aim: 1.5 times.

The medians and their ratios are printed; the machine is shared, so only the
ratios mean much.
"""

import argparse
import json
import statistics
import subprocess
import sys
import time

from harness import Desktop, wait_for
from measure import ALARM_COUNT, alarm_table

AIMS = {"list": 1.2, "add": 3.0, "version": 1.5}
# Later than every alarm of the table, so the added one is the last.
ADDED = ["--add", "2099-12-31 23:59", "bench"]


def timed(command, env):
    start = time.monotonic()
    result = subprocess.run(command, env=env, capture_output=True, check=False, timeout=60)
    elapsed = time.monotonic() - start
    if result.returncode != 0:
        raise SystemExit(f"{command} failed: {result.stderr.decode(errors='replace')}")
    return elapsed, result.stdout


def measure(binary, baseline_line, runs):
    listing = [binary, "--list", "--json"]
    send = ["dbus-send", "--session", "--print-reply", "--dest=io.github.dorvane.Dorvane",
            "/io/github/dorvane/Dorvane"]
    ping = send + ["org.freedesktop.DBus.Peer.Ping"]
    raw = send + ["io.github.dorvane.Dorvane.Alarms.ListAlarmsJson"]
    times = {name: [] for name in ("list", "raw", "add", "ping", "version", "line")}
    with Desktop(binary=binary, accessibility=False) as d:
        d.write_settings(alarm_table())
        d.launch()
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: subprocess.run(listing, env=d.env, capture_output=True,
                                        check=False).returncode == 0, 30, "Dorvane on the bus")
        _, output = timed(listing, d.env)
        assert len(json.loads(output)["alarms"]) == ALARM_COUNT
        timed([binary] + ADDED, d.env)
        last = json.loads(timed(listing, d.env)[1])["alarms"][-1]
        assert last["message"] == "bench" and last["number"] == ALARM_COUNT + 1, last
        timed([binary, "--delete", str(ALARM_COUNT + 1)], d.env)
        for _ in range(runs):
            times["list"].append(timed(listing, d.env)[0])
            times["raw"].append(timed(raw, d.env)[0])
            times["add"].append(timed([binary] + ADDED, d.env)[0])
            timed([binary, "--delete", str(ALARM_COUNT + 1)], d.env)
            times["ping"].append(timed(ping, d.env)[0])
            times["version"].append(timed([binary, "--version"], d.env)[0])
            times["line"].append(timed([baseline_line], d.env)[0])
    return {name: statistics.median(values) * 1000 for name, values in times.items()}


def report(label, m):
    ratios = {"list": m["list"] / m["raw"], "add": m["add"] / m["ping"],
              "version": m["version"] / m["line"]}
    print(f"[{label}] dorvane --list --json, {ALARM_COUNT} alarms: {m['list']:.1f} ms; "
          f"dbus-send ListAlarmsJson: {m['raw']:.1f} ms; ratio {ratios['list']:.2f}")
    print(f"[{label}] dorvane --add: {m['add']:.1f} ms; dbus-send Peer.Ping: "
          f"{m['ping']:.1f} ms; ratio {ratios['add']:.2f}")
    print(f"[{label}] dorvane --version: {m['version']:.1f} ms; QtCore line: "
          f"{m['line']:.1f} ms; ratio {ratios['version']:.2f}")
    return ratios


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dorvane", required=True)
    parser.add_argument("--baseline-line", required=True)
    parser.add_argument("--also", action="append", default=[], metavar="LABEL=BIN")
    parser.add_argument("--runs", type=int, default=31)
    args = parser.parse_args()
    builds = [("now", args.dorvane)] + [tuple(item.split("=", 1)) for item in args.also]
    results = [(label, measure(binary, args.baseline_line, args.runs))
               for label, binary in builds]
    print(f"medians over {args.runs} runs")
    for label, m in results:
        ratios = report(label, m)
        if label == "now":
            for name, aim in AIMS.items():
                verdict = "OK" if ratios[name] <= aim else "ABOVE AIM"
                print(f"  {name}: ratio {ratios[name]:.2f} (aim: at most {aim}) {verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
