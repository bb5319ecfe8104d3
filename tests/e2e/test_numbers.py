# SPDX-License-Identifier: GPL-3.0-or-later
"""The number window end to end: opened from the tray menu's Utilities, 255
typed into its denary field shows FF, 00000000000011111111, 377 and 000F:000F
in the other four fields; "Done" closes it. Opened again it is empty, and
"Done" with D4C18E39 typed into the hex field opens the battery window."""

from harness import Desktop, _extents, _text_of, assert_alive, run_test, wait_for

EXPECTED = {
    "Hex (base 16)": "FF",
    "Binary (base 2)": "00000000000011111111",
    "Octal (base 8)": "377",
    "x86 segment addr.": "000F:000F",
}


def click_icon(d, button):
    # xdotool's synchronous move never returns when the pointer is there already.
    d.xdotool("mousemove", "0", "500")
    d.click_tray(button)


def open_number_window(d, pid):
    click_icon(d, 3)
    d.click_menu("Utilities", pid=pid)
    items = dict(d.menu_items(pid=pid))
    assert items.get("Number conversions...") is True, f"utilities menu: {items}"
    d.click_menu("Number conversions...", pid=pid)
    return d.find_window("Number conversions", pid=pid)


def field_texts(d, window):
    return {name: _text_of(d.find_widget(window, name, ("text",))) for name in EXPECTED}


def click_into(d, field):
    x, y, w, h = _extents(field)
    d.click_at(x + w // 2, y + h // 2)


def check_battery_shortcut(d, pid):
    window = open_number_window(d, pid)
    hexfield = d.find_widget(window, "Hex (base 16)", ("text",))
    assert _text_of(hexfield) == "", "the window opens afresh, with empty fields"
    click_into(d, hexfield)
    # Small letters become capitals; the number is past the hex limit, so the
    # field says so in place of what was typed.
    d.xdotool("type", "--delay", "50", "d4c18e39")
    wait_for(lambda: _text_of(hexfield) == "Overflow", 10, "the hex field's overflow")
    d.press(window, "Done")
    d.wait_gone("Number conversions", pid=pid)
    d.find_window("Battery monitor", pid=pid)


def test_numbers():
    with Desktop() as d:
        app = d.launch()
        d.wait_tray_icon(timeout=30)
        d.wait_icon_settled()
        window = open_number_window(d, app.pid)

        denary = d.find_widget(window, "Denary (base 10)", ("text",))
        assert _text_of(denary) == "", "the window opens with empty fields"
        click_into(d, denary)
        d.xdotool("type", "--delay", "50", "255")
        wait_for(lambda: field_texts(d, window) == EXPECTED, 10,
                 "the other fields to show 255")
        assert _text_of(denary) == "255"

        d.press(window, "Done")
        d.wait_gone("Number conversions", pid=app.pid)
        check_battery_shortcut(d, app.pid)
        assert_alive(app)
        d.terminate(app)


if __name__ == "__main__":
    run_test(test_numbers)
