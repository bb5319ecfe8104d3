#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The alarm sound against a real sound server: PulseAudio with a null sink,
its monitor recorded with parec, and its player process crashing, hanging
and outliving nothing. A test tone (440 Hz, 1.8 s of it and 0.2 s
of silence) is found in the recording by its frequency, so the theme's
fallback sound can never pass for it. Driven through alarm_sound_driver
(DORVANE_SOUND_DRIVER), which also times how long each call holds the GUI
thread."""

import os
import queue
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

from soundrecording import (PulseServer, level_near, player_pids, segments, windows,
                            write_tone_wav)
from waiting import run_test, wait_for

DRIVER = os.environ.get("DORVANE_SOUND_DRIVER", "")
# The longest the GUI thread may be held by the player in one call.
MAX_CALL_MICROSECONDS = 10_000


class Driver:
    """The driver process: commands in, what it says out (with arrival times)."""

    def __init__(self, env, args=()):
        self.proc = subprocess.Popen([DRIVER, *args], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=sys.stderr, text=True,
                                     bufsize=1)
        self.lines = queue.Queue()
        self.calls = []  # (command, microseconds)
        threading.Thread(target=self._read, daemon=True).start()
        self.expect("ready", timeout=20)

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put((time.monotonic(), line.rstrip("\n")))

    def send(self, command):
        """Send a command; return when it was sent, once its call returned."""
        sent = time.monotonic()
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        if command.split()[0] in ("prepare", "start", "stop"):
            line = self.expect(f"took {command.split()[0]} ")
            wall, processor, waits = (int(v) for v in line.split()[2:5])
            self.calls.append((command, wall, processor, waits))
        return sent

    def start(self, **request):
        import json  # noqa: PLC0415
        return self.send("start " + json.dumps(request))

    def expect(self, prefix, timeout=10):
        deadline = time.monotonic() + timeout
        skipped = []
        while True:
            left = deadline - time.monotonic()
            try:
                _, line = self.lines.get(timeout=max(left, 0.01))
            except queue.Empty:
                raise AssertionError(f"no {prefix!r} from the driver in {timeout} s; "
                                     f"it said {skipped}") from None
            if line.startswith(prefix):
                for other in skipped:  # keep what was passed over for later
                    self.lines.put((0, other))
                return line
            skipped.append(line)

    def said(self):
        """Everything said since the last look, without waiting."""
        out = []
        while not self.lines.empty():
            out.append(self.lines.get()[1])
        return out

    def players(self):
        """The pids of the player processes the driver runs now."""
        return player_pids(self.proc.pid)

    def player(self):
        """The one player process, once it runs."""
        return wait_for(lambda: self.players()[0] if len(self.players()) == 1 else None, 10,
                        "one player process")

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def tone_runs(recording):
    return segments(windows(recording), tone=True)


def check_ring_until_answered(pulse, driver, tone):
    rec = pulse.record()
    started = driver.start(sound=tone, ring=True)
    time.sleep(3)
    streams = pulse.sink_inputs()
    assert len(streams) == 1, streams
    props = streams[0]["properties"]
    assert props.get("media.role") == "alarm", props
    assert props.get("application.name") == "Dorvane", props
    time.sleep(4.5)
    stopped = driver.send("stop")
    rec.wait_until(stopped + 1)
    rec.stop()
    runs = [r for r in tone_runs(rec) if r[0] >= started - 0.1]
    assert len(runs) >= 3, f"the tone played {len(runs)} time(s): {runs}"
    gaps = [b[0] - a[1] for a, b in zip(runs, runs[1:])]
    assert max(gaps) <= 2.0, f"gaps between repeats {gaps}"
    assert runs[0][0] - started <= 2.0, f"the first tone came {runs[0][0] - started:.2f} s late"
    heard = segments(windows(rec))
    last = max(end for _, end in heard)
    assert last <= stopped + 0.3, f"sound went on {last - stopped:.2f} s after stop()"
    print(f"ring until answered: {len(runs)} repeats, longest gap {max(gaps):.2f} s, "
          f"silent {max(0.0, last - stopped):.2f} s after stop()")


def tone_level(pulse, driver, tone, volume):
    """The tone's steady level at a volume, and the stream's own volume."""
    rec = pulse.record()
    started = driver.start(sound=tone, volume=volume)
    time.sleep(1)
    stream_volumes = [ch["value_percent"] for s in pulse.sink_inputs()
                      for ch in s["volume"].values()]
    driver.expect("finished", timeout=10)
    rec.wait_until(time.monotonic())
    rec.stop()
    found = [w for w in windows(rec) if w[0] >= started and w[2] >= 0.8]
    assert len(found) > 20, f"too little of the tone at {volume} %: {len(found)} windows"
    middle = found[5:-5]
    return sum(level for _, level, _ in middle) / len(middle), stream_volumes


def check_volume(pulse, driver, tone):
    full, _ = tone_level(pulse, driver, tone, 100)
    half, stream_volumes = tone_level(pulse, driver, tone, 50)
    # The gain is the pipeline's: the server's stream stays at its own 100 %.
    assert stream_volumes and all(v == "100%" for v in stream_volumes), stream_volumes
    drop = half - full
    assert abs(drop - (-6.02)) <= 1.5, f"50 % is {drop:.2f} dB against 100 %"
    print(f"volume: 100 % at {full:.1f} dBFS, 50 % at {half:.1f} dBFS ({drop:+.2f} dB)")


def check_fade(pulse, driver, tone):
    rec = pulse.record()
    started = driver.start(sound=tone, ring=True, fade=10)
    time.sleep(11)
    stopped = driver.send("stop")
    rec.wait_until(stopped)
    rec.stop()
    found = windows(rec)
    levels = [level_near(found, started + s) for s in (2, 5, 10)]
    assert levels[0] < levels[1] < levels[2], f"levels at 2, 5, 10 s: {levels}"
    assert levels[2] - levels[0] >= 6, f"the fade rose only {levels[2] - levels[0]:.1f} dB"
    print("fade-in: " + ", ".join(f"{s} s {l:.1f} dBFS" for s, l in zip((2, 5, 10), levels)))


def check_once(pulse, driver, tone):
    rec = pulse.record()
    started = driver.start(sound=tone)
    driver.expect("finished", timeout=10)
    time.sleep(3)
    rec.wait_until(time.monotonic())
    rec.stop()
    runs = [r for r in tone_runs(rec) if r[0] >= started - 0.1]
    assert len(runs) == 1, f"a sound rung once played {len(runs)} times: {runs}"
    assert 1.5 <= runs[0][1] - runs[0][0] <= 2.1, runs
    print(f"once: one tone of {runs[0][1] - runs[0][0]:.2f} s")


def check_missing_file(pulse, driver, folder):
    rec = pulse.record()
    started = driver.start(sound=f"{folder}/gone.wav")
    line = driver.expect("fallback ")
    assert line == "fallback theme could not play gone.wav: the file is missing", line
    driver.expect("finished", timeout=10)
    rec.wait_until(time.monotonic())
    rec.stop()
    found = [w for w in windows(rec) if w[0] >= started]
    assert segments(found), "nothing played in place of the missing file"
    assert not segments(found, tone=True), "the fallback sounded like the tone"
    print("missing file: the theme's alarm sound played instead")


def check_bad_inputs(driver, folder):
    """Each bad sound is named with its reason, and the theme sound plays."""
    fifo = os.path.join(folder, "pipe.ogg")
    os.mkfifo(fifo)
    open(os.path.join(folder, "empty.ogg"), "wb").close()
    with open(os.path.join(folder, "huge.ogg"), "wb") as f:
        f.truncate(100_000_001)
    with open(os.path.join(folder, "notes.ogg"), "w") as f:
        f.write("Not a sound at all, only words.\n" * 40)
    cases = [
        (fifo, "could not play pipe.ogg: it is a named pipe, not a sound file"),
        (f"{folder}/empty.ogg", "could not play empty.ogg: the file is empty"),
        (f"{folder}/huge.ogg", "could not play huge.ogg: the file is larger than 100 MB"),
        ("/dev/zero", "could not play zero: it is a device, not a sound file"),
        (folder, f"could not play {os.path.basename(folder)}: it is a folder, not a sound file"),
        (f"{folder}/notes.ogg", "could not play notes.ogg: it is not a sound file"),
        ("no-such-sound", "could not play no-such-sound: the sound theme has no sound of that name"),
    ]
    for sound, reason in cases:
        driver.start(sound=sound)
        line = driver.expect("fallback ", timeout=10)
        assert line == f"fallback theme {reason}", f"{sound}: {line}"
        driver.send("stop")
    assert stat.S_ISFIFO(os.stat(fifo).st_mode)


def check_no_server(env, tone):
    driver = Driver(dict(env, PULSE_SERVER="unix:/nonexistent/pulse/native"))
    try:
        driver.start(sound=tone, ring=True)
        line = driver.expect("fallback ", timeout=10)
        assert line.startswith("fallback bell could not play tone.wav: the sound server "), line
        time.sleep(1)
        assert "finished" not in driver.said(), "the bell stopped ringing by itself"
        driver.send("stop")
    finally:
        driver.close()
    return driver.calls


def check_server_dies(pulse, driver, tone):
    driver.start(sound=tone, ring=True)
    time.sleep(1.5)
    pulse.stop()
    line = driver.expect("fallback ", timeout=10)
    assert line.startswith("fallback bell could not play tone.wav: "), line
    driver.send("stop")


def gone(pid):
    """True once the process has ended (a zombie left to its parent counts)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def check_player_crashes(pulse, driver, tone):
    """A player that dies while it rings is a failure of that sound: the
    theme's sound plays instead, from a new player."""
    driver.start(sound=tone, ring=True)
    time.sleep(1.5)
    crashed = driver.player()
    os.kill(crashed, signal.SIGKILL)
    line = driver.expect("fallback ", timeout=10)
    assert line == "fallback theme could not play tone.wav: the sound player stopped unexpectedly", \
        line
    rec = pulse.record()
    time.sleep(2)
    rec.wait_until(time.monotonic())
    rec.stop()
    assert segments(windows(rec)), "nothing played after the player crashed"
    assert driver.player() != crashed
    driver.send("stop")
    print("player crashed: the theme's sound played from a new player")


