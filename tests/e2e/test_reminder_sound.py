#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An alarm's own sound through the installed program, heard on the
desktop's PulseAudio (a null sink recorded with parec). A test tone of
440 Hz is recognised by its frequency, so the theme's fallback sound can
never pass for it. One run of the program, under a fake clock, holds four
alarms added with --add for the same minute, reminded one after another:

1. --sound tone.wav (a relative path, from the caller's folder) --ring:
   the tone at least three times with no gap over 2 s, silent within
   0.3 s of --accept; the window has its "Silence" button.
2. --sound <folder>/gone.wav: the theme's sound plays instead and the
   reminder says on a line of its own which sound failed and why.
3. --volume 50, rung once: one tone, about 6 dB below the first.
4. --ring --fade 10: the level rises at 2, 5 and 10 s.

An idle program, before any of this, has no GStreamer mapped, nor has the
program after it: GStreamer plays in its player process.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from harness import TRAY_PATHS, Desktop, run_test, wait_for
from soundrecording import (Recorder, level_near, player_pids, segments, windows,
                            write_tone_wav)

TITLE = "Meep! Meep! Meep!"
START = "2024-03-05 08:59:35"
WHEN = "2024-03-05 09:00"


def cli(d, *args, cwd=None):
    return subprocess.run([d.binary, *args], env=d.env, capture_output=True, text=True,
                          timeout=60, cwd=cwd)


def add(d, message, *options, cwd=None):
    result = cli(d, "--add", WHEN, message, *options, cwd=cwd)
    assert result.returncode == 0, (message, result.stdout, result.stderr)


def gstreamer_mapped(pid):
    with open(f"/proc/{pid}/maps") as f:
        return "libgstreamer" in f.read()


def reminder_showing(d, pid, message):
    """(time it was seen, its window) once the reminder of ``message`` shows."""
    def showing():
        for _, name, win in d.windows(pid):
            if name == TITLE and any(message in t for t in d.texts(win)):
                return time.monotonic(), win
        return None
    return wait_for(showing, 40, f"the reminder of {message!r}", interval=0.05)


def accept(d):
    """--accept; the time its answer came back."""
    result = cli(d, "--accept")
    answered = time.monotonic()
    assert result.returncode == 0, (result.stdout, result.stderr)
    return answered


def tone_runs(found, start, end):
    return [r for r in segments(found, tone=True) if start - 0.1 <= r[0] < end]


def steady_level(found, start, end):
    levels = [level for t, level, share in found if start <= t < end and share >= 0.8]
    middle = levels[5:-5]
    assert len(middle) > 10, f"too little of the tone between {start:.1f} and {end:.1f}"
    return sum(middle) / len(middle)


def add_alarms(d, folder, tone):
    add(d, "Ring A", "--sound", "tone.wav", "--ring", cwd=folder)
    add(d, "Missing D", "--sound", os.path.join(folder, "gone.wav"))
    add(d, "Once B", "--sound", tone, "--volume", "50")
    add(d, "Fade C", "--sound", tone, "--ring", "--fade", "10")
    listed = json.loads(cli(d, "--list", "--json").stdout)["alarms"]
    assert [(a["sound"], a["ring"], a["volume"], a["fade"]) for a in listed] == [
        (tone, True, 100, 0), (os.path.join(folder, "gone.wav"), False, 100, 0),
        (tone, False, 50, 0), (tone, True, 100, 10)], listed
    refused = cli(d, "--add", WHEN, "Too loud", "--volume", "101")
    assert refused.returncode == 2, refused
    assert "--volume must be a whole number of percent from 10 to 100" in refused.stderr, refused


def test_reminder_sound():
    with tempfile.TemporaryDirectory(prefix="dorvane-tone-") as folder, \
            Desktop(tray=TRAY_PATHS["xembed"], sound=True) as d:
        tone = os.path.join(folder, "tone.wav")
        write_tone_wav(tone)
        # The player's clocks are the monotonic ones: left real, as the
        # flushing seek that repeats a sound needs them.
        app = d.launch(faketime=START, env={"FAKETIME_DONT_FAKE_MONOTONIC": "1",
                                            "DONT_FAKE_MONOTONIC": "1"})
        d.wait_tray_icon(timeout=30)
        assert not gstreamer_mapped(app.pid), "an idle program has GStreamer loaded"
        rec = Recorder(d.env)
        try:
            add_alarms(d, folder, tone)

            shown_a, win = reminder_showing(d, app.pid, "Ring A")
            assert "Silence" in d.buttons(win), d.buttons(win)
            time.sleep(7.5)
            accepted_a = accept(d)

            _, win = reminder_showing(d, app.pid, "Missing D")
            texts = d.texts(win)
            assert "Could not play gone.wav: the file is missing" in texts, texts
            time.sleep(2)
            accepted_d = accept(d)

            shown_b, _ = reminder_showing(d, app.pid, "Once B")
            time.sleep(4)
            accepted_b = accept(d)

            shown_c, _ = reminder_showing(d, app.pid, "Fade C")
            time.sleep(11)
            accepted_c = accept(d)
            # GStreamer plays in the player process, never in the program.
            assert not gstreamer_mapped(app.pid), "the program has GStreamer loaded"
            players = player_pids(app.pid)
            assert len(players) == 1 and gstreamer_mapped(players[0]), players
            rec.wait_until(accepted_c + 1)
        finally:
            rec.stop()
        found = windows(rec)

        runs = tone_runs(found, shown_a - 1, accepted_a + 1)
        heard = [(round(a - shown_a, 2), round(b - shown_a, 2)) for a, b in segments(found)
                 if shown_a - 1 <= a < accepted_a + 1]
        assert len(runs) >= 3, (f"the ringing tone played {len(runs)} time(s) "
                                f"(sound heard at {heard}, answered at "
                                f"{accepted_a - shown_a:.2f} s)")
        gaps = [b[0] - a[1] for a, b in zip(runs, runs[1:])]
        assert max(gaps) <= 2.0, f"gaps between repeats {gaps}"
        after = runs[-1][1] - accepted_a
        assert after <= 0.3, f"the tone went on {after:.2f} s after --accept"
        print(f"ring until answered: {len(runs)} repeats, longest gap {max(gaps):.2f} s, "
              f"{max(after, 0):.2f} s after --accept")

        fallback = [r for r in segments(found) if accepted_a + 0.3 < r[0] < accepted_d]
        assert fallback, "nothing played in place of the missing file"
        assert not tone_runs(found, accepted_a + 0.3, accepted_d), "the fallback was the tone"

        once = tone_runs(found, shown_b - 1, accepted_b + 1)
        assert len(once) == 1, f"a sound rung once played {len(once)} times: {once}"
        drop = (steady_level(found, once[0][0], once[0][1]) -
                steady_level(found, runs[0][0], runs[-1][1]))
        assert abs(drop - (-6.02)) <= 1.5, f"50 % is {drop:.2f} dB against 100 %"
        print(f"once at 50 %: one tone, {drop:+.2f} dB against 100 %")

        levels = [level_near(found, shown_c + s) for s in (2, 5, 10)]
        assert levels[0] < levels[1] < levels[2], f"levels at 2, 5, 10 s: {levels}"
        assert levels[2] - levels[0] >= 6, f"the fade rose only {levels[2] - levels[0]:.1f} dB"
        print("fade-in: " + ", ".join(f"{s} s {lv:.1f} dBFS" for s, lv in zip((2, 5, 10), levels)))
        assert not tone_runs(found, accepted_c + 0.3, accepted_c + 1), "the fade rang on"


if __name__ == "__main__":
    run_test(test_reminder_sound)
