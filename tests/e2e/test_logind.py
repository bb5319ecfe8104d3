# SPDX-License-Identifier: GPL-3.0-or-later
"""Around a suspend, with python3-dbusmock's logind on a private system bus
(never the machine's own logind, and nothing is ever suspended):

1. Running, the program holds a delay sleep inhibitor; PrepareForSleep(true)
   makes it let go (after arming the wake-up), PrepareForSleep(false) makes
   it take one again.
2. An alarm whose minute passed during the "suspend" (the program's faked
   clock jumps past it) is on screen within a second of PrepareForSleep(false).
3. While that reminder waits, an idle inhibitor is held, and the session's
   screen saver (a mock on the desktop's session bus) is inhibited; Accept
   releases both, the screen saver with the cookie it gave.

With the argument ``absent``: first without any system bus, then with one
that has no logind, the program starts, rings an alarm and takes its answer
without a box or a stall.
"""
import datetime
import os
import subprocess
import sys
import time

import dbus

from harness import Desktop, _is_showing, _libfaketime, assert_alive, run_test, wait_for

TITLE = "Meep! Meep! Meep!"
MESSAGE = "Rang after the resume"
FAR_IMPORTANT = "2099/06/01-09:30"
MOCK = "org.freedesktop.DBus.Mock"
SCREEN_SAVER = "org.freedesktop.ScreenSaver"
COOKIE = 4242


class PrivateLogind:
    """A private bus standing in for the system bus, with the mock on it."""

    def __init__(self, root):
        self.root = root

    def __enter__(self):
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1", f"--address=unix:dir={self.root}"],
                             capture_output=True, text=True, check=True).stdout.split()
        self.address, self.daemon = out[0], int(out[1])
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        self.mock = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--system",
                                      "--template", "logind"], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.bus = dbus.bus.BusConnection(self.address)
        wait_for(lambda: self.bus.name_has_owner("org.freedesktop.login1"), 20,
                 "the mock logind on the private bus")
        self.manager = self.bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        return self

    def __exit__(self, *_):
        self.mock.terminate()
        self.mock.wait(10)
        os.kill(self.daemon, 15)

    def inhibitors(self, who="Dorvane"):
        listed = self.manager.ListInhibitors(dbus_interface="org.freedesktop.login1.Manager")
        return sorted((str(what), str(mode)) for what, name, _, mode, _, _ in listed
                      if str(name) == who)

    def prepare_for_sleep(self, sleeping):
        self.manager.EmitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                                [dbus.Boolean(sleeping)],
                                dbus_interface="org.freedesktop.DBus.Mock")


class ScreenSaver:
    """The session's screen saver: Inhibit hands out COOKIE, every call is
    recorded."""

    def __init__(self, d):
        d._spawn(["/usr/bin/python3", "-m", "dbusmock", "--session", SCREEN_SAVER,
                  "/org/freedesktop/ScreenSaver", SCREEN_SAVER], "screensaver")
        wait_for(lambda: d.bus.name_has_owner(SCREEN_SAVER), 20, "the mock screen saver")
        self.obj = d.bus.get_object(SCREEN_SAVER, "/org/freedesktop/ScreenSaver")
        self.obj.AddMethods(SCREEN_SAVER, [("Inhibit", "ss", "u", f"ret = dbus.UInt32({COOKIE})"),
                                           ("UnInhibit", "u", "", "")], dbus_interface=MOCK)

    def calls(self, method):
        return [[x if isinstance(x, int) else str(x) for x in args]
                for _, args in self.obj.GetMethodCalls(method, dbus_interface=MOCK)]


def stamp(moment):
    return moment.strftime("%Y/%m/%d-%H:%M")


