# SPDX-License-Identifier: GPL-3.0-or-later
"""Important alarms wake the machine (as root; exit 77 otherwise):

1. The installed program, with CAP_WAKE_ALARM, holds a timerfd on the
   wake-up clock (fdinfo "clockid: 8") that expires a minute before its
   important alarm; unticking the tray menu's "Wake for important alarms"
   writes WakeForImportant=False and disarms it, ticking it again writes
   True and arms it again; deferring the alarm moves it, deleting it
   disarms it.
2. Without the capability (root without its automatic capabilities), a copy
   of the program whose helper was given cap_wake_alarm+ep falls back to the
   helper, whose timerfd shows the same expiry (exit 77 when the test's file
   system cannot hold file capabilities).
3. With neither, the user is told once why the machine cannot be woken.
4. The helper itself (``limits``, no desktop): run as root, or by another
   user with its file capability, it keeps CAP_WAKE_ALARM alone (nothing
   inheritable or ambient, even when its parent passed some on), sets
   no-new-privs and, as root, empties its bounding set; made set-user-ID or
   set-group-ID root and run by another user, or started with a standard
   descriptor closed, it refuses with the reason and never says "ready".

Every wake-up armed here lies in 2099, and the programs end with the test.
"""
import datetime
import os
import select
import shutil
import tempfile
import subprocess
import sys
import time

from harness import (Desktop, _children, _has_state, _name, assert_alive, run_test, strip_amp,
                     wait_for)

ALARM = datetime.datetime(2099, 6, 1, 9, 30)
OPTIONS_IMPORTANT = "TFFXX!0!1"
NOTICE = "cannot wake this computer from suspend"
WAKE_ITEM = "Wake for important alarms"
# Root that gets no capabilities on exec but those of a file's own.
NO_ROOT_CAPS = ["setpriv", "--securebits", "+noroot,+noroot_locked,+no_setuid_fixup",
                "--inh-caps=-all", "--ambient-caps=-all", "--"]


def settings_with_important_alarm(d):
    stamp = ALARM.strftime("%Y/%m/%d-%H:%M")
    d.write_settings({"Settings": {"Alarm count": "1"},
                      "Alarms": {"Alarm 001 Time": stamp, "Alarm 001 Disp": stamp,
                                 "Alarm 001 Options": OPTIONS_IMPORTANT,
                                 "Alarm 001 Message": "Wake test"}})


def children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                stat = open(f"/proc/{entry}/stat").read()
            except OSError:
                continue
            if int(stat.rsplit(")", 1)[1].split()[1]) == pid:
                found.append(int(entry))
    return found


def ended(pid):
    """Gone, or a zombie its new parent has not reaped yet."""
    try:
        return open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def box_saying(d, pid, needle):
    for _, _, win in d.windows(pid):
        if any(needle in t for t in d.texts(win)):
            return win
    return None


def alarm_timers(pid):
    """(owner pid, seconds left) of each wake-up-clock timerfd of pid and its
    children; seconds left is 0 for a disarmed one."""
    found = []
    for p in [pid] + children(pid):
        for fd in os.listdir(f"/proc/{p}/fdinfo"):
            try:
                text = open(f"/proc/{p}/fdinfo/{fd}").read()
            except OSError:
                continue
            if "clockid: 8" not in text:
                continue
            value = next(line for line in text.splitlines() if line.startswith("it_value:"))
            seconds = int(value.split("(")[1].split(",")[0])
            found.append((p, seconds))
    return found


def expected_left(moment):
    return moment.timestamp() - 60 - time.time()


def wait_armed(pid, moment, owner=None, what="the wake-up"):
    def armed():
        timers = alarm_timers(pid)
        return timers if any(abs(left - expected_left(moment)) < 10 and (owner is None or p != pid)
                             for p, left in timers) else None
    return wait_for(armed, 20, f"{what} armed for {moment} (timers: {alarm_timers(pid)})")


def command(d, *args):
    done = subprocess.run([d.binary, *args], env=d.env, capture_output=True, text=True,
                          timeout=30)
    assert done.returncode == 0, (args, done.returncode, done.stdout, done.stderr)


def disarmed(pid):
    return all(left == 0 for _, left in alarm_timers(pid))


