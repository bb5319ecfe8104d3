# SPDX-License-Identifier: GPL-3.0-or-later
"""A single-copy lock that no running copy owns does not block the start:
an empty Dorvane.lock (a copy killed between creating and filling it, or a
full runtime folder) and a garbled one are taken over, the program docks its
icon, and a second copy is still refused. A folder where the lock belongs
or a named pipe is no other copy: the start stops with a box that says what
is in the way and where, not that Dorvane is already running (nor hangs
reading the pipe)."""
import os
import re

from harness import Desktop, HarnessError, assert_alive, run_test, wait_exit

ALREADY = "Dorvane is already running..."


def refused(d, pid):
    """The "already running" box of ``pid``, if it shows one."""
    try:
        box = d.find_window(re.compile(".*"), pid=pid, timeout=3)
    except HarnessError:
        return None
    return box if ALREADY in d.texts(box) else None


def start_over(d, contents):
    lock = os.path.join(d.dirs["runtime"], "Dorvane.lock")
    with open(lock, "wb") as f:
        f.write(contents)
    app = d.launch()
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    assert refused(d, app.pid) is None, f"a lock holding {contents!r} refused the start"

    second = d.launch()
    box = d.find_window(re.compile(".*"), pid=second.pid, timeout=30)
    assert ALREADY in d.texts(box), f"second copy's box: {d.texts(box)}"
    d.press(box, "OK")
    wait_exit(second, timeout=15)
    assert_alive(app, "the first copy")
    d.terminate(app)
    d.wait_tray_icon_gone(timeout=15)


def refused_by(d, kind):
    lock = os.path.join(d.dirs["runtime"], "Dorvane.lock")
    if os.path.lexists(lock):
        os.remove(lock)  # what the copy before us left
    if kind == "a folder":
        os.mkdir(lock)
    else:
        os.mkfifo(lock)
    app = d.launch()
    box = d.find_window(re.compile(".*"), pid=app.pid, timeout=30)
    texts = " ".join(d.texts(box))
    assert ALREADY not in texts, texts
    assert "its lock file" in texts and lock in texts and f"is {kind}" in texts, texts
    d.press(box, "OK")
    wait_exit(app, timeout=15)
    assert os.path.lexists(lock) and not os.path.isfile(lock), f"{kind} was touched"
    if kind == "a folder":
        os.rmdir(lock)
    else:
        os.remove(lock)


def test_stale_locks_are_taken_over():
    # One desktop for the whole test: the accessibility library binds to the
    # first bus it is shown.
    with Desktop() as d:
        for contents in (b"", b"\x00garbled\nlock\n"):
            start_over(d, contents)
        for kind in ("a folder", "a named pipe"):
            refused_by(d, kind)


if __name__ == "__main__":
    run_test(test_stale_locks_are_taken_over)
