# SPDX-License-Identifier: GPL-3.0-or-later
"""The alarm windows end to end, under a fake clock (Tuesday 5 March 2024,
08:00): a user adds an alarm from the tray menu by typing into the editor and
finds it in the alarm list; right-clicks it there and defers it by a day;
deletes it through the alarm menu after confirming; the list hides with its
last alarm. The settings file is checked after every step.
"""

from harness import (Desktop, _extents, _name, _role, assert_alive, run_test, strip_amp,
                     wait_for, walk)

START = "2024-03-05 08:00:00"
MESSAGE = "Dentist at nine thirty"


def click_icon(d, button):
    # xdotool's synchronous move never returns when the pointer is there already.
    d.xdotool("mousemove", "0", "500")
    d.click_tray(button)


def centre(acc):
    x, y, w, h = _extents(acc)
    return x + w // 2, y + h // 2


def type_into(d, window, name, text):
    """Click into the box named ``name`` and replace its text by typing."""
    box = d.find_widget(window, name)
    d.click_at(*centre(box))
    d.key("ctrl+a")
    d.xdotool("type", "--delay", "20", text)


def node(d, window, text, timeout=10):
    """The tree node of the list window showing ``text``."""
    def find():
        for acc in walk(window):
            if _role(acc) not in ("push button", "check box") and _name(acc) == text:
                ext = _extents(acc)
                if ext and ext[2] > 0 and ext[3] > 0:
                    return acc
        return None
    return wait_for(find, timeout, f"tree node {text!r}")


def node_texts(window):
    return [_name(a) for a in walk(window) if _role(a) in ("tree item", "table cell", "list item")]


def notice_saying(d, pid, text, timeout=10):
    def find():
        for _, _, win in d.windows(pid):
            if any(text in t for t in d.texts(win)):
                return d.texts(win)
        return None
    return wait_for(find, timeout, f"a notice saying {text!r}")


def alarms_in_file(d):
    return d.read_settings().get("Alarms", {})


def add_alarm_from_the_tray_menu(d, pid):
    click_icon(d, 3)
    d.click_menu("Add an alarm...", pid=pid)
    editor = d.find_window("Set an alarm", pid=pid)
    hour = d.find_widget(editor, "Hour")
    assert hour.queryText().getText(0, -1) == "8", "the editor should propose 8:05"
    type_into(d, editor, "Hour", "9")
    type_into(d, editor, "Minute", "30")
    type_into(d, editor, "Message", MESSAGE)
    d.press(editor, "Accept")
    d.wait_gone("Set an alarm", pid=pid)
    notice = notice_saying(d, pid, "Alarm set for")
    assert any("Alarm set for 2024/03/05," in t and "at 09:30" in t for t in notice), notice

    settings = d.read_settings()
    assert settings["Settings"]["Alarm count"] == "1", settings
    assert alarms_in_file(d) == {
        "Alarm 001 Time": "2024/03/05-09:30",
        "Alarm 001 Disp": "2024/03/05-09:30",
        "Alarm 001 Options": "FFFXX!0!1",
        "Alarm 001 Message": MESSAGE,
    }, settings


def open_list(d, pid):
    click_icon(d, 1)
    window = d.find_window("Alarms", pid=pid)
    node(d, window, f"09:30 {MESSAGE}")
    texts = node_texts(window)
    for expected in ("2024", "March  (1 alarm)", "5, Tuesday  (1 alarm)"):
        assert expected in texts, f"tree: {texts}"
    return window


def alarm_menu(d, window, pid, text):
    """Right-click the alarm's node and choose ``text`` from the alarm menu."""
    d.click_at(*centre(node(d, window, f"09:30 {MESSAGE}")), button=3)
    items = [name for name, _ in d.menu_items(pid=pid)]
    assert "Edit this alarm..." in items and "Delete this alarm" in items, items
    d.click_menu(text, pid=pid)


def defer_by_a_day(d, window, pid):
    alarm_menu(d, window, pid, "Defer this alarm by:")
    items = [name for name, _ in d.menu_items(pid=pid)]
    assert items[:3] == ["Five minutes", "Fifteen minutes", "Half an hour"], items
    d.click_menu("A day", pid=pid)
    notice_saying(d, pid, "Alarm deferred until")
    wait_for(lambda: alarms_in_file(d).get("Alarm 001 Time") == "2024/03/06-09:30", 10,
             "the deferred time in the settings file")
    assert alarms_in_file(d)["Alarm 001 Disp"] == "2024/03/06-09:30"
    # The list follows: the alarm now sits under Wednesday, not today, so
    # only its month shows; open the month and the day.
    double_click(d, node(d, window, "March  (1 alarm)"))
    double_click(d, node(d, window, "6, Wednesday  (1 alarm)"))
    assert "5, Tuesday  (1 alarm)" not in node_texts(window), node_texts(window)


def double_click(d, acc):
    x, y = centre(acc)
    d.xdotool("mousemove", "--sync", str(x), str(y))
    d.xdotool("click", "--repeat", "2", "--delay", "80", "1")


def delete_it(d, window, pid):
    alarm_menu(d, window, pid, "Delete this alarm")
    box = d.find_window("Dorvane", pid=pid)
    assert "Are you sure you wish to delete this alarm?" in d.texts(box), d.texts(box)
    d.press(box, "Yes")
    d.wait_gone("Alarms", pid=pid)
    settings = d.read_settings()
    assert settings["Settings"]["Alarm count"] == "0", settings


def test_alarm_windows():
    with Desktop() as d:
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        d.wait_icon_settled()
        add_alarm_from_the_tray_menu(d, app.pid)
        window = open_list(d, app.pid)
        defer_by_a_day(d, window, app.pid)
        delete_it(d, window, app.pid)
        assert_alive(app)
        d.terminate(app)


if __name__ == "__main__":
    run_test(test_alarm_windows)
