# SPDX-License-Identifier: GPL-3.0-or-later
"""Gamma correction against headless sway, a real wlroots compositor: it
offers the gamma control protocol, but its headless outputs have no gamma
tables and every control fails, so a forced profile ends in the message that
gamma correction is not possible (where RandR on the test's X server would
have taken it). Sway refuses to run as root: as root it runs as nobody."""
import glob
import os
import pwd
import shutil
import sys
import tempfile

from gammaramp import get_ramp, profile_bytes, set_ramp, test_ramp
from harness import Desktop, run_test, wait_for
from test_gamma_wayland import NOT_POSSIBLE
from test_gamma_wlr import message

SKIP = 77


def start_sway(d, runtime):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": runtime,
           "XDG_RUNTIME_DIR": runtime, "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
           "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_HEADLESS_OUTPUTS": "1"}
    config = os.path.join(runtime, "config")
    open(config, "w").close()
    cmd = ["sway", "-c", config]
    if os.getuid() == 0:
        nobody = pwd.getpwnam("nobody")
        os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
        cmd = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
               "--clear-groups", *cmd]
    d._spawn(cmd, "sway", env=env)

    def socket():
        found = [p for p in glob.glob(os.path.join(runtime, "wayland-*"))
                 if not p.endswith(".lock")]
        return found[0] if found else None
    return wait_for(socket, 20, "sway's socket")


def main():
    if shutil.which("sway") is None:
        print("sway is not installed", file=sys.stderr)
        sys.exit(SKIP)
    runtime = tempfile.mkdtemp(prefix="dorvane-sway-")
    try:
        with Desktop() as d:
            os.makedirs(d.data_dir, exist_ok=True)
            with open(os.path.join(d.data_dir, "gamma_warm.dat"), "wb") as f:
                f.write(profile_bytes("Warm", test_ramp(1)))
            d.write_settings({"Settings": {"GammaProfile": "gamma_warm.dat",
                                           "GammaForce": "True"}})
            start = test_ramp(2)
            set_ramp(d.display, start)
            socket = start_sway(d, runtime)
            # An absolute WAYLAND_DISPLAY: sway's runtime folder is not ours.
            app = d.launch(env={"WAYLAND_DISPLAY": socket})
            title, win = message(d, app, NOT_POSSIBLE)
            assert title == "Dorvane", title
            assert get_ramp(d.display) == start, "the profile went to X instead"
            assert "GammaFailed" not in d.read_settings().get("Settings", {})
            d.press(win, "OK")
            d.terminate(app)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)
