# SPDX-License-Identifier: GPL-3.0-or-later
"""The battery monitor end to end: the installed program reads a laptop's
power-supply folder (a fixture bound over /sys/class/power_supply in a
mount namespace of its own), takes its first reading at the first minute
boundary after start-up, and draws it in the graph opened from the tray
menu. On a desktop without batteries the menu item explains instead, while the
number window's hidden key still opens the (empty) graph.

The program is started under a fake clock ten seconds before a minute ends,
so the first reading comes without waiting a real minute.
"""
import os
import subprocess
import time

from harness import Desktop, HarnessError, _extents, assert_alive, run_test, wait_for

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                        "power_supply")
POWER_SUPPLY = "/sys/class/power_supply"
START = "2024-03-05 08:59:50"
SECONDS_TO_MINUTE = 10.0
TITLE = "Battery monitor"
NO_BATTERY = "This machine does not appear to have a battery pack installed..."
CURRENT = "This is the current reading. Battery charge is at 87%, running off battery power."
GREEN = (0, 255, 0)


def namespace_prefix():
    """How to run a command with its own view of the power-supply folder:
    a private mount namespace (as root, or as a user namespace's root)."""
    base = ["unshare", "--mount", "--propagation", "private"]
    return base if os.geteuid() == 0 else ["unshare", "--user", "--map-root-user",
                                           "--mount", "--propagation", "private"]


def launch_on(d, fixture, start=START):
    """The installed program with ``fixture`` as its power-supply folder,
    its clock starting at ``start``."""
    folder = os.path.realpath(os.path.join(FIXTURES, fixture))
    script = 'mount --bind "$1" "$2" && exec "$3"'
    args = [*namespace_prefix()[1:], "sh", "-c", script, "sh", folder, POWER_SUPPLY, d.binary]
    launched = time.monotonic()
    app = d.launch(args=args, binary="/usr/bin/unshare", faketime=start)
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    return app, launched


def wait_past_the_minute(launched, seconds_to_minute=SECONDS_TO_MINUTE):
    remaining = seconds_to_minute + 1.5 - (time.monotonic() - launched)
    if remaining > 0:
        time.sleep(remaining)


def choose_utility(d, pid, item):
    d.xdotool("mousemove", "0", "500")
    d.click_tray(3)
    d.click_menu("Utilities", pid=pid)
    # The submenu is the newest popup.
    wait_for(lambda: dict(d.menu_items(pid=pid)).get(item) is True, 10,
             f"{item!r} enabled in the Utilities submenu")
    d.click_menu(item, pid=pid)


def choose_battery_monitor(d, pid):
    choose_utility(d, pid, "Battery monitor...")


def window_id(d, title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         env=d.env, capture_output=True, text=True, timeout=10).stdout.split()
    if not out:
        raise HarnessError(f"no X window named {title!r}")
    return out[-1]


def read_ppm(path):
    """(width, height, rgb bytes) of a binary PPM."""
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", f"unexpected PPM header {fields}"
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def pixel(image, x, y):
    width, _, rgb = image
    i = 3 * (y * width + x)
    return tuple(rgb[i:i + 3])


def graph_shot(d, title):
    """A screenshot of the window's client area: (x, y) there are twips / 15."""
    path = os.path.join(d.root, "battery.ppm")
    wid = window_id(d, title)
    r = subprocess.run(["import", "-display", d.display, "-window", wid, "-depth", "8", path],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise HarnessError(f"screenshot failed: {r.stderr.strip()}")
    return read_ppm(path)


def laptop_graph(d):
    app, launched = launch_on(d, "laptop")
    wait_past_the_minute(launched)
    choose_battery_monitor(d, app.pid)
    win = d.find_window(TITLE, timeout=10, pid=app.pid)
    assert set(d.buttons(win)) >= {"Refresh", "Okay"}, d.buttons(win)
    time.sleep(0.5)  # let it paint

    image = graph_shot(d, TITLE)
    # The newest entry's dot: centre (8064, 4440 - 44 * 87) twips, green for
    # 87% on battery. Only one reading was taken: two places to the left
    # there is no dot.
    newest = pixel(image, 8064 // 15, (4440 - 44 * 87) // 15)
    older = pixel(image, 8000 // 15, (4440 - 44 * 87) // 15)
    print("newest dot:", newest, "two places older:", older)
    assert newest == GREEN, f"the newest dot is {newest}, not green"
    assert older != GREEN, "a dot where nothing was logged"

    # The info line follows the pointer over the real window.
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id(d, TITLE)],
                              env=d.env, capture_output=True, text=True, timeout=10).stdout
    pos = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    d.xdotool("mousemove", str(int(pos["X"]) + 8085 // 15), str(int(pos["Y"]) + 2000 // 15))
    wait_for(lambda: CURRENT in d.texts(win), 10, "the info line for the current reading")
    d.press(win, "&Okay")
    d.wait_gone(TITLE, timeout=10, pid=app.pid)
    d.terminate(app)


def desktop_refusal(d):
    app, launched = launch_on(d, "desktop")
    wait_past_the_minute(launched)
    choose_battery_monitor(d, app.pid)

    def box():
        for _, name, win in d.windows(app.pid):
            if NO_BATTERY in d.texts(win):
                return name, win
        return None
    title, win = wait_for(box, 10, f"a box saying {NO_BATTERY!r}")
    assert title == "Dorvane", f"box title {title!r}"
    d.press(win, "OK")
    time.sleep(0.5)
    assert not [n for _, n, _ in d.windows(app.pid) if n == TITLE], "the graph opened anyway"

    # The hidden way in skips the check.
    choose_utility(d, app.pid, "Number conversions...")
    numbers = d.find_window("Number conversions", pid=app.pid)
    x, y, w, h = _extents(d.find_widget(numbers, "Hex (base 16)", ("text",)))
    d.click_at(x + w // 2, y + h // 2)
    d.xdotool("type", "--delay", "50", "D4C18E39")
    time.sleep(0.5)
    d.press(numbers, "Done")
    graph = d.find_window(TITLE, timeout=10, pid=app.pid)
    assert set(d.buttons(graph)) >= {"Refresh", "Okay"}, d.buttons(graph)
    d.terminate(app)


def test_battery_monitor():
    with Desktop() as d:
        laptop_graph(d)
        desktop_refusal(d)


if __name__ == "__main__":
    run_test(test_battery_monitor)
