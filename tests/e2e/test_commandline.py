# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line and the D-Bus interface end to end, with the installed
program.

``running`` (a fake clock at 08:59:40 on Tuesday 5 March 2024, 999 alarms
stored, the first due at 09:00):
1. ``--list --json`` prints all 999 alarms, matching the settings file.
2. The reminder comes up at 09:00; meanwhile ``--add`` is refused (exit 2,
   the reason on standard error) and ``--snooze`` answers the reminder: the
   alarm moves to 09:05 in the file.
3. ``--add`` stores alarm 1000: the file holds it and the alarm list, opened
   with ``--open alarm-list``, shows it.
4. Twenty ``--add`` at once: all twenty stored, none twice.
5. A message holding ESC, BEL and a lone CR is stored as given (the JSON
   list shows it so) but ``--list``, ``--show`` and a refusal echoing
   such a text print the controls escaped.
6. Bad D-Bus calls (gdbus with wrong types, numbers out of range, a skip
   of a one-off alarm, a huge message, then a thousand calls in a row): clear errors, the program
   alive and the settings file unchanged. ``--quit`` ends it.
Throughout, ``--list --json`` prints the list indented as Qt's JSON writer
indents it, and no command (``--version``, a call to the copy, an edit of
the file without one) loads Qt's GUI libraries or X11's.

``closed`` (no copy running):
1. Twenty ``--add`` at once edit the settings file directly: all twenty
   stored, none twice; ``--list --json`` matches; a refusal changes nothing.
2. ``--open`` starts a copy; while it starts it holds the lock (it waits for
   a tray host that never comes): ``--add`` then waits for it and goes
   through it, so the alarm survives the copy's own saves. ``--quit`` ends it.
3. With no session bus at all, as cron runs it, ``--add`` edits the file;
   ``--skip`` moves a weekly alarm to the following week with the deferral
   notice and refuses a one-off.
4. The controls of a message are escaped as with a running copy.
5. With the settings file unreadable or a folder, ``--list`` and
   ``--list --json`` exit 2 with the reason; with no file at all they list
   no alarms and exit 0.
6. Every answer is whole lines: ``--show`` ends with a line feed, and a
   refusal whose box text has line breaks (a folder where the lock file
   goes) is one line.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time

import dbus
from harness import Desktop, _name, assert_alive, run_test, wait_for, walk

START = "2024-03-05 08:59:40"
SERVICE, PATH, INTERFACE = "io.github.dorvane.Dorvane", "/io/github/dorvane/Dorvane", "io.github.dorvane.Dorvane.Alarms"
REMINDER = "Meep! Meep! Meep!"


def cli(d, *args, timeout=60):
    return subprocess.run([d.binary, *args], env=d.env, capture_output=True, text=True,
                          timeout=timeout, check=False)


def alarms_in_file(d):
    return d.read_settings().get("Alarms", {})


def alarm_count(d):
    return int(d.read_settings().get("Settings", {}).get("Alarm count", "0"))


def many_alarms(count):
    """Alarm 1 due at 09:00 today; the others spread over 2025."""
    alarms = {}
    for i in range(1, count + 1):
        when = "2024/03/05-09:00" if i == 1 else f"2025/{1 + i % 12:02}/{1 + i % 28:02}-{i % 24:02}:{i % 60:02}"
        key = f"Alarm {i:03} "
        alarms.update({key + "Time": when, key + "Disp": when, key + "Options": f"FFFXX!0!{i}",
                       key + "Message": f"Alarm number {i}"})
    return {"Settings": {"Alarm count": str(count)}, "Alarms": alarms}


def qt_indented(document):
    """The document as QJsonDocument indents it: Python's form, but for an
    empty array, which Qt writes on two lines (every alarm's "days", and
    "alarms" when there are none)."""
    text = json.dumps(document, indent=4, ensure_ascii=False)
    return re.sub(r'^( *)(.*)\[\](,?)$', r'\1\2[\n\1]\3', text, flags=re.MULTILINE) + "\n"


def listed(d):
    result = cli(d, "--list", "--json")
    assert result.returncode == 0, result.stderr
    document = json.loads(result.stdout)
    assert document["version"] == 1, document.keys()
    assert result.stdout == qt_indented(document)
    return document["alarms"]


GUI_LIBRARIES = ("libQt6Gui.so", "libQt6Widgets.so", "libX11.so", "libxcb.so")


