# SPDX-License-Identifier: GPL-3.0-or-later
"""A save on a nearly full disk: the settings folder is a 64 KiB tmpfs with
a few KiB left, less than a new copy of the settings file needs. Snoozing a
reminder saves the table; the save must fail visibly ("Error while saving
alarm data: ...") and leave the old file whole, every alarm still in it.

Then a deferral, over D-Bus and with no copy running, is refused with exit
2 and the store's reason, and neither memory nor file holds it.

Needs root for the mount; exits with 77 (skipped) otherwise."""
import json
import os
import subprocess
import sys

from harness import Desktop, assert_alive, run_test, wait_for

TITLE = "Meep! Meep! Meep!"
START = "2024-03-05 08:59:50"
SKIPPED = 77
LEFT_FREE = 4096
FAR_ALARMS = 60


def alarm_sections():
    alarms = {}

    def add(i, when, message):
        prefix = f"Alarm {i:03d} "
        alarms.update({prefix + "Time": when, prefix + "Disp": when,
                       prefix + "Options": f"FFFXX!0!{i}", prefix + "Message": message})

    add(1, "2024/03/05-09:00", "Snooze me on a full disk")
    for i in range(2, FAR_ALARMS + 2):
        add(i, "2031/01/01-10:00", f"Far alarm {i} with a message to give the file some body")
    return {"Settings": {"Alarm count": str(FAR_ALARMS + 1)}, "Alarms": alarms}


def fill(folder, leave):
    stat = os.statvfs(folder)
    free = stat.f_bavail * stat.f_frsize
    with open(os.path.join(folder, "filler"), "wb") as f:
        f.write(b"\0" * max(0, free - leave))


def box_saying(d, pid, needle):
    for _, _, win in d.windows(pid):
        if any(needle in t for t in d.texts(win)):
            return win
    return None


def cli(d, *args):
    return subprocess.Popen([d.binary, *args], env=d.env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def second_alarm_time(d):
    listed = subprocess.run([d.binary, "--list", "--json"], env=d.env, capture_output=True,
                            text=True, timeout=60, check=True)
    return json.loads(listed.stdout)["alarms"][1]["time"]


def deferral_refused_and_undone(d, app, before):
    """A deferral over D-Bus that cannot be saved: the box, then exit 2 with
    the reason; the running copy keeps the alarm's old time, as the file does."""
    # The snooze's error box goes first: until then the reminder counts as open.
    wait_for(lambda: box_saying(d, app.pid, "Error while saving alarm data:") is None, 15,
             "the snooze's error box to close")
    was = second_alarm_time(d)
    deferral = cli(d, "--defer", "2", "d1")
    box = wait_for(lambda: box_saying(d, app.pid, "Error while saving alarm data:"), 15,
                   "the deferral's save error")
    d.press(box, "OK")
    out, err = deferral.communicate(timeout=60)
    assert deferral.returncode == 2, (out, err)
    assert "Alarm 2 was not deferred: the alarms could not be saved" in err, err
    assert second_alarm_time(d) == was, "memory kept a deferral the file does not have"
    assert d.read_settings() == before


def offline_deferral_refused(d, before):
    """The same with no copy running: one line on standard error, exit 2."""
    deferral = cli(d, "--defer", "2", "d1")
    out, err = deferral.communicate(timeout=60)
    assert deferral.returncode == 2, (out, err)
    assert err.startswith("dorvane: Alarm 2 was not deferred: the alarms could not be saved")
    assert err.count("\n") == 1 and err.endswith(").\n"), err
    assert d.read_settings() == before


def test_full_disk_save_keeps_the_old_file():
    if os.geteuid() != 0:
        print("SKIP: mounting a tmpfs needs root")
        sys.exit(SKIPPED)
    with Desktop() as d:
        folder = os.path.dirname(d.settings_path)
        os.makedirs(folder)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder], check=True)
        try:
            sections = alarm_sections()
            d.write_settings(sections)
            size = os.path.getsize(d.settings_path)
            assert size > 2 * LEFT_FREE, f"the settings file is only {size} bytes"
            fill(folder, LEFT_FREE)
            before = d.read_settings()

            app = d.launch(faketime=START)
            d.wait_tray_icon(timeout=30)
            win = d.find_window(TITLE, timeout=40, pid=app.pid)
            d.press(win, '"&Snooze"')
            box = wait_for(lambda: box_saying(d, app.pid, "Error while saving alarm data:"), 15,
                           "the save error")
            print("error shown:", d.texts(box))
            d.press(box, "OK")
            assert_alive(app)
            after = d.read_settings()
            assert after == before, "the settings file changed after a failed save"
            assert len(after["Alarms"]) == 4 * (FAR_ALARMS + 1)
            deferral_refused_and_undone(d, app, before)
            d.terminate(app)
            offline_deferral_refused(d, before)
        finally:
            subprocess.run(["umount", "-l", folder], check=False)


if __name__ == "__main__":
    run_test(test_full_disk_save_keeps_the_old_file)
