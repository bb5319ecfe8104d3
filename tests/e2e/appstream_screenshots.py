#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Take the screenshots the AppStream file shows: the reminder of an alarm,
and the alarm list with a few alarms, from the installed program on the e2e
harness's private desktop, under a fake clock.

    DORVANE_BIN=build/stage/bin/dorvane /usr/bin/python3 tests/e2e/appstream_screenshots.py \\
        resources/screenshots

Writes reminder.png and alarm-list.png into the folder given.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Desktop, HarnessError, wait_for  # noqa: E402

START = "2024-03-05 08:59:55"
REMINDER = "Meep! Meep! Meep!"
ALARMS = [
    ("2024/03/05-09:00", "Stand-up meeting in room 4", "FFFXX!0!1"),
    ("2024/03/05-12:30", "Lunch with Sam", "FFFXX!0!2"),
    ("2024/03/06-08:15", "Take the car to the garage", "TFFXX!0!3"),
    ("2024/03/11-19:00", "Choir practice", "FFFXX!3!4"),
]


def settings():
    alarms = {}
    for n, (when, message, options) in enumerate(ALARMS, 1):
        alarms.update({f"Alarm {n:03} Time": when, f"Alarm {n:03} Disp": when,
                       f"Alarm {n:03} Options": options, f"Alarm {n:03} Message": message})
    return {"Settings": {"Alarm count": str(len(ALARMS))}, "Alarms": alarms}


def window_shot(d, title, path):
    """A PNG of the top-level window named ``title``, frame excluded."""
    def found():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             env=d.env, capture_output=True, text=True, timeout=10).stdout
        return out.split()[-1] if out.split() else None
    wid = wait_for(found, 15, f"a window named {title!r}")
    time.sleep(0.5)  # let it paint
    r = subprocess.run(["import", "-display", d.display, "-window", wid, path],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise HarnessError(f"screenshot of {title!r} failed: {r.stderr.strip()}")
    print(path)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    with Desktop() as d:
        d.write_settings(settings())
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        win = d.find_window(REMINDER, timeout=30, pid=app.pid)
        window_shot(d, REMINDER, os.path.join(folder, "reminder.png"))
        d.press(win, "Accept")
        d.wait_gone(REMINDER, timeout=10, pid=app.pid)

        d.xdotool("mousemove", "0", "500")
        d.click_tray(1)
        d.find_window("Alarms", pid=app.pid)
        window_shot(d, "Alarms", os.path.join(folder, "alarm-list.png"))
        d.terminate(app)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
