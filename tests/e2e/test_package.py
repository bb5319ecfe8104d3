# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package: built by cpack with its dependencies worked out, it
holds the program, its data folder, the desktop entries, the icon and the
AppStream file; unpacked into a scratch root (dpkg -x) the program starts
from there and finds its data folder beside it in the /usr layout."""
import glob
import os
import subprocess

from harness import Desktop, assert_alive, run_test, wait_for
from test_shell import MouseOnIcon, fake_opener, logged

EXPECTED_FILES = [
    "./usr/bin/dorvane",
    "./usr/libexec/dorvane/dorvane-wake",
    "./usr/libexec/dorvane/dorvane-player",
    "./usr/lib/dorvane/plugins/dorvane-tray.so",
    "./usr/lib/dorvane/plugins/dorvane-wayland.so",
    "./usr/share/dorvane/alarm.ico",
    "./usr/share/dorvane/alarm_active.ico",
    "./usr/share/dorvane/help/index.html",
    "./usr/share/applications/io.github.dorvane.Dorvane.desktop",
    "./usr/share/icons/hicolor/48x48/apps/io.github.dorvane.Dorvane.png",
    "./usr/share/metainfo/io.github.dorvane.Dorvane.metainfo.xml",
    "./etc/xdg/autostart/dorvane.desktop",
    "./usr/share/man/man1/dorvane.1.gz",
    "./usr/share/doc/dorvane/copyright",
    "./usr/share/doc/dorvane/changelog.gz",
    "./usr/share/bash-completion/completions/dorvane",
    "./usr/share/dbus-1/interfaces/io.github.dorvane.Dorvane.Alarms.xml",
]


def dpkg_deb(*args):
    return subprocess.run(["dpkg-deb", *args], capture_output=True, text=True,
                          check=True).stdout


def the_package():
    folder = os.environ["DORVANE_DEB_DIR"]
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                          check=True).stdout.strip()
    # The newest: a version bump leaves the older package beside it.
    debs = sorted(glob.glob(os.path.join(folder, "dorvane_*.deb")), key=os.path.getmtime)
    assert debs, f"no package in {folder}"
    version = dpkg_deb("-f", debs[-1], "Version").strip()
    assert os.path.basename(debs[-1]) == f"dorvane_{version}_{arch}.deb", debs[-1]
    return debs[-1]


def check_contents(deb):
    listed = {line.split()[-1] for line in dpkg_deb("-c", deb).splitlines()}
    missing = [path for path in EXPECTED_FILES if path not in listed]
    assert not missing, f"the package lacks {missing}; it has {sorted(listed)}"
    depends = dpkg_deb("-f", deb, "Depends")
    # Worked out from the program's libraries, plus what it loads at run time.
    for wanted in ("libqt6widgets6", "libc6", "libcanberra0", "sound-theme-freedesktop",
                   "fonts-dejavu-core", "fonts-liberation", "libgstreamer1.0-0",
                   "gstreamer1.0-pulseaudio"):
        assert wanted in depends, f"Depends lacks {wanted}: {depends}"


def check_runs_from(d, root):
    fakebin, opened = fake_opener(d)
    app = d.launch(binary=os.path.join(root, "usr", "bin", "dorvane"),
                   env={"PATH": fakebin + os.pathsep + d.env["PATH"]})
    d.wait_tray_icon(timeout=30)
    d.wait_icon_settled()
    MouseOnIcon(d, app).choose("Help")
    help_page = os.path.join(root, "usr", "share", "dorvane", "help", "index.html")
    wait_for(lambda: any(u.endswith(help_page) for u in logged(opened)), 10,
             f"Help to open {help_page}")
    assert_alive(app)
    d.terminate(app)


def check_postinst_gives_capability(d, deb, root):
    """The post-install step run over the unpacked tree (DPKG_ROOT) leaves
    the wake helper with cap_wake_alarm+ep and nothing else privileged."""
    if os.geteuid() != 0:
        print("postinst capability: not checked (setcap needs root)")
        return
    control = os.path.join(d.root, "control")
    subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
    probe = os.path.join(root, "probe")
    open(probe, "w").close()
    if subprocess.run(["setcap", "cap_wake_alarm+ep", probe], capture_output=True).returncode:
        print("postinst capability: not checked (no file capabilities here)")
        return
    os.remove(probe)
    subprocess.run(["sh", os.path.join(control, "postinst"), "configure"], check=True,
                   env=dict(os.environ, DPKG_ROOT=root))
    helper = os.path.join(root, "usr", "libexec", "dorvane", "dorvane-wake")
    granted = subprocess.run(["getcap", "-r", root], capture_output=True, text=True,
                             check=True).stdout.split("\n")
    granted = [line for line in granted if line.strip()]
    assert granted == [f"{helper} cap_wake_alarm=ep"], granted


def test_package():
    deb = the_package()
    check_contents(deb)
    with Desktop() as d:
        root = os.path.join(d.root, "scratch")
        subprocess.run(["dpkg", "-x", deb, root], check=True)
        check_postinst_gives_capability(d, deb, root)
        check_runs_from(d, root)


if __name__ == "__main__":
    run_test(test_package)
