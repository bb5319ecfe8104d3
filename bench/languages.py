# SPDX-License-Identifier: GPL-3.0-or-later
"""Dorvane in German against Dorvane in English, in one desktop.

Run by bench/run.sh with /usr/bin/python3 and tests/e2e and bench on
PYTHONPATH:

    languages.py --dorvane BIN [--runs 9]

The installed program (999 alarms in its settings) is started in turn with
LANG=C, which loads no catalogue, and with LANG=de_DE.UTF-8, which loads
Dorvane's German catalogue and Qt's; each start has the machine to itself.
For each: the time from exec until its icon is docked and the resident
memory once docked. Prints the medians and the German start's cost over the
English one against the targets: at most 2 ms later and 0.5 MiB larger.
"""

import argparse
import statistics
import sys
import time

from harness import Desktop, assert_alive, wait_for
from measure import (DOCK_POLL_S, DOCK_TIMEOUT_S, SETTLE_S, DockWatch, alarm_table,
                     fresh_session, rss_kib, stop)

LANGUAGES = {"English": "C", "German": "de_DE.UTF-8"}
TARGET_LAUNCH_MS = 2.0
TARGET_RSS_MIB = 0.5


def start(desktop, watch, lang):
    """(seconds from exec to docked icon, KiB resident once settled)."""
    env = fresh_session(desktop)
    env.update({"LANG": lang, "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""})
    began = time.monotonic()
    proc = desktop.launch(env=env)
    try:
        wait_for(lambda: watch.docked(proc.pid) or (assert_alive(proc, lang) and None),
                 DOCK_TIMEOUT_S, f"the icon of Dorvane under {lang} to dock",
                 interval=DOCK_POLL_S)
        docked = time.monotonic() - began
        time.sleep(SETTLE_S)
        assert_alive(proc, lang)
        return docked, rss_kib(proc.pid)
    finally:
        stop(desktop, proc)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dorvane", required=True)
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()

    results = {label: {"launch": [], "rss": []} for label in LANGUAGES}
    with Desktop(binary=args.dorvane, tray="trayer", accessibility=False) as desktop:
        desktop.write_settings(alarm_table())
        watch = DockWatch(desktop)
        for lang in LANGUAGES.values():  # cold caches are no language's cost
            start(desktop, watch, lang)
        labels = list(LANGUAGES)
        for run in range(args.runs):
            # Each language starts first in turn.
            for label in labels[run % 2:] + labels[:run % 2]:
                launch, rss = start(desktop, watch, LANGUAGES[label])
                results[label]["launch"].append(launch)
                results[label]["rss"].append(rss)
            print(f"  run {run + 1}/{args.runs}: " + "; ".join(
                f"{label} {results[label]['launch'][-1] * 1000:.1f} ms to dock, "
                f"{results[label]['rss'][-1] / 1024:.2f} MiB" for label in labels), flush=True)
        watch.close()

    median = {label: {key: statistics.median(values) for key, values in r.items()}
              for label, r in results.items()}
    launch_ms = (median["German"]["launch"] - median["English"]["launch"]) * 1000
    rss_mib = (median["German"]["rss"] - median["English"]["rss"]) / 1024
    for label in labels:
        print(f"{label}: {median[label]['launch'] * 1000:.1f} ms to dock, "
              f"{median[label]['rss'] / 1024:.2f} MiB once docked (medians of {args.runs})")
    ok = launch_ms <= TARGET_LAUNCH_MS and rss_mib <= TARGET_RSS_MIB
    print(f"German over English: {launch_ms:+.1f} ms (target <= +{TARGET_LAUNCH_MS:g}), "
          f"{rss_mib:+.2f} MiB (target <= +{TARGET_RSS_MIB:g}): {'met' if ok else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