def without_gui_libraries(d):
    """Commands a cron job or a status bar runs: done, and none of them has
    the dynamic linker look for a GUI library."""
    for args in (["--version"], ["--list", "--json"], ["--list"],
                 ["--add", "2099-06-01 07:00", "No GUI"], ["--show", "1"]):
        result = subprocess.run([d.binary, *args], env={**d.env, "LD_DEBUG": "libs"},
                                capture_output=True, text=True, timeout=60, check=False)
        assert result.returncode == 0, (args, result.stderr[-2000:])
        loaded = [name for name in GUI_LIBRARIES if f"find library={name}" in result.stderr]
        assert not loaded, (args, loaded)


def matches_file(d, alarms):
    stored = alarms_in_file(d)
    assert len(alarms) == alarm_count(d), (len(alarms), alarm_count(d))
    for alarm in alarms:
        key = f"Alarm {alarm['number']:03} "
        assert alarm["time"].replace("-", "/", 2).replace(" ", "-") == stored[key + "Time"], alarm
        assert alarm["message"] == stored[key + "Message"], alarm


def add_twenty_at_once(d, day):
    messages = [f"Concurrent {day} {n}" for n in range(20)]
    with concurrent.futures.ThreadPoolExecutor(20) as pool:
        results = list(pool.map(lambda m: cli(d, "--add", f"2099-01-{day:02} 10:00", m), messages))
    for result in results:
        assert result.returncode == 0 and "Alarm set for 2099/01/" in result.stdout, result
    stored = [v for k, v in alarms_in_file(d).items()
              if k.endswith("Message") and v.startswith(f"Concurrent {day} ")]
    assert sorted(stored) == sorted(messages), stored


def snooze_the_reminder(d, app):
    d.find_window(REMINDER, timeout=40, pid=app.pid)
    refused = cli(d, "--add", "2024-03-05 12:00", "While the reminder waits")
    assert refused.returncode == 2 and "answer it first" in refused.stderr, refused
    snoozed = cli(d, "--snooze")
    assert snoozed.returncode == 0, snoozed.stderr
    d.wait_gone(REMINDER, pid=app.pid)
    wait_for(lambda: alarms_in_file(d).get("Alarm 001 Time") == "2024/03/05-09:05", 10,
             "the snoozed alarm at 09:05 in the file")
    again = cli(d, "--snooze")
    assert again.returncode == 2 and "No reminder is waiting" in again.stderr, again


def add_and_see_it_listed(d, app):
    added = cli(d, "--add", "2024-03-05 09:30", "Seen in the list")
    assert added.returncode == 0, added.stderr
    assert added.stdout == "Alarm set for 2024/03/05,\nat 09:30\n", added.stdout
    assert alarms_in_file(d).get("Alarm 1000 Message") == "Seen in the list"
    assert cli(d, "--open", "alarm-list").returncode == 0
    window = d.find_window("Alarms", pid=app.pid)
    wait_for(lambda: "09:30 Seen in the list" in [_name(acc) for acc in walk(window)], 10,
             "the new alarm in the list window")


RAW = "Ring\x1b[2J\x1b]0;owned\a now\rX"
SHOWN = b"Ring\\e[2J\\e]0;owned\\a now\\rX"


def control_characters_escaped(d, when):
    added = cli(d, "--add", when, RAW)
    assert added.returncode == 0, added
    number = next(a["number"] for a in listed(d) if a["message"] == RAW)
    # Bytes: text mode would turn the lone CR into a line feed.
    listing, shown, refused = (
        subprocess.run([d.binary, *args], env=d.env, capture_output=True, timeout=60, check=False)
        for args in (["--list"], ["--show", str(number)], ["--show", "\x1b[2J\a"]))
    for result in (listing, shown):
        assert result.returncode == 0 and SHOWN in result.stdout, result
        assert not any(c in result.stdout for c in b"\x1b\a\r"), result.stdout
    assert refused.returncode == 2, refused
    assert b'"\\e[2J\\a" is not an alarm number' in refused.stderr, refused.stderr
    assert not any(c in refused.stderr for c in b"\x1b\a"), refused.stderr


def unreadable_settings_refused(d):
    """A settings file that is there but cannot be read is not an empty one.
    Root reads whatever its permissions say, so as root the command runs
    without the capabilities that override them."""
    path = d.settings_path
    os.rename(path, path + ".kept")
    as_user = (["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"]
               if os.geteuid() == 0 else [])

    def unreadable():
        with open(path, "w", encoding="utf-8") as f:
            f.write("[Settings]\nAlarm count=0\n")
        os.chmod(path, 0)

    try:
        absent = cli(d, "--list", "--json")
        assert absent.returncode == 0 and json.loads(absent.stdout)["alarms"] == [], absent
        for make, reason, remove in (
                (unreadable, "cannot be read (Permission denied)", os.remove),
                (lambda: os.mkdir(path), "is not a regular file", os.rmdir)):
            make()
            for args in (["--list"], ["--list", "--json"]):
                result = subprocess.run([*as_user, d.binary, *args], env=d.env,
                                        capture_output=True, text=True, timeout=60, check=False)
                assert result.returncode == 2 and result.stdout == "", (args, result)
                assert result.stderr == (f"dorvane: The settings file {path} {reason}, "
                                         "so nothing could be read from it.\n"), (args, result)
            remove(path)
    finally:
        os.rename(path + ".kept", path)


