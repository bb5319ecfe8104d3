# SPDX-License-Identifier: GPL-3.0-or-later
"""A profile per screen on X11, with two RandR CRTCs: Xvfb with two X
screens of one display (Xvfb has one CRTC per screen, and a monitor made
with ``xrandr --setmonitor`` has no ramp of its own). A forced profile puts
each screen's own choice on its CRTC, the common one elsewhere; the gamma
window's screen chooser sets one screen and keeps it by output name."""
import os
import time

from gammaramp import as_applied, get_ramp, profile_bytes, set_ramp, test_ramp
from harness import Desktop, HarnessError, _name, _role, run_test, wait_for, walk
from test_gamma import open_gamma_window

WARM = test_ramp(1)
COOL = test_ramp(3)
START = test_ramp(2)
# Both X screens' outputs are called "screen": the second gets "-2".
FIRST, SECOND = "screen", "screen-2"


def ramps_become(d, wanted, what):
    """wanted: {display: ramp}"""
    def held():
        return all(get_ramp(display) == ramp for display, ramp in wanted.items())
    try:
        wait_for(held, 8, what)
    except HarnessError:
        seen = {display: get_ramp(display) == ramp for display, ramp in wanted.items()}
        raise HarnessError(f"{what}: which screens hold their ramp: {seen}") from None


def step_to(d, win, which, entry, key):
    """Press ``key`` until the ``which``-th list of the window shows ``entry``."""
    def shown():
        names = [_name(a) for a in walk(win) if _role(a) == "combo box"]
        if len(names) > which and names[which] == entry:
            return True
        d.key(key)
        time.sleep(0.3)
        return False
    wait_for(shown, 10, f"the entry {entry!r}", interval=0.2)


def main():
    with Desktop(depth=24, screens=2) as d:
        second = f"{d.display}.1"
        os.makedirs(d.data_dir, exist_ok=True)
        for name, ramp in (("Warm", WARM), ("Cool", COOL)):
            with open(os.path.join(d.data_dir, f"gamma_{name.lower()}.dat"), "wb") as f:
                f.write(profile_bytes(name, ramp))
        d.write_settings({"Settings": {"GammaProfile": "gamma_warm.dat", "GammaForce": "True",
                                       f"GammaProfile {SECOND}": "gamma_cool.dat"}})
        for display in (d.display, second):
            set_ramp(display, START)
        app = d.launch()
        d.wait_tray_icon()
        ramps_become(d, {d.display: as_applied(WARM), second: as_applied(COOL)},
                     "each screen's forced profile")

        win = open_gamma_window(d, app.pid)
        d.key("Tab")  # from the profile list to the screen chooser
        step_to(d, win, 1, FIRST, "Down")
        d.key("shift+Tab")
        d.key("Home")
        step_to(d, win, 0, "Cool", "Down")
        d.press(win, "Set this profile")
        d.wait_gone("Gamma correction", pid=app.pid)
        ramps_become(d, {d.display: as_applied(COOL), second: as_applied(COOL)},
                     "Cool on the first screen too")
        settings = d.read_settings()["Settings"]
        assert settings.get(f"GammaProfile {FIRST}") == "gamma_cool.dat", settings
        assert settings.get("GammaProfile") == "gamma_warm.dat", settings
        assert "GammaFailed" not in settings, settings


if __name__ == "__main__":
    run_test(main)
