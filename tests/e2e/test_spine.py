# SPDX-License-Identifier: GPL-3.0-or-later
"""One copy at a time: the installed program docks its icon; a second copy
says so in a message box, exits when it is dismissed, and leaves the first
copy and its icon alone."""
import re

from harness import Desktop, assert_alive, run_test, wait_exit

ALREADY = "Dorvane is already running..."


def test_second_copy_is_refused():
    with Desktop() as d:
        first = d.launch()
        d.wait_tray_icon(timeout=30)
        icons_before = [w.wid for w in d.tray_icons()]
        assert len(icons_before) == 1, f"expected one docked icon, got {d.tray_icons()}"

        second = d.launch()
        box = d.find_window(re.compile(".*"), pid=second.pid, timeout=30)
        assert ALREADY in d.texts(box), f"box texts: {d.texts(box)}"
        assert box.name == "Dorvane", f"box title: {box.name!r}"
        assert d.buttons(box) == ["OK"], f"box buttons: {d.buttons(box)}"
        assert_alive(second, "the second copy while its box is open")

        d.press(box, "OK")
        code = wait_exit(second, timeout=15)
        assert code == 0, f"second copy exit code {code}:\n{d.output(second)}"

        assert_alive(first, "the first copy")
        icons_after = [w.wid for w in d.tray_icons()]
        assert icons_after == icons_before, (
            f"first copy's icon changed: {icons_before} -> {icons_after}")
        # The refused copy must not have released the first copy's lock.
        third = d.launch()
        box = d.find_window(re.compile(".*"), pid=third.pid, timeout=30)
        assert ALREADY in d.texts(box), f"third copy's box texts: {d.texts(box)}"
        d.press(box, "OK")
        wait_exit(third, timeout=15)
        assert_alive(first, "the first copy")


if __name__ == "__main__":
    run_test(test_second_copy_is_refused)
