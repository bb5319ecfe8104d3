# SPDX-License-Identifier: GPL-3.0-or-later
"""Gamma correction on a Wayland compositor with wlr-gamma-control (our own
test compositor, reached through the ramp's own connection while Qt runs on
X): Set puts the profile on every output and keeps the controls, a monitor
plugged in later gets the forced profile, Capture writes the ramp last set,
a program that dies hands the outputs back; an output with a profile of its
own gets that one; a compositor that answers "failed" gives the
not-possible message, and a blanking profile is refused before any output
is touched."""
import glob
import os
import time

from gammaramp import as_applied, image_slots, profile_bytes, profile_records, test_ramp
from harness import (Desktop, HarnessError, _do_action, _role, assert_alive, run_test, wait_for,
                     walk)
from test_gamma import choose, open_gamma_window
from test_gamma_wayland import NOT_POSSIBLE
from wlrgamma import COMPOSITOR, GammaCompositor

WARM = test_ramp(1)
COOL = test_ramp(3)
SANITY = "Sanity error while loading gamma profile 'gamma_black.dat'"


def message(d, app, text):
    def box():
        for _, title, win in d.windows(app.pid):
            if any(text in t for t in d.texts(win)):
                return title, win
        return None
    return wait_for(box, 20, f"the message {text!r}")


def outputs_hold(wlr, names, ramp, what):
    def held():
        ramps = wlr.ramps()
        return all(ramps.get(name) == ramp for name in names)
    try:
        wait_for(held, 8, what)
    except HarnessError:
        raise HarnessError(f"{what}: outputs given {sorted(wlr.ramps())}") from None


def check_set_and_plug(d, wlr):
    app = d.launch(env=wlr.env)
    d.wait_tray_icon()
    d.wait_icon_settled()
    win = open_gamma_window(d, app.pid)
    choose(d, win, "Warm")
    _do_action(next(a for a in walk(win) if _role(a) == "check box"))
    d.press(win, "Set this profile")
    warm = as_applied(WARM)
    outputs_hold(wlr, ["DVN-1", "DVN-2"], warm, "the Warm profile on both outputs")
    assert wlr.restored() == [], f"controls dropped while the profile stays: {wlr.restored()}"

    wlr.plug_output()
    outputs_hold(wlr, ["DVN-3"], warm, "the forced profile on the output plugged in")

    win = open_gamma_window(d, app.pid)
    d.press(win, "Capture current display profile")
    captured = wait_for(lambda: glob.glob(os.path.join(d.data_dir, "gamma_2*.dat")), 10,
                        "the captured profile file")
    with open(captured[0], "rb") as f:
        records = profile_records(f.read())
    slots = image_slots(warm)
    assert [r[:2] for r in records] == [(slots[i], slots[257 + i]) for i in range(256)], \
        "the capture is not the ramp last set"

    # A program that dies hands every output back to the compositor.
    app.kill()
    wait_for(lambda: sorted(wlr.restored()) == ["DVN-1", "DVN-2", "DVN-3"], 10,
             "the original ramps back after the program died")
    assert "GammaFailed" not in d.read_settings().get("Settings", {})


def check_own_profile(d):
    with open(os.path.join(d.data_dir, "gamma_cool.dat"), "wb") as f:
        f.write(profile_bytes("Cool", COOL))
    d.write_settings({"Settings": {"GammaProfile": "gamma_warm.dat", "GammaForce": "True",
                                   "GammaProfile DVN-2": "gamma_cool.dat"}})
    wlr = GammaCompositor(d, "wayland-screens")
    app = d.launch(env=wlr.env)
    outputs_hold(wlr, ["DVN-1"], as_applied(WARM), "the common profile on the first output")
    outputs_hold(wlr, ["DVN-2"], as_applied(COOL), "its own profile on the second output")
    # The compositor going away costs the program its ramps, not its life.
    wlr.proc.terminate()
    wlr.proc.wait(timeout=10)
    time.sleep(1)
    assert_alive(app)
    d.terminate(app)


def check_failed(d):
    wlr = GammaCompositor(d, "wayland-failing", "--fail-set")
    app = d.launch(env=wlr.env)
    title, win = message(d, app, NOT_POSSIBLE)
    assert title == "Dorvane", title
    assert "GammaFailed" not in d.read_settings().get("Settings", {})
    d.press(win, "OK")
    d.terminate(app)


def check_blanking_refused(d):
    with open(os.path.join(d.data_dir, "gamma_black.dat"), "wb") as f:
        f.write(profile_bytes("Black", ([0] * 256, [0] * 256, [0] * 256)))
    d.write_settings({"Settings": {"GammaProfile": "gamma_black.dat", "GammaForce": "True"}})
    wlr = GammaCompositor(d, "wayland-blank")
    app = d.launch(env=wlr.env)
    title, win = message(d, app, SANITY)
    assert title == "Dorvane's Gamma Correction", title
    d.press(win, "OK")
    assert wlr.ramps() == {}, "a blanking profile reached an output"
    d.terminate(app)


def main():
    if not COMPOSITOR:
        raise HarnessError("DORVANE_GAMMA_COMPOSITOR is not set")
    with Desktop() as d:
        os.makedirs(d.data_dir, exist_ok=True)
        with open(os.path.join(d.data_dir, "gamma_warm.dat"), "wb") as f:
            f.write(profile_bytes("Warm", WARM, (2.2, 2.0, 1.8)))
        check_set_and_plug(d, GammaCompositor(d, "wayland-gamma"))
        check_own_profile(d)
        check_failed(d)
        check_blanking_refused(d)


if __name__ == "__main__":
    run_test(main)