def skip_a_weekly_alarm(d):
    """A Friday's weekly alarm skipped moves to the next Friday, with the
    deferral notice; a one-off's skip is refused and changes nothing."""
    added = cli(d, "--add", "2099-03-06 06:30", "Work", "--repeat", "weekly")
    assert added.returncode == 0, added.stderr
    number = str(len(listed(d)))
    skipped = cli(d, "--skip", number)
    assert skipped.returncode == 0, skipped.stderr
    assert skipped.stdout == "Alarm deferred until 2099/03/13,\nat 06:30\n", skipped.stdout
    assert listed(d)[-1]["time"] == "2099-03-13 06:30", listed(d)[-1]
    before = open(d.settings_path, "rb").read()
    refused = cli(d, "--skip", "1")
    assert refused.returncode == 2 and "Only a repeating alarm" in refused.stderr, refused
    assert open(d.settings_path, "rb").read() == before
    assert cli(d, "--delete", number).returncode == 0


def bad_dbus_calls(d, app):
    before = open(d.settings_path, "rb").read()
    gdbus = ["gdbus", "call", "--session", "--dest", SERVICE, "--object-path", PATH, "--method"]
    for args, error in [
        ([f"{INTERFACE}.DeleteAlarm", "0"], "There is no alarm 0"),
        ([f"{INTERFACE}.DeferAlarm", "--", "-2147483648", "m5"], "There is no alarm -2147483648"),
        ([f"{INTERFACE}.DescribeAlarm", "99999"], "There is no alarm 99999"),
        ([f"{INTERFACE}.SkipAlarm", "2"], "Only a repeating alarm has a next time to skip."),
        ([f"{INTERFACE}.AddAlarm", "2024-03-05 25:00", "x", "false", "", "false"],
         "The hour value must be in the range 0 to 23..."),
        ([f"{INTERFACE}.AddAlarm", "2024-03-05 10:00", "x", "false", "often", "false"],
         "\"often\" is not a repeat."),
        ([f"{INTERFACE}.OpenWindow", "settings"], "is not a window"),
        ([f"{INTERFACE}.Explode"], "UnknownMethod"),
    ]:
        result = subprocess.run(gdbus + args, env=d.env, capture_output=True, text=True,
                                timeout=30, check=False)
        assert result.returncode != 0 and error in result.stderr, (args, result.stderr)
    bus = dbus.bus.BusConnection(d.env["DBUS_SESSION_BUS_ADDRESS"])
    alarms = dbus.Interface(bus.get_object(SERVICE, PATH), INTERFACE)
    # Wrong types, sent as they are (no introspection to convert them).
    for method, signature, args in [("AddAlarm", "isbsb", (12, "x", True, "daily", False)),
                                    ("DeleteAlarm", "s", ("one",)),
                                    ("DeferAlarm", "ii", (1, 5)),
                                    ("ListAlarms", "i", (1,))]:
        try:
            bus.call_blocking(SERVICE, PATH, INTERFACE, method, signature, args)
            raise AssertionError(f"{method}({signature}) was taken")
        except dbus.exceptions.DBusException as e:
            assert e.get_dbus_name() == "org.freedesktop.DBus.Error.UnknownMethod", e
    try:
        alarms.AddAlarm("2024-03-05 10:00", "x" * 4_000_000, False, "", False)
        raise AssertionError("a huge message was taken")
    except dbus.exceptions.DBusException as e:
        assert e.get_dbus_name() == "io.github.dorvane.Dorvane.Error.Refused", e
        assert "at most 888 characters" in e.get_dbus_message(), e.get_dbus_message()
    for n in range(1000):
        try:
            alarms.DeleteAlarm(dbus.Int32(-n - 1))
            raise AssertionError("a negative number deleted an alarm")
        except dbus.exceptions.DBusException as e:
            assert e.get_dbus_name() == "io.github.dorvane.Dorvane.Error.Refused", e
    assert len(alarms.ListAlarms()) == alarm_count(d)
    assert_alive(app)
    assert open(d.settings_path, "rb").read() == before, "the bad calls changed the settings file"