def check_player_hangs(driver, tone):
    """A player that does not answer a stop is killed at once, and the next
    sound gets a new one."""
    driver.start(sound=tone, ring=True)
    time.sleep(1.5)
    hung = driver.player()
    os.kill(hung, signal.SIGSTOP)
    stopped = driver.send("stop")
    wait_for(lambda: gone(hung), 5, "the hung player to be killed")
    killed = time.monotonic() - stopped
    assert killed <= 0.3, f"the hung player was killed {killed:.2f} s after stop()"
    driver.start(sound=tone)
    driver.expect("finished", timeout=10)
    assert driver.player() != hung
    print(f"player hung: killed {killed * 1000:.0f} ms after stop()")


def check_player_outlived(env):
    """The player never outlives the program, even one killed outright."""
    driver = Driver(env)
    try:
        driver.send("prepare")
        player = driver.player()
        driver.proc.kill()
        driver.proc.wait()
        wait_for(lambda: gone(player), 5, "the player to end with the program")
    finally:
        driver.close()
    print("program killed: its player ended too")


def check_player_missing(env, folder, tone):
    driver = Driver(env, ["--player", f"{folder}/no-player"])
    try:
        driver.start(sound=tone, ring=True)
        line = driver.expect("fallback ", timeout=10)
        assert line.startswith("fallback bell could not play tone.wav: the sound player could "
                               "not be started ("), line
        driver.send("stop")
        return driver.calls
    finally:
        driver.close()