def click_wake_item(d, app):
    """Click the tray menu's wake-up item; returns whether it showed a tick."""
    d.xdotool("mousemove", "0", "500")  # a move onto where it already is never returns
    d.click_tray(3)
    menu = d.popup_menu(pid=app.pid)
    item = next((c for c in _children(menu) if strip_amp(_name(c)) == WAKE_ITEM), None)
    assert item is not None, f"no {WAKE_ITEM!r} in {[_name(c) for c in _children(menu)]}"
    ticked = _has_state(item, "STATE_CHECKED")
    d.click_menu(WAKE_ITEM, pid=app.pid)
    d.wait_menu_closed()
    return ticked


def wake_setting(d):
    return d.read_settings().get("Settings", {}).get("WakeForImportant")


def own_timer_follows_the_alarm():
    with Desktop() as d:
        settings_with_important_alarm(d)
        app = d.launch()
        d.wait_tray_icon(timeout=30)
        timers = wait_armed(app.pid, ALARM)
        assert all(p == app.pid for p, _ in timers), f"a helper ran with the capability: {timers}"
        for ticked_before, written in ((True, "False"), (False, "True")):
            assert click_wake_item(d, app) == ticked_before, f"the tick before writing {written}"
            wait_for(lambda: wake_setting(d) == written, 10,
                     f"WakeForImportant={written} (file: {wake_setting(d)})")
            if written == "False":
                wait_for(lambda: disarmed(app.pid), 10, "the wake-up disarmed when unticked")
            else:
                wait_armed(app.pid, ALARM, what="the wake-up armed again when ticked")
        command(d, "--defer", "1", "d7")
        wait_armed(app.pid, ALARM + datetime.timedelta(days=7), what="the deferred wake-up")
        command(d, "--delete", "1")
        wait_for(lambda: disarmed(app.pid), 20, "the wake-up disarmed after the delete")
        assert_alive(app)
        d.terminate(app)


def copy_with_capable_helper(d):
    """The staged program copied into the test's folder, its helper given the
    capability; None when the file system cannot hold it."""
    stage = os.path.dirname(os.path.dirname(d.binary))
    root = os.path.join(d.root, "copy")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "libexec", "dorvane"))
    shutil.copy2(d.binary, os.path.join(root, "bin", "dorvane"))
    helper = os.path.join(root, "libexec", "dorvane", "dorvane-wake")
    shutil.copy2(os.path.join(stage, "libexec", "dorvane", "dorvane-wake"), helper)
    os.symlink(os.path.join(stage, "share"), os.path.join(root, "share"))
    # The tray program itself is a module the executable opens from there.
    os.symlink(os.path.join(stage, "lib"), os.path.join(root, "lib"))
    if subprocess.run(["setcap", "cap_wake_alarm+ep", helper]).returncode != 0:
        return None
    if "cap_wake_alarm" not in subprocess.run(["getcap", helper], capture_output=True,
                                              text=True).stdout:
        return None
    return os.path.join(root, "bin", "dorvane")


def launch_without_capabilities(d, binary):
    wrapper = os.path.join(d.root, f"nocaps-{os.path.basename(os.path.dirname(binary))}.sh")
    with open(wrapper, "w") as f:
        f.write("#!/bin/sh\nexec " + " ".join(NO_ROOT_CAPS) + f" {binary} \"$@\"\n")
    os.chmod(wrapper, 0o755)
    return d.launch(binary=wrapper)


def helper_holds_the_timer():
    with Desktop() as d:
        binary = copy_with_capable_helper(d)
        if binary is None:
            return False
        settings_with_important_alarm(d)
        app = launch_without_capabilities(d, binary)
        d.wait_tray_icon(timeout=30)
        timers = wait_armed(app.pid, ALARM, owner="helper", what="the helper's wake-up")
        assert not [t for t in timers if t[0] == app.pid], f"the program held one: {timers}"
        helper = next(p for p, _ in timers if p != app.pid)
        d.terminate(app)
        wait_for(lambda: ended(helper), 10, "the helper to end with the program")
    return True