def test_running():
    with Desktop() as d:
        d.write_settings(many_alarms(999))
        app = d.launch(faketime=START)
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: cli(d, "--list").returncode == 0, 30, "the program on the bus")
        started = time.monotonic()
        alarms = listed(d)
        assert len(alarms) == 999 and alarms[998]["message"] == "Alarm number 999", alarms[-1]
        matches_file(d, alarms)
        print(f"--list --json with 999 alarms: {time.monotonic() - started:.2f} s")
        snooze_the_reminder(d, app)
        add_and_see_it_listed(d, app)
        add_twenty_at_once(d, 2)
        assert alarm_count(d) == 1020
        matches_file(d, listed(d))
        control_characters_escaped(d, "2099-05-01 07:00")
        without_gui_libraries(d)
        bad_dbus_calls(d, app)
        assert cli(d, "--quit").returncode == 0
        assert app.wait(timeout=15) == 0


def test_closed():
    with Desktop(tray=False, accessibility=False) as d:
        add_twenty_at_once(d, 3)
        alarms = listed(d)
        assert len(alarms) == 20, alarms
        matches_file(d, alarms)
        before = open(d.settings_path, "rb").read()
        for args in (["--add", "2099-02-30 10:00", "No such day"], ["--delete", "21"],
                     ["--snooze"], ["--add", "2099-01-01 10:00", " "]):
            result = cli(d, *args)
            assert result.returncode == 2 and result.stderr.startswith("dorvane: "), (args, result)
        assert open(d.settings_path, "rb").read() == before

        # --open starts a copy, which holds the lock while it waits ten
        # seconds for a tray host that never comes; an --add meanwhile waits
        # for it and goes through it, so the copy's own saves keep the alarm.
        opener = subprocess.Popen([d.binary, "--open", "alarm-list"], env=d.env,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        wait_for(lambda: os.path.exists(os.path.join(d.dirs["runtime"], "Dorvane.lock")), 10,
                 "the starting copy's lock")
        added = cli(d, "--add", "2099-03-01 08:00", "Through the starting copy")
        assert added.returncode == 0, added.stderr
        # Its output is not held open by the copy it started.
        out, err = opener.communicate(timeout=40)
        assert opener.returncode == 0 and out == "", (out, err)
        assert cli(d, "--delete", "1").returncode == 0  # a save by the copy itself
        messages = [a["message"] for a in listed(d)]
        assert "Through the starting copy" in messages and len(messages) == 20, messages
        assert cli(d, "--quit").returncode == 0
        wait_for(lambda: "Dorvane is not running." in cli(d, "--snooze").stderr, 15,
                 "the copy to end")
        assert [a["message"] for a in listed(d)] == messages

        # As cron runs it: no desktop, and no session bus to ask.
        cron = {**d.env,
                "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(d.dirs["runtime"], "no-bus")}
        cron.pop("DISPLAY", None)
        added = subprocess.run([d.binary, "--add", "2099-04-01 06:00", "From cron"], env=cron,
                               capture_output=True, text=True, timeout=60, check=False)
        assert added.returncode == 0 and "Alarm set for 2099/04/01" in added.stdout, added
        assert [a["message"] for a in listed(d)] == messages + ["From cron"]
        skip_a_weekly_alarm(d)
        control_characters_escaped(d, "2099-05-01 07:00")
        without_gui_libraries(d)
        unreadable_settings_refused(d)

        # Whole lines, so a prompt or the next output never runs on.
        shown = cli(d, "--show", "1")
        assert shown.returncode == 0 and shown.stdout.endswith("\n"), shown
        for args in (["--show", "99"], ["--delete", "99"], ["--snooze"], ["--bogus"]):
            result = cli(d, *args)
            assert result.returncode == 2 and result.stderr.count("\n") == 1, (args, result)
            assert result.stderr.startswith("dorvane: ") and result.stderr.endswith("\n"), result
        lock = os.path.join(d.dirs["runtime"], "Dorvane.lock")
        os.mkdir(lock)
        try:
            refused = subprocess.run([d.binary, "--list"], env=d.env, capture_output=True,
                                     timeout=60, check=False)
        finally:
            os.rmdir(lock)
        assert refused.returncode == 2 and refused.stderr.count(b"\n") == 1, refused
        assert b"\r" not in refused.stderr and refused.stderr.endswith(b"is a folder, not a file. "
                                                                     b"Remove or rename it, then "
                                                                     b"start Dorvane again.\n"), refused


if __name__ == "__main__":
    run_test({"running": test_running, "closed": test_closed}[sys.argv[1]])
