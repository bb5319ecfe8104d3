# SPDX-License-Identifier: GPL-3.0-or-later
"""A throw-away desktop for one end-to-end test: Xvfb, a session D-Bus,
the accessibility bus, a tray host, and the program under test.

Everything a Desktop starts lives in its own process group and carries a
per-desktop marker in its environment; leaving the ``with`` block (normally,
by an exception, by SIGTERM/SIGINT) kills all of it and removes the
temporary home. Each child also gets SIGKILL if this process dies first.

One Desktop per test process: libatspi binds to the first accessibility
bus it is shown and never lets go.
"""

import contextlib
import ctypes
import glob
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

from accessibility import Accessibility
from settingsfile import SettingsFile
from sound import SoundServer
from waiting import DEFAULT_TIMEOUT, HarnessError, wait_exit, wait_for
import sni
from x11 import X11Input, XWindow, selection_owner, window_tree

TRAY_CMD = [
    "trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
    "--width", "200", "--height", "32", "--SetDockType", "true",
    "--transparent", "false",
]

# The two tray paths the e2e tests run on, by the host that serves each.
TRAY_PATHS = {"xembed": "trayer", "sni": "xfce"}

XFCONFD = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"

# One panel along the top edge holding only the notification area plugin,
# which hosts StatusNotifierItems and XEmbed icons alike.
XFCE_PANEL_XML = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
"""


def _pdeathsig(sig=signal.SIGKILL):
    """A preexec_fn: have the kernel signal the child if the harness dies first."""
    def arm():
        try:
            libc = ctypes.CDLL(None, use_errno=True)
            PR_SET_PDEATHSIG = 1
            libc.prctl(PR_SET_PDEATHSIG, sig, 0, 0, 0)
        except Exception:  # noqa: BLE001 - best effort only
            pass
    return arm



def _libfaketime():
    """Path of libfaketime's thread-safe variant (Qt runs helper threads)."""
    for pattern in ("/usr/lib/*/faketime/libfaketimeMT.so.1",
                    "/usr/lib/faketime/libfaketimeMT.so.1"):
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    return None