def notice_once_with_neither():
    with Desktop() as d:
        settings_with_important_alarm(d)
        app = launch_without_capabilities(d, d.binary)  # the staged helper has no capability
        d.wait_tray_icon(timeout=30)
        win = wait_for(lambda: box_saying(d, app.pid, NOTICE), 30, "the notice")
        d.press(win, "OK")
        wait_for(lambda: box_saying(d, app.pid, NOTICE) is None, 10, "the notice to close")
        command(d, "--add", "2099-07-01 10:00", "Another", "--important")
        time.sleep(2)  # a second notice would come at once; none may
        assert box_saying(d, app.pid, NOTICE) is None, "the notice came again"
        assert not alarm_timers(app.pid), "a wake-up timer with neither way to wake"
        assert_alive(app)
        d.terminate(app)


WAKE_ALARM = 1 << 35
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--inh-caps=-all", "--"]


def staged_helper():
    stage = os.path.dirname(os.path.dirname(os.environ["DORVANE_BIN"]))
    return os.path.join(stage, "libexec", "dorvane", "dorvane-wake")


def process_status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def helper_keeps(command, bounding_emptied):
    """Starts the helper, waits for "ready" and checks what it kept."""
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    try:
        readable, _, _ = select.select([proc.stdout], [], [], 10)
        said = proc.stdout.readline() if readable else b""
        assert said == b"ready\n", (command, said, proc.poll())
        status = process_status(proc.pid)
        sets = {name: int(status[name], 16) for name in ("CapInh", "CapPrm", "CapEff", "CapAmb",
                                                         "CapBnd")}
        assert sets["CapPrm"] == WAKE_ALARM and sets["CapEff"] == WAKE_ALARM, (command, sets)
        assert sets["CapInh"] == 0 and sets["CapAmb"] == 0, (command, sets)
        assert status["NoNewPrivs"] == "1", (command, status["NoNewPrivs"])
        if bounding_emptied:
            assert sets["CapBnd"] == 0, (command, hex(sets["CapBnd"]))
    finally:
        proc.stdin.close()
        proc.wait(timeout=10)


def helper_refuses(command, reason, closed=None):
    """The helper ends at once with exit 4, saying why (where its standard
    error is open), never "ready"."""
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE,
                            preexec_fn=None if closed is None else lambda: os.close(closed))
    try:
        out, err = proc.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        out, err = proc.communicate()
        raise AssertionError(f"{command} with {closed} closed still ran after 10 s") from None
    assert proc.returncode == 4 and b"ready" not in out, (command, closed, proc.returncode, out,
                                                           err)
    if closed != 2:
        assert reason in err.decode(), (command, closed, err)


def copy_helper(folder, name, mode, capable):
    helper = os.path.join(folder, name)
    shutil.copy2(staged_helper(), helper)
    os.chown(helper, 0, 0)
    os.chmod(helper, mode)
    if capable and subprocess.run(["setcap", "cap_wake_alarm+ep", helper]).returncode != 0:
        return None
    return helper


def helper_limits():
    helper = staged_helper()
    # As root: whatever root and the parent had, CAP_WAKE_ALARM alone.
    helper_keeps([helper], bounding_emptied=True)
    helper_keeps(["setpriv", "--inh-caps=+wake_alarm", "--ambient-caps=+wake_alarm", "--",
                  helper], bounding_emptied=True)
    for closed, reason in ((0, "standard input is closed"), (1, "standard output is closed"),
                           (2, "")):
        helper_refuses([helper], reason, closed)
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o755)  # nobody reaches the copies
        capable = copy_helper(folder, "capable", 0o755, capable=True)
        if capable is None:
            print("SKIP: this file system cannot hold file capabilities")
            sys.exit(77)
        # As installed: another user, the file capability; no bounding set
        # to empty without CAP_SETPCAP.
        helper_keeps(NOBODY + [capable], bounding_emptied=False)
        for name, mode in (("setuid", 0o4755), ("setgid", 0o2755)):
            made = copy_helper(folder, name, mode, capable=True)
            helper_refuses(NOBODY + [made], "ids differ")


def test_wake():
    """One case per run (argument own, helper, notice or limits): each its own
    desktop and accessibility connection."""
    if os.geteuid() != 0:
        print("SKIP: needs root (CAP_WAKE_ALARM and setcap)")
        sys.exit(77)
    case = sys.argv[1]
    if case == "own":
        own_timer_follows_the_alarm()
    elif case == "notice":
        notice_once_with_neither()
    elif case == "limits":
        helper_limits()
    elif not helper_holds_the_timer():
        print("SKIP: this file system cannot hold file capabilities")
        sys.exit(77)


if __name__ == "__main__":
    run_test(test_wake)