def test_logind():
    lib = _libfaketime()
    assert lib, "libfaketime is not installed"
    with Desktop() as d, PrivateLogind(d.root) as logind:
        screen_saver = ScreenSaver(d)
        # The alarm's minute lies 2 to 3 minutes ahead; the "suspend" jumps
        # the program's clock 20 s past it.
        now = time.time()
        alarm = datetime.datetime.fromtimestamp((int(now) // 60 + 3) * 60)
        jump = alarm.timestamp() + 20 - now
        d.write_settings({"Settings": {"Alarm count": "2"},
                          "Alarms": {"Alarm 001 Time": stamp(alarm),
                                     "Alarm 001 Disp": stamp(alarm),
                                     "Alarm 001 Options": "FFFXX!0!1",
                                     "Alarm 001 Message": MESSAGE,
                                     "Alarm 002 Time": FAR_IMPORTANT,
                                     "Alarm 002 Disp": FAR_IMPORTANT,
                                     "Alarm 002 Options": "TFFXX!0!2",
                                     "Alarm 002 Message": "Far away"}})
        clock = os.path.join(d.root, "faketime")
        with open(clock, "w") as f:
            f.write("+0\n")
        app = d.launch(env={"DBUS_SYSTEM_BUS_ADDRESS": logind.address, "LD_PRELOAD": lib,
                            "FAKETIME_TIMESTAMP_FILE": clock, "FAKETIME_NO_CACHE": "1"})
        d.wait_tray_icon(timeout=30)
        wait_for(lambda: logind.inhibitors() == [("sleep", "delay")], 20,
                 f"the delay inhibitor (held: {logind.inhibitors()})")

        logind.prepare_for_sleep(True)
        wait_for(lambda: logind.inhibitors() == [], 10, "the delay inhibitor let go")

        with open(clock, "w") as f:
            f.write(f"+{jump:.0f}\n")
        resumed = time.monotonic()
        logind.prepare_for_sleep(False)
        win = d.find_window(TITLE, timeout=10, pid=app.pid)
        late = time.monotonic() - resumed
        print(f"reminder {late:.2f}s after the resume")
        assert late <= 1.5, f"the reminder came {late:.2f}s after the resume"
        assert any(MESSAGE in t for t in d.texts(win)), d.texts(win)
        wait_for(lambda: logind.inhibitors() == [("idle", "block"), ("sleep", "delay")], 10,
                 f"the idle and delay inhibitors (held: {logind.inhibitors()})")
        wait_for(lambda: screen_saver.calls("Inhibit"), 10, "the screen saver inhibited")
        assert screen_saver.calls("Inhibit") == [["Dorvane", "A reminder waits for an answer"]], \
            screen_saver.calls("Inhibit")
        assert screen_saver.calls("UnInhibit") == [], "the screen saver let go before the answer"

        d.press(win, "Accept")
        wait_for(lambda: logind.inhibitors() == [("sleep", "delay")], 10,
                 f"the idle inhibitor released at Accept (held: {logind.inhibitors()})")
        wait_for(lambda: screen_saver.calls("UnInhibit") == [[COOKIE]], 10,
                 f"the screen saver released at Accept ({screen_saver.calls('UnInhibit')})")
        assert len(screen_saver.calls("Inhibit")) == 1, screen_saver.calls("Inhibit")
        assert_alive(app)
        d.terminate(app)


ALARM_AT_NINE = {"Settings": {"Alarm count": "1"},
                 "Alarms": {"Alarm 001 Time": "2024/03/05-09:00",
                            "Alarm 001 Disp": "2024/03/05-09:00",
                            "Alarm 001 Options": "FFFXX!0!1", "Alarm 001 Message": MESSAGE}}


def showing_windows(d, pid):
    return [name for _, name, win in d.windows(pid) if _is_showing(win)]


def test_without_logind():
    """The alarm's minute starts five seconds after the launch: a start-up
    that stalled on the missing logind would bring its reminder late."""
    with Desktop() as d:
        for bus in ("none", "without logind"):
            if bus != "none":
                d.start_system_bus()
            # An ordinary alarm: nothing here arms a wake-up.
            d.write_settings(ALARM_AT_NINE)
            app = d.launch(faketime="2024-03-05 08:59:55")
            d.wait_tray_icon(timeout=30)
            win = d.find_window(TITLE, timeout=15, pid=app.pid)
            assert showing_windows(d, app.pid) == [TITLE], (bus, showing_windows(d, app.pid))
            d.press(win, "Accept")
            wait_for(lambda: showing_windows(d, app.pid) == [], 10,
                     f"no window after Accept, system bus {bus} "
                     f"(showing: {showing_windows(d, app.pid)})")
            assert_alive(app)
            d.terminate(app)


if __name__ == "__main__":
    run_test(test_without_logind if sys.argv[1:] == ["absent"] else test_logind)
