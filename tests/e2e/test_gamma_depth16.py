# SPDX-License-Identifier: GPL-3.0-or-later
"""Gamma correction on a 16-bit display: Set says it needs 24 or 32 bits and
leaves the ramp alone; Capture still writes its file."""
import glob
import os

from gammaramp import get_ramp, profile_bytes, set_ramp, test_ramp
from harness import Desktop, run_test, wait_for
from test_gamma import choose, open_gamma_window

DEPTH = ("Sorry, gamma correction is only possible in 24 or 32 bit (16 million colour) "
         "resolutions at this time.")


def main():
    with Desktop(depth=16) as d:
        os.makedirs(d.data_dir, exist_ok=True)
        with open(os.path.join(d.data_dir, "gamma_warm.dat"), "wb") as f:
            f.write(profile_bytes("Warm", test_ramp(1)))
        start = test_ramp(2)
        set_ramp(d.display, start)
        app = d.launch()
        d.wait_tray_icon()
        d.wait_icon_settled()
        win = open_gamma_window(d, app.pid)
        choose(d, win, "Warm")
        d.press(win, "Set this profile")
        box = d.find_window("Dorvane's Gamma Correction", pid=app.pid)
        assert any(DEPTH in t for t in d.texts(box)), d.texts(box)
        d.press(box, "OK")
        assert get_ramp(d.display) == start, "the ramp changed at 16 bits"

        win = open_gamma_window(d, app.pid)
        d.press(win, "Capture current display profile")
        wait_for(lambda: glob.glob(os.path.join(d.data_dir, "gamma_2*.dat")), 10,
                 "the captured profile file")


if __name__ == "__main__":
    run_test(main)
