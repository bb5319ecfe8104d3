# SPDX-License-Identifier: GPL-3.0-or-later
"""Workday alarms end to end, with the installed program under a fake clock.

1. Started on Tuesday 5 March 2024: ``--add '2024-03-08 06:30' Work --days
   mon-fri`` (a Friday) stores the alarm with its days; ``--skip 1`` moves it
   to Monday 11 March 06:30 in the settings file, and both the reply and the
   notice window say so. ``--list`` and ``--list --json`` show the days; an
   empty day list, an unknown day and days with a weekly repeat are refused
   with exit status 2 and the file is left as it was.
2. A workday alarm due on Friday 8 March 06:30 whose time passed while
   Dorvane was closed is offered at a start on Saturday 9 March; reviewed,
   it goes to Monday 11 March 06:30, not to the weekend.
"""
import json
import subprocess
import sys

from harness import Desktop, assert_alive, run_test, wait_for

WORKDAYS = "mon,tue,wed,thu,fri"


def cli(d, *args):
    return subprocess.run([d.binary, *args], env=d.env, capture_output=True, text=True,
                          timeout=60, check=False)


def alarms_in_file(d):
    return d.read_settings().get("Alarms", {})


def text_anywhere(d, pid, needle):
    for _, _, win in d.windows(pid):
        for text in d.texts(win):
            if needle in text:
                return text
    return None


def set_and_skip(d):
    app = d.launch(faketime="2024-03-05 08:59:40")
    d.wait_tray_icon(timeout=30)
    wait_for(lambda: cli(d, "--list").returncode == 0, 30, "the program on the bus")

    added = cli(d, "--add", "2024-03-08 06:30", "Work", "--days", "mon-fri")
    assert added.returncode == 0, added.stderr
    assert added.stdout == "Alarm set for 2024/03/08,\nat 06:30\n", added.stdout
    stored = alarms_in_file(d)
    assert stored["Alarm 001 Time"] == "2024/03/08-06:30", stored
    assert stored["Alarm 001 Options"] == "FFFXX!2!1", stored
    assert stored["Alarm 001 Days"] == WORKDAYS, stored

    skipped = cli(d, "--skip", "1")
    assert skipped.returncode == 0, skipped.stderr
    assert skipped.stdout == "Alarm deferred until 2024/03/11,\nat 06:30\n", skipped.stdout
    wait_for(lambda: alarms_in_file(d).get("Alarm 001 Time") == "2024/03/11-06:30", 10,
             "the alarm stored for Monday 06:30")
    assert alarms_in_file(d)["Alarm 001 Days"] == WORKDAYS
    notice = wait_for(lambda: text_anywhere(d, app.pid, "Alarm deferred until 2024/03/11"), 10,
                      "the deferral notice for Monday")
    assert "06:30" in notice, notice

    listed = cli(d, "--list")
    assert listed.stdout == "  1  2024-03-11 06:30  (daily, Mon-Fri)  Work\n", listed.stdout
    alarm = json.loads(cli(d, "--list", "--json").stdout)["alarms"][0]
    assert alarm["days"] == WORKDAYS.split(","), alarm
    assert alarm["repeat"] == "daily", alarm

    before = open(d.settings_path, "rb").read()
    for args, reason in (
            (["--days", ""], "The list of days is empty"),
            (["--days", "mon,someday"], '"someday" is not a day of the week'),
            (["--days", "mon", "--repeat", "weekly"], "it cannot go with the repeat \"weekly\"")):
        refused = cli(d, "--add", "2024-03-08 07:00", "Refused", *args)
        assert refused.returncode == 2 and reason in refused.stderr, (args, refused)
    assert open(d.settings_path, "rb").read() == before, "a refused --add changed the file"
    assert_alive(app)
    assert cli(d, "--quit").returncode == 0
    assert app.wait(timeout=15) == 0


def missed_workday_alarm(d):
    d.write_settings({
        "Settings": {"Alarm count": "1"},
        "Alarms": {
            "Alarm 001 Time": "2024/03/08-06:30",
            "Alarm 001 Disp": "2024/03/08-06:30",
            "Alarm 001 Options": "FFFXX!2!1",
            "Alarm 001 Message": "Work",
            "Alarm 001 Days": WORKDAYS,
        },
    })
    app = d.launch(faketime="2024-03-09 09:00:00")  # a Saturday
    box = d.find_window("Dorvane", timeout=30, pid=app.pid)
    texts = " ".join(d.texts(box))
    assert "You have 1 missed alarm." in texts, texts
    d.press(box, "Yes")

    def description():
        for _, name, win in d.windows(app.pid):
            if name == "Dorvane" and "Alarm set for 2024/03/08, at 06:30." in " ".join(d.texts(win)):
                return win
        return None
    box = wait_for(description, 15, "the missed alarm's description")
    assert "Setting next repeat time." in " ".join(d.texts(box)), d.texts(box)
    d.press(box, d.buttons(box)[0])

    wait_for(lambda: alarms_in_file(d).get("Alarm 001 Time") == "2024/03/11-06:30", 15,
             "the missed workday alarm moved to Monday 06:30")
    assert alarms_in_file(d)["Alarm 001 Days"] == WORKDAYS
    notice = wait_for(lambda: text_anywhere(d, app.pid, "Alarm deferred until 2024/03/11"), 10,
                      "the deferral notice for Monday")
    assert "06:30" in notice, notice
    d.wait_tray_icon(timeout=30)
    assert_alive(app)
    d.terminate(app)


def test_workdays():
    with Desktop() as d:
        set_and_skip(d)
        missed_workday_alarm(d)


if __name__ == "__main__":
    run_test(test_workdays)
