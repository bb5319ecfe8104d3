#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The alarm sound's costs, measured at a PulseAudio null sink of its own:

- how long from start() to the first audible sample: the first sound of a
  program (the player process started, GStreamer started in it), after
  prepare(), and once warm;
- the processor time the program and its player process spend while a
  sound rings until answered (all their threads; the sound server's own
  share shown beside it);
- how much the program's memory grows with the first ring, and after
  ten more, with the player process's own RSS beside it;
- what keeping GStreamer out of the program saves at start-up: the driver
  as built, and with libgstreamer preloaded (as linking it would load it).

    bench/alarmsound.py --driver build-bench/bin/alarm_sound_driver [--runs N]
    bench/alarmsound.py --program build/stage/bin/dorvane

With --program, the installed program itself on a private desktop (the
e2e harness) under a fake clock: an alarm with its own sound, ringing
until answered, set for 09:00 with the program started at 08:57:50. It
measures the RSS once docked (the player not yet started: it is started
two minutes ahead), the time from 09:00:00 to the first audible sample,
the processor time while it rings (the program, and the program with its
player) and the RSS after the first ring (the player's beside it).

GST_REGISTRY should name a registry file that outlives the run (run.sh
keeps one in its build folder), as the installed program's does.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "e2e"))
os.environ.setdefault("DORVANE_SOUND_DRIVER", "")

from soundrecording import (PulseServer, first_sound, player_pids,  # noqa: E402
                            write_tone_wav)

TARGET_LATENCY_MS = 300
TARGET_CPU_PERCENT = 5.0
TARGET_RSS_GROWTH_MIB = 10.0


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks


def first_sound_ms(pulse, driver, tone, prepare=False):
    if prepare:
        driver.send("prepare")
        time.sleep(1.5)
    rec = pulse.record()
    started = driver.start(sound=tone)
    driver.expect("finished", timeout=15)
    rec.wait_until(time.monotonic())
    rec.stop()
    heard = first_sound(rec, started)
    if heard is None:
        raise RuntimeError("nothing was heard")
    return (heard - started) * 1000


def player_of(pid):
    """The program's player process (the first ring has started it)."""
    pids = player_pids(pid)
    if len(pids) != 1:
        raise RuntimeError(f"{len(pids)} player processes")
    return pids[0]


def gstreamer_library():
    """libgstreamer's file, as the dynamic linker would find it."""
    out = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "libgstreamer-1.0.so.0 " in line and "x86-64" in line:
            return line.rsplit("=>", 1)[1].strip()
    return "libgstreamer-1.0.so.0"


def start_up(env, runs, linked=False):
    """Median time from exec to the driver's first line, and its RSS then:
    the program as built (GStreamer never loaded), and with GStreamer linked
    in (preloaded, as a link would load it)."""
    env = dict(env)
    if linked:
        env["LD_PRELOAD"] = gstreamer_library()
    times, sizes = [], []
    for _ in range(runs):
        t0 = time.monotonic()
        proc = subprocess.Popen([os.environ["DORVANE_SOUND_DRIVER"]], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        proc.stdout.readline()
        times.append((time.monotonic() - t0) * 1000)
        time.sleep(0.3)
        sizes.append(rss_kib(proc.pid) / 1024)
        proc.stdin.close()
        proc.wait(10)
    return statistics.median(times), statistics.median(sizes)


def verdict(value, limit):
    return "ok" if value <= limit else "OVER"


PROGRAM_START = "2024-03-05 08:57:50"
SECONDS_TO_ALARM = 130.0


def program_run(binary, ring_seconds):
    """The installed program from start to its first ring; prints the figures."""
    os.environ["DORVANE_BIN"] = os.path.abspath(binary)
    from harness import TRAY_PATHS, Desktop, wait_for  # noqa: PLC0415
    from soundrecording import Recorder  # noqa: PLC0415

    with tempfile.TemporaryDirectory(prefix="dorvane-sound-bench-") as folder, \
            Desktop(tray=TRAY_PATHS["xembed"], sound=True) as d:
        tone = os.path.join(folder, "tone.wav")
        write_tone_wav(tone)
        d.write_settings({
            "Settings": {"Alarm count": "1"},
            "Alarms": {"Alarm 001 Time": "2024/03/05-09:00", "Alarm 001 Disp": "2024/03/05-09:00",
                       "Alarm 001 Options": "FFFXX!0!1", "Alarm 001 Message": "Bench",
                       "Alarm 001 Sound": tone, "Alarm 001 Ring": "True"}})
        launched = time.monotonic()
        app = d.launch(faketime=PROGRAM_START, env={"FAKETIME_DONT_FAKE_MONOTONIC": "1",
                                                    "DONT_FAKE_MONOTONIC": "1"})
        alarm_at = launched + SECONDS_TO_ALARM
        d.wait_tray_icon(timeout=30)
        time.sleep(max(0.0, launched + 8 - time.monotonic()))
        with open(f"/proc/{app.pid}/maps") as f:
            loaded_docked = "libgstreamer" in f.read()
        docked = rss_kib(app.pid)
        rec = Recorder(d.env)
        try:
            first = wait_for(lambda: first_sound(rec, alarm_at - 1), SECONDS_TO_ALARM + 20,
                             "the alarm's first sound", interval=0.2)
            time.sleep(2)
            player = player_of(app.pid)
            cpu0, t0 = cpu_seconds(app.pid), time.monotonic()
            player0 = cpu_seconds(player)
            time.sleep(ring_seconds)
            cpu1, t1 = cpu_seconds(app.pid), time.monotonic()
            player1 = cpu_seconds(player)
            ringing = rss_kib(app.pid)
            player_rss = rss_kib(player)
            with open(f"/proc/{app.pid}/maps") as f:
                loaded_ringing = "libgstreamer" in f.read()
        finally:
            rec.stop()
        latency = (first - alarm_at) * 1000
        cpu = (cpu1 - cpu0) / (t1 - t0) * 100
        cpu_both = (cpu1 - cpu0 + player1 - player0) / (t1 - t0) * 100
        growth = (ringing - docked) / 1024
        print("the installed program:")
        for name, value, unit, limit in (
                ("09:00:00 to the first audible sample", latency, "ms", TARGET_LATENCY_MS),
                ("processor while ringing (program)", cpu, "% of a core", TARGET_CPU_PERCENT),
                ("processor while ringing (with player)", cpu_both, "% of a core",
                 TARGET_CPU_PERCENT),
                ("RSS growth from docked to ringing", growth, "MiB", TARGET_RSS_GROWTH_MIB)):
            print(f"  {name:42} {value:9.1f}  {unit:13} <= {limit:g} {verdict(value, limit)}")
        print(f"  RSS docked {docked / 1024:.1f} MiB (GStreamer "
              f"{'loaded' if loaded_docked else 'not loaded'}), ringing {ringing / 1024:.1f} MiB "
              f"(GStreamer {'loaded' if loaded_ringing else 'not loaded'}); the player process "
              f"{player_rss / 1024:.1f} MiB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--driver")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--ring-seconds", type=float, default=10)
    args = parser.parse_args()
    if args.program:
        program_run(args.program, args.ring_seconds)
        return
    if not args.driver:
        parser.error("--driver or --program is needed")
    os.environ["DORVANE_SOUND_DRIVER"] = os.path.abspath(args.driver)
    import test_alarm_sound  # noqa: PLC0415 - needs the driver's path first
    test_alarm_sound.DRIVER = os.environ["DORVANE_SOUND_DRIVER"]

    with tempfile.TemporaryDirectory(prefix="dorvane-sound-bench-") as folder, \
            PulseServer() as pulse:
        tone = os.path.join(folder, "tone.wav")
        write_tone_wav(tone)
        results = []

        # What loading GStreamer lazily saves at every start of the program.
        plain = start_up(pulse.env, args.runs)
        linked = start_up(pulse.env, args.runs, linked=True)
        print("start-up (to the driver's first line, and RSS then):")
        for name, (ms, mib) in (("GStreamer not loaded (as built)", plain),
                                ("GStreamer linked in", linked)):
            print(f"  {name:36} {ms:7.1f} ms {mib:7.1f} MiB")

        # A new program each time: its first sound starts the player.
        cold = []
        for _ in range(args.runs):
            driver = test_alarm_sound.Driver(pulse.env)
            try:
                cold.append(first_sound_ms(pulse, driver, tone))
            finally:
                driver.close()
        prepared = []
        for _ in range(args.runs):
            driver = test_alarm_sound.Driver(pulse.env)
            try:
                prepared.append(first_sound_ms(pulse, driver, tone, prepare=True))
            finally:
                driver.close()

        driver = test_alarm_sound.Driver(pulse.env)
        try:
            pid = driver.proc.pid
            time.sleep(0.5)
            before = rss_kib(pid)
            warm = [first_sound_ms(pulse, driver, tone)]  # the first ring
            time.sleep(1)
            after_first = rss_kib(pid)
            for _ in range(args.runs):
                warm.append(first_sound_ms(pulse, driver, tone))
            warm = warm[1:]

            player_rss = rss_kib(player_of(pid))
            driver.start(sound=tone, ring=True)
            time.sleep(2)
            player = player_of(pid)
            cpu0, server0, t0 = cpu_seconds(pid), cpu_seconds(pulse.proc.pid), time.monotonic()
            player0 = cpu_seconds(player)
            time.sleep(args.ring_seconds)
            cpu1, server1, t1 = cpu_seconds(pid), cpu_seconds(pulse.proc.pid), time.monotonic()
            player1 = cpu_seconds(player)
            driver.send("stop")
            cpu = (cpu1 - cpu0) / (t1 - t0) * 100
            cpu_both = (cpu1 - cpu0 + player1 - player0) / (t1 - t0) * 100
            server = (server1 - server0) / (t1 - t0) * 100
            for _ in range(10):
                driver.start(sound=tone)
                driver.expect("finished", timeout=15)
            time.sleep(1)
            after_more = rss_kib(pid)
            busiest = max(driver.calls, key=lambda c: c[2])
        finally:
            driver.close()

        growth = (after_first - before) / 1024
        more = (after_more - after_first) / 1024
        results = [
            ("start() to first sound, new program", statistics.median(cold), "ms",
             TARGET_LATENCY_MS),
            ("start() to first sound, after prepare()", statistics.median(prepared), "ms",
             TARGET_LATENCY_MS),
            ("start() to first sound, warm", statistics.median(warm), "ms", TARGET_LATENCY_MS),
            ("processor while ringing (program)", cpu, "% of a core", TARGET_CPU_PERCENT),
            ("processor while ringing (with player)", cpu_both, "% of a core",
             TARGET_CPU_PERCENT),
            ("RSS growth with the first ring", growth, "MiB", TARGET_RSS_GROWTH_MIB),
        ]
        print(f"{'measure':44} {'median':>9}  unit          target")
        for name, value, unit, limit in results:
            print(f"{name:44} {value:9.1f}  {unit:13} <= {limit:g} {verdict(value, limit)}")
        print(f"  first sound, new program, each run: {', '.join(f'{v:.0f}' for v in cold)} ms")
        print(f"  first sound, after prepare(), each run: "
              f"{', '.join(f'{v:.0f}' for v in prepared)} ms")
        print(f"  processor while ringing, the sound server: {server:.1f} % of a core")
        print(f"  RSS before the first ring {before / 1024:.1f} MiB, after it "
              f"{after_first / 1024:.1f} MiB, after 11 more sounds {after_more / 1024:.1f} MiB "
              f"({more:+.1f}); the player process {player_rss / 1024:.1f} MiB after the "
              f"first ring")
        print(f"  most processor time of one call on the GUI thread: {busiest[2]} us "
              f"({busiest[0].split()[0]}; {busiest[3]} waits)")


if __name__ == "__main__":
    main()