class Desktop(X11Input, Accessibility, SettingsFile, SoundServer):
    """A throw-away X desktop for one end-to-end test.

    Desktop(tray=True, size=(1280, 1024), depth=24, app_name="dorvane")

    tray: True or "trayer" for an XEmbed tray (trayer); "xfce" for
    xfce4-panel's notification area, a StatusNotifierItem host (which Qt
    then prefers over XEmbed); False for none. sound=True runs a sound
    server (see sound.py); without one the program falls back to the X bell.
    screens=2 gives the display a second X screen, and so a second CRTC.
    """

    def __init__(self, tray=True, size=(1280, 1024), depth=24, app_name="dorvane",
                 binary=None, sound=False, accessibility=True, screens=1):
        self.want_tray = tray
        # The benchmarks run without it, as most users do: the bridge costs
        # programs memory and traffic that a test needs but a user does not.
        self.want_accessibility = accessibility
        self.want_sound = sound
        self.tray_kind = "trayer" if tray is True else tray
        self.size, self.depth = size, depth
        self.screens = screens  # X screens of the display, each with its own CRTC
        self.app_name = app_name
        self.binary = binary or os.environ.get("DORVANE_BIN", "")
        self.tag = uuid.uuid4().hex
        self.procs = []        # every Popen we started, newest last
        self.apps = []         # the subset that are the program under test
        self.tray_proc = None
        self.xfconfd = None
        self._bus = None
        self.display = None
        self.root = None
        self.env = None
        self._old_handlers = {}
        self._old_environ = None

    # ---- lifecycle -------------------------------------------------------

    def __enter__(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            self._old_handlers[sig] = signal.signal(sig, self._on_signal)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc is not None:
            self._dump_logs()
            self._failure_screenshot()
        self.close()
        return False

    def _on_signal(self, signum, frame):
        raise SystemExit(f"harness: interrupted by signal {signum}")

    def _start(self):
        self.root = tempfile.mkdtemp(prefix="dorvane-e2e-")
        dirs = {}
        for name in ("home", "config", "data", "cache", "runtime", "logs"):
            dirs[name] = os.path.join(self.root, name)
            os.mkdir(dirs[name], 0o700)
        os.chmod(dirs["runtime"], 0o700)
        self.dirs = dirs

        env = {k: v for k, v in os.environ.items() if k not in (
            "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
            "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP",
            "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "LD_PRELOAD", "FAKETIME")}
        env.update({
            "HOME": dirs["home"],
            "XDG_CONFIG_HOME": dirs["config"],
            "XDG_DATA_HOME": dirs["data"],
            "XDG_CACHE_HOME": dirs["cache"],
            "XDG_RUNTIME_DIR": dirs["runtime"],
            "XDG_SESSION_TYPE": "x11",
            "QT_QPA_PLATFORM": "xcb",
            "GTK_MODULES": "",
            "LC_ALL": env.get("LC_ALL") or "C.UTF-8",
            "DORVANE_E2E_TAG": self.tag,
            # Never the machine's own system bus: nothing listens here until
            # a test starts a system bus of its own (start_system_bus).
            "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={dirs['runtime']}/system_bus_socket",
        })
        if self.want_accessibility:
            env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                        "NO_AT_BRIDGE": "0"})
        else:
            env.update({"NO_AT_BRIDGE": "1"})
            for key in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
                env.pop(key, None)
        self.env = env

        # Orphans of our helpers (the accessibility bus, the registry) come
        # back to us instead of lingering as zombies under a non-reaping init.
        with contextlib.suppress(Exception):
            PR_SET_CHILD_SUBREAPER = 36
            ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self._start_xvfb()
        self._start_dbus()
        if self.want_accessibility:
            self._start_atspi()
            self._listen_atspi()
        if self.want_sound:
            self.start_sound_server()
        if self.want_tray:
            self.start_tray()

    def close(self):
        """Kill everything started, newest first, then sweep and remove files."""
        for p in reversed(self.procs):
            self._kill(p)
        self._sweep()
        self._reap()
        self.procs.clear()
        self.apps.clear()
        if self._bus is not None:
            with contextlib.suppress(Exception):
                self._bus.close()
            self._bus = None
        if self._old_environ is not None:
            os.environ.clear()
            os.environ.update(self._old_environ)
            self._old_environ = None
        for sig, old in self._old_handlers.items():
            signal.signal(sig, old)
        self._old_handlers.clear()
        if self.root and os.path.isdir(self.root) and not os.environ.get("DORVANE_E2E_KEEP"):
            shutil.rmtree(self.root, ignore_errors=True)

    def _spawn(self, args, name, env=None, death_signal=signal.SIGKILL, **kw):
        log = open(os.path.join(self.dirs["logs"], f"{name}-{len(self.procs)}.log"), "wb")
        kw.setdefault("stdout", log)
        kw.setdefault("stderr", subprocess.STDOUT)
        p = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL,
                             start_new_session=True, preexec_fn=_pdeathsig(death_signal), **kw)
        log.close()
        p.log_path = log.name
        p.label = name
        self.procs.append(p)
        return p

    @staticmethod
    def _kill(p, grace=3.0):
        try:
            pgid = os.getpgid(p.pid)
        except ProcessLookupError:
            pgid = None
        if p.poll() is None or pgid is not None:
            for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
                with contextlib.suppress(ProcessLookupError, PermissionError):
                    os.killpg(p.pid, sig)
                try:
                    p.wait(timeout=wait)
                    break
                except subprocess.TimeoutExpired:
                    continue
        # The group may outlive its leader (a child that forked).
        with contextlib.suppress(ProcessLookupError, PermissionError):
            os.killpg(p.pid, signal.SIGKILL)
        with contextlib.suppress(Exception):
            p.wait(timeout=1)

    def _tagged_pids(self):
        needle = f"DORVANE_E2E_TAG={self.tag}".encode()
        me = os.getpid()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == me:
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if needle in f.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                continue
        return pids

    def _sweep(self):
        """Kill strays that left our process groups (daemons, activations)."""
        for _ in range(3):
            pids = self._tagged_pids()
            if not pids:
                return
            for pid in pids:
                with contextlib.suppress(ProcessLookupError, PermissionError):
                    os.kill(pid, signal.SIGKILL)
            time.sleep(0.2)
        for pid in self._tagged_pids():
            with contextlib.suppress(OSError):
                os.waitpid(pid, os.WNOHANG)

    @staticmethod
    def _reap():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def _failure_screenshot(self):
        """Keep a picture of the screen at the failure for the test log."""
        folder = os.environ.get("DORVANE_E2E_ARTIFACTS")
        if not folder or not self.display:
            return
        name = os.path.splitext(os.path.basename(sys.argv[0]))[0] or "e2e"
        path = os.path.join(folder, f"{name}-failure.png")
        try:
            os.makedirs(folder, exist_ok=True)
            self.screenshot(path)
            print(f"screenshot at failure: {path}", file=sys.stderr)
        except Exception as e:  # noqa: BLE001 - never hide the real failure
            print(f"(no failure screenshot: {e})", file=sys.stderr)

    def _dump_logs(self):
        """On failure, show what the helpers and the program printed."""
        for p in self.procs:
            try:
                with open(p.log_path, "rb") as f:
                    data = f.read()[-4000:].decode(errors="replace").strip()
            except OSError:
                continue
            if data:
                print(f"----- {p.label} (pid {p.pid}) output -----\n{data}", file=sys.stderr)

    # ---- X server, D-Bus ---------------------------------------------------

    def _start_xvfb(self):
        r, w = os.pipe()
        w_, h_ = self.size
        screens = [arg for n in range(self.screens)
                   for arg in ("-screen", str(n), f"{w_}x{h_}x{self.depth}")]
        p = self._spawn(["Xvfb", "-displayfd", str(w), *screens, "-nolisten", "tcp", "-noreset"],
                        "xvfb", pass_fds=(w,))
        os.close(w)
        buf = b""
        deadline = time.monotonic() + 20
        try:
            while not buf.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or p.poll() is not None:
                    raise HarnessError("Xvfb did not report a display number "
                                       f"(exit code {p.poll()}; log {p.log_path})")
                ready, _, _ = select.select([r], [], [], min(left, 0.5))
                if ready:
                    chunk = os.read(r, 64)
                    if not chunk:
                        break
                    buf += chunk
        finally:
            os.close(r)
        if not buf.strip().isdigit():
            raise HarnessError(f"Xvfb gave no display number: {buf!r}")
        self.display = ":" + buf.decode().strip()
        self.env["DISPLAY"] = self.display
        self.xvfb = p

    def _start_dbus(self):
        sock = os.path.join(self.dirs["runtime"], "bus")
        conf = os.path.join(self.root, "session.conf")
        # A session bus with no service directories: nothing gets
        # auto-activated behind the test's back.
        with open(conf, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={sock}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        self.dbus = self._spawn(["dbus-daemon", f"--config-file={conf}", "--nofork",
                                 "--nopidfile"], "dbus")
        wait_for(lambda: os.path.exists(sock) or self._died(self.dbus), 10,
                 "the session bus socket")
        self._check_alive(self.dbus, "dbus-daemon")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={sock}"


    def start_system_bus(self):
        """A system bus of the test's own (for mock system services such as
        python-dbusmock's templates), at the address the program was given."""
        sock = self.env["DBUS_SYSTEM_BUS_ADDRESS"].split("=", 1)[1]
        conf = os.path.join(self.root, "system.conf")
        with open(conf, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={sock}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        self.system_dbus = self._spawn(["dbus-daemon", f"--config-file={conf}", "--nofork",
                                        "--nopidfile"], "system-dbus")
        wait_for(lambda: os.path.exists(sock) or self._died(self.system_dbus), 10,
                 "the system bus socket")
        self._check_alive(self.system_dbus, "dbus-daemon (system)")
        return self.env["DBUS_SYSTEM_BUS_ADDRESS"]

    @staticmethod
    def _died(p):
        return p.poll() is not None

    @staticmethod
    def _check_alive(p, what):
        if p.poll() is not None:
            log = ""
            with contextlib.suppress(OSError), open(p.log_path, "rb") as f:
                log = f.read()[-2000:].decode(errors="replace")
            raise HarnessError(f"{what} exited with code {p.returncode}\n{log}")

    # ---- tray host ----------------------------------------------------------

    def tray_owner(self):
        """Window id owning _NET_SYSTEM_TRAY_S0, 0 when no tray host runs."""
        return selection_owner(self.display, "_NET_SYSTEM_TRAY_S0")

    @property
    def sni_path(self):
        """Whether the tray host is a StatusNotifierItem host."""
        return self.tray_kind == "xfce"

    @property
    def bus(self):
        """A python3-dbus connection to the desktop's session bus."""
        if self._bus is None:
            self._bus = sni.session_bus(self.env["DBUS_SESSION_BUS_ADDRESS"])
        return self._bus

    def start_tray(self, timeout=DEFAULT_TIMEOUT):
        """Start the tray host and wait until it is ready for icons."""
        if self.tray_proc is not None and self.tray_proc.poll() is None:
            raise HarnessError("the tray host is already running")
        if self.sni_path:
            # The panel loads its plugin in a process of its own: slower.
            return self._start_xfce_panel(timeout * 2)
        self.tray_proc = self._spawn(TRAY_CMD, "trayer")

        def owned():
            self._check_alive(self.tray_proc, "trayer")
            return self.tray_owner()

        wait_for(owned, timeout, "trayer to own _NET_SYSTEM_TRAY_S0")
        wait_for(self._tray_panel, timeout, "trayer's panel window to be mapped")
        return self.tray_proc

    def _start_xfce_panel(self, timeout):
        folder = os.path.join(self.dirs["config"], "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "xfce4-panel.xml"), "w") as f:
            f.write(XFCE_PANEL_XML)
        if self.xfconfd is None:
            # The panel reads its configuration through xfconfd, which our
            # bus does not activate: it runs for the whole desktop.
            self.xfconfd = self._spawn([XFCONFD], "xfconfd")
            wait_for(lambda: self.bus.name_has_owner("org.xfce.Xfconf"), timeout, "xfconfd")
        self.tray_proc = self._spawn(["xfce4-panel", "--disable-wm-check"], "xfce4-panel")

        def ready():
            self._check_alive(self.tray_proc, "xfce4-panel")
            return sni.watcher_present(self.bus) and self._tray_panel()

        wait_for(ready, timeout, "xfce4-panel's notification area and StatusNotifierWatcher")
        return self.tray_proc

    def stop_tray(self, timeout=DEFAULT_TIMEOUT):
        """Kill the tray host and wait until it is gone from X and the bus."""
        if self.tray_proc is None:
            return
        self._kill(self.tray_proc, grace=0.5)
        self.procs.remove(self.tray_proc)
        self.tray_proc = None
        wait_for(lambda: self.tray_owner() == 0, timeout, "the tray selection to be released")
        if self.sni_path:
            wait_for(lambda: not sni.watcher_present(self.bus), timeout,
                     "the StatusNotifierWatcher to leave the bus")

    def _tray_panel(self):
        """The tray host's notification area window (None when not mapped)."""
        if self.sni_path:
            # The notification area plugin runs in xfce4-panel's wrapper;
            # its window holds the item buttons.
            areas = [w for w in window_tree(self.display).walk()
                     if w.wm_class[:1] == ("wrapper-2.0",) and w.w > 10 and w.x >= 0]
            return max(areas, key=lambda w: w.w * w.h, default=None)
        # trayer maps a ("panel", "trayer") window and keeps an unmapped
        # 10x10 ("trayer", "Trayer") leader: the panel is the larger one.
        panels = [w for w in window_tree(self.display).walk()
                  if "trayer" in (c.lower() for c in w.wm_class) and w.w > 10]
        return max(panels, key=lambda w: w.w * w.h, default=None)

    def sni_items(self):
        """The program's StatusNotifierItems held by the watcher."""
        if not sni.watcher_present(self.bus):
            return []
        pids = {p.pid for p in self.apps}
        items = []
        for service, path in sni.registered_items(self.bus):
            try:
                if sni.owner_pid(self.bus, service) in pids:
                    items.append(sni.SniItem(self.bus, service, path))
            except Exception:  # noqa: BLE001 - the item left meanwhile
                continue
        return items

    def tray_icons(self):
        """The program's icons in the tray: windows docked inside trayer's
        panel, or on the SNI path the notification area standing for each
        registered item (its ``wid`` names the item)."""
        panel = self._tray_panel()
        if panel is None:
            return []
        if self.sni_path:
            icons = []
            for item in self.sni_items():
                area = XWindow(f"{item.service}{item.path}", None, panel.wm_class,
                               panel.x, panel.y, panel.w, panel.h, panel.depth)
                area.item = item
                icons.append(area)
            return icons
        name = self.app_name.lower()
        return [w for w in panel.walk()
                if w is not panel and any(c.lower() == name for c in w.wm_class)
                and w.w > 1 and w.h > 1]

    def tray_icon_geometry(self):
        """(x, y, width, height) on screen of the program's docked icon, or None."""
        icons = self.tray_icons()
        if not icons:
            return None
        w = icons[0]
        return (w.x, w.y, w.w, w.h)

    def wait_tray_icon(self, timeout=DEFAULT_TIMEOUT):
        """Wait until the program's icon is docked in the tray; return its rect."""
        return wait_for(self.tray_icon_geometry, timeout,
                        f"{self.app_name}'s icon to dock in the tray")

    def wait_tray_icon_gone(self, timeout=DEFAULT_TIMEOUT):
        wait_for(lambda: self.tray_icon_geometry() is None, timeout,
                 f"{self.app_name}'s icon to leave the tray")

    def wait_icon_settled(self, quiet=2.0, timeout=20):
        """Wait until one icon has stayed docked in the same window for
        ``quiet`` seconds. Two seconds after it is first shown, and after
        the tray host returns, the icon is taken out and put in again, which
        docks a new window; a click in that moment would hit the old one."""
        state = {"wids": None, "since": time.monotonic()}

        def settled():
            wids = [w.wid for w in self.tray_icons()]
            if wids != state["wids"]:
                state["wids"], state["since"] = wids, time.monotonic()
                return False
            return len(wids) == 1 and time.monotonic() - state["since"] >= quiet
        wait_for(settled, timeout, "the icon to settle in the tray")

    def click_tray(self, button=1, timeout=DEFAULT_TIMEOUT):
        """Click the docked icon's centre with mouse ``button`` (1 left, 3 right)."""
        x, y, w, h = self.wait_tray_icon(timeout)
        self.click_at(x + w // 2, y + h // 2, button)

    # ---- Wayland ------------------------------------------------------------

    def start_wayland(self, timeout=DEFAULT_TIMEOUT):
        """Start a headless Weston beside the X server; returns the
        environment that runs a program as a native Wayland client. The
        helpers (the tray host) stay on X: StatusNotifierItems travel over
        D-Bus, whatever draws them."""
        socket = "wayland-dorvane"
        self.weston = self._spawn(["weston", "--backend=headless-backend.so",
                                   f"--socket={socket}", "--idle-time=0", "--no-config"],
                                  "weston")

        def listening():
            self._check_alive(self.weston, "weston")
            return os.path.exists(os.path.join(self.dirs["runtime"], socket))

        wait_for(listening, timeout, "weston's socket")
        return {"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland",
                "XDG_SESSION_TYPE": "wayland"}

    # ---- the program --------------------------------------------------------

    def launch(self, args=(), faketime=None, env=None, binary=None):
        """Start the program; returns its Popen (``.log_path`` holds its output).

        faketime='2024-03-05 08:59:50' starts its clock there and lets it run
        (``faketime -f '@...'``); faketime='+12.5' or '-3600' moves the real
        clock by that many seconds, whenever the program starts. libfaketime
        is preloaded directly rather than through the faketime wrapper, which
        would fork: the Popen's pid stays the program's own, so pid= lookups
        through AT-SPI keep working.
        """
        exe = binary or self.binary
        if not exe:
            raise HarnessError("DORVANE_BIN is not set: which program should run?")
        if not os.access(exe, os.X_OK):
            raise HarnessError(f"program not found or not executable: {exe}")
        cmd = [exe, *args]
        run_env = dict(self.env)
        if faketime:
            fake_clock = faketime if faketime[0] in "+-" else f"@{faketime}"
            lib = _libfaketime()
            if lib:
                preload = run_env.get("LD_PRELOAD", "")
                run_env["LD_PRELOAD"] = f"{lib} {preload}".strip()
                run_env["FAKETIME"] = fake_clock
            else:
                cmd = ["faketime", "-f", fake_clock, *cmd]
        if env:
            run_env.update(env)
        p = self._spawn(cmd, "app", env=run_env)
        self.apps.append(p)
        return p

    @property
    def share_dir(self):
        """The program's read-only files: <prefix>/share/dorvane."""
        return os.path.join(os.path.dirname(self.binary), "..", "share", "dorvane")

    def output(self, proc):
        """Everything ``proc`` printed so far (stdout and stderr)."""
        with open(proc.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def terminate(self, proc, timeout=10):
        """SIGTERM ``proc`` and return its exit code."""
        with contextlib.suppress(ProcessLookupError):
            proc.send_signal(signal.SIGTERM)
        return wait_exit(proc, timeout)