def check_calls(calls):
    """No call holds the GUI thread for long: none computes for more than
    the limit, and one that took longer by the clock never slept waiting
    for something (the machine ran other programs meanwhile)."""
    longest = max(calls, key=lambda c: c[1])
    busiest = max(calls, key=lambda c: c[2])
    print(f"GUI thread: longest call {longest[1]} us ({longest[0].split()[0]}), "
          f"most processor {busiest[2]} us ({busiest[0].split()[0]}), "
          f"calls that slept {sum(1 for c in calls if c[3])} of {len(calls)}")
    assert busiest[2] <= MAX_CALL_MICROSECONDS, busiest
    waited = [c for c in calls if c[1] > MAX_CALL_MICROSECONDS and c[3] > 0]
    assert not waited, f"calls that waited: {waited}"


class RingLimit:
    """A sound ringing until answered with the shortest limit, one minute,
    on a sound server of its own, while the other checks run."""

    def __init__(self, tone):
        self.pulse = PulseServer()
        self.pulse.start()
        self.driver = Driver(self.pulse.env)
        self.started = self.driver.start(sound=tone, ring=True, limit=1)

    def check(self):
        try:
            assert len(self.pulse.sink_inputs()) == 1, "the sound stopped before its limit"
            left = self.started + 60 - time.monotonic()
            line = self.driver.expect("finished", timeout=max(left, 0) + 10)
            assert line == "finished"
            ended = time.monotonic() - self.started
            assert 59 <= ended <= 62, f"the limit of a minute ended the sound after {ended:.1f} s"
            time.sleep(0.5)
            assert self.pulse.sink_inputs() == [], "the sound plays on past its limit"
            print(f"ring limit: the sound stopped after {ended:.1f} s")
            return self.driver.calls
        finally:
            self.driver.close()
            self.pulse.stop()


def test_alarm_sound():
    assert DRIVER, "DORVANE_SOUND_DRIVER is not set"
    with tempfile.TemporaryDirectory(prefix="dorvane-sound-") as folder, \
            PulseServer() as pulse:
        tone = os.path.join(folder, "tone.wav")
        write_tone_wav(tone)
        limited = RingLimit(tone)
        driver = Driver(pulse.env)
        calls = []
        try:
            check_ring_until_answered(pulse, driver, tone)
            check_volume(pulse, driver, tone)
            check_fade(pulse, driver, tone)
            check_once(pulse, driver, tone)
            check_missing_file(pulse, driver, folder)
            check_bad_inputs(driver, folder)
            calls += check_no_server(pulse.env, tone)
            calls += limited.check()  # within the minute of its limit
            check_player_crashes(pulse, driver, tone)
            check_player_hangs(driver, tone)
            check_player_outlived(pulse.env)
            calls += check_player_missing(pulse.env, folder, tone)
            check_server_dies(pulse, driver, tone)
        finally:
            driver.close()
            calls += driver.calls
            limited.pulse.stop()
        check_calls(calls)


if __name__ == "__main__":
    run_test(test_alarm_sound)
