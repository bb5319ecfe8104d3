# SPDX-License-Identifier: GPL-3.0-or-later
"""Gamma correction in a Wayland session, where no client may set the
display's ramp: a forced profile ends in the message that gamma correction
is not possible with the current display hardware, and the crash guard is
gone from the settings afterwards."""
import os

from gammaramp import profile_bytes, test_ramp
from harness import Desktop, run_test, wait_for

NOT_POSSIBLE = ("Sorry, it is not possible to set up gamma correction with your current "
                "display hardware.")
SOCKET = "wayland-dorvane"


def main():
    with Desktop(tray=False) as d:
        os.makedirs(d.data_dir, exist_ok=True)
        with open(os.path.join(d.data_dir, "gamma_warm.dat"), "wb") as f:
            f.write(profile_bytes("Warm", test_ramp(1)))
        d.write_settings({"Settings": {"GammaProfile": "gamma_warm.dat", "GammaForce": "True"}})
        d._spawn(["weston", "--backend=headless-backend.so", f"--socket={SOCKET}",
                  "--idle-time=0"], "weston")
        wait_for(lambda: os.path.exists(os.path.join(d.dirs["runtime"], SOCKET)), 20,
                 "weston's socket")
        app = d.launch(env={"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET})

        def box():
            for _, title, win in d.windows(app.pid):
                if NOT_POSSIBLE in d.texts(win):
                    return title, win
            return None
        # Start-up waits up to ten seconds for a tray that never comes.
        title, win = wait_for(box, 40, "the not-possible message")
        assert title == "Dorvane", title
        assert "GammaFailed" not in d.read_settings().get("Settings", {})
        d.press(win, "OK")


if __name__ == "__main__":
    run_test(main)
