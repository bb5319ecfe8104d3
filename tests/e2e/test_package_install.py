# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package installed as a user would: ``apt-get install`` of the
built .deb (its post-install steps run), /usr/bin/dorvane started from there
into a private desktop's tray, then ``apt-get remove`` (its removal steps
run) and a purge take every file it installed away again. Needs root: exits 77 (skipped)
otherwise, and when a dorvane package is already installed on the machine.
"""
import os
import subprocess
import sys

from harness import Desktop, assert_alive, run_test
from test_package import the_package

APT = ["apt-get", "-y", "-q", "--no-install-recommends", "-o", "DPkg::Lock::Timeout=120"]


def installed_version():
    r = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status} ${Version}", "dorvane"],
                       capture_output=True, text=True)
    status = r.stdout.split()
    return status[1] if r.returncode == 0 and status and status[0] == "installed" else None


def apt(*args):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    r = subprocess.run([*APT, *args], capture_output=True, text=True, env=env, timeout=600)
    assert r.returncode == 0, f"apt-get {' '.join(args)} failed:\n{r.stdout}\n{r.stderr}"


def package_files(deb):
    listed = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                            check=True).stdout.splitlines()
    # Regular files only ("-rw..."): folders such as /usr/bin stay.
    return [line.split()[-1][1:] for line in listed if line.startswith("-")]


def test_package_install():
    deb = os.path.abspath(the_package())
    version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True,
                             text=True, check=True).stdout.strip()
    apt("install", deb)
    try:
        assert installed_version() == version, f"dorvane {version} is not installed"
        with Desktop() as d:
            app = d.launch(binary="/usr/bin/dorvane")
            d.wait_tray_icon(timeout=30)
            d.wait_icon_settled()
            assert_alive(app)
            d.terminate(app)
    finally:
        apt("remove", "dorvane")
        # The autostart entry is a conffile: it stays until the purge.
        apt("purge", "dorvane")
    assert installed_version() is None, "dorvane still installed after apt-get remove"
    left = [f for f in package_files(deb) if os.path.exists(f)]
    assert not left, f"left behind by the removal: {left}"


if __name__ == "__main__":
    if os.geteuid() != 0:
        print("skipped: installing a package needs root")
        sys.exit(77)
    if installed_version() is not None:
        print("skipped: a dorvane package is installed on this machine already")
        sys.exit(77)
    run_test(test_package_install)
