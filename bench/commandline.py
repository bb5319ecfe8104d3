# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line against the least a D-Bus call can cost, in one session.

Run by bench/run.sh with /usr/bin/python3 and tests/e2e on PYTHONPATH:

    commandline.py --dorvane BIN [--runs 31]

Dorvane runs with 999 alarms in its settings on a private Xvfb desktop with
trayer. Each round times, from exec to exit, ``dorvane --list --json`` (which
asks the running copy over the session bus and prints every alarm) and
``dbus-send`` of a trivial call (Peer.Ping) to the same running copy, one
right after the other, then ``dbus-send`` of the same call the command makes
(ListAlarmsJson): what the running copy and the bus take to hand over the
list, with a client that loads nothing but libdbus. The medians and their
ratios are printed; the machine is shared, so only the ratios mean much.
Aim: at most twice the ping's time.
"""

import argparse
import json
import statistics
import subprocess
import sys
import time

from harness import Desktop, wait_for
from measure import ALARM_COUNT, alarm_table

TARGET_RATIO = 2.0


def timed(command, env):
    start = time.monotonic()
    result = subprocess.run(command, env=env, capture_output=True, check=False, timeout=60)
    elapsed = time.monotonic() - start
    if result.returncode != 0:
        raise SystemExit(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return elapsed, result.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dorvane", required=True)
    parser.add_argument("--runs", type=int, default=31)
    args = parser.parse_args()
    listing = [args.dorvane, "--list", "--json"]
    send = ["dbus-send", "--session", "--print-reply", "--dest=io.github.dorvane.Dorvane",
            "/io/github/dorvane/Dorvane"]
    ping = send + ["org.freedesktop.DBus.Peer.Ping"]
    raw = send + ["io.github.dorvane.Dorvane.Alarms.ListAlarmsJson"]
    with Desktop(binary=args.dorvane, accessibility=False) as d:
        d.write_settings(alarm_table())
        d.launch()
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: subprocess.run(listing, env=d.env, capture_output=True,
                                        check=False).returncode == 0, 30, "Dorvane on the bus")
        _, output = timed(listing, d.env)
        assert len(json.loads(output)["alarms"]) == ALARM_COUNT
        lists, pings, raws = [], [], []
        for _ in range(args.runs):
            lists.append(timed(listing, d.env)[0])
            pings.append(timed(ping, d.env)[0])
            raws.append(timed(raw, d.env)[0])
    list_ms = statistics.median(lists) * 1000
    ping_ms = statistics.median(pings) * 1000
    raw_ms = statistics.median(raws) * 1000
    ratio = list_ms / ping_ms
    print(f"dorvane --list --json, {ALARM_COUNT} alarms: median {list_ms:.1f} ms "
          f"over {args.runs} runs")
    print(f"dbus-send Peer.Ping to the same copy: median {ping_ms:.1f} ms")
    print(f"dbus-send ListAlarmsJson to the same copy: median {raw_ms:.1f} ms "
          f"(ratio {raw_ms / ping_ms:.2f} to the ping; the command takes "
          f"{list_ms / raw_ms:.2f} times as long)")
    print(f"ratio {ratio:.2f} (aim: at most {TARGET_RATIO:.0f}) "
          f"{'OK' if ratio <= TARGET_RATIO else 'ABOVE AIM'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
