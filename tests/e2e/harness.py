"""End-to-end harness: a private X desktop with a tray host, D-Bus and AT-SPI.

Run with /usr/bin/python3 (Debian's python, which has pyatspi).

    from harness import Desktop

    with Desktop() as d:
        app = d.launch()
        d.wait_tray_icon()
        ...

Everything a Desktop starts lives in its own process group and carries a
per-desktop marker in its environment; leaving the ``with`` block (normally,
by an exception, by SIGTERM/SIGINT) kills all of it and removes the
temporary home. Each child also gets SIGKILL if this process dies first.

One Desktop per test process: libatspi binds to the first accessibility
bus it is shown and never lets go.
"""

import contextlib
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import uuid
import zlib

DEFAULT_TIMEOUT = 15.0
POLL = 0.05

TRAY_CMD = [
    "trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
    "--width", "200", "--height", "32", "--SetDockType", "true",
    "--transparent", "false",
]


class HarnessError(AssertionError):
    """A harness step failed or timed out; the message says which and why."""


def wait_for(predicate, timeout, what, interval=POLL):
    """Poll ``predicate`` until it returns something truthy; return that.

    Exceptions raised by the predicate count as "not yet"; the last one is
    quoted when the wait times out.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except HarnessError:
            raise
        except Exception as e:  # noqa: BLE001 - retried until the deadline
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise HarnessError(f"timed out after {timeout:.1f}s waiting for {what}{detail}")
        time.sleep(interval)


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


# --------------------------------------------------------------------------
# Xlib through ctypes: selection owners and screenshots need no extra package.

class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


_xlib = None


def _x11():
    global _xlib
    if _xlib is None:
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetSelectionOwner.restype = ctypes.c_ulong
        lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XGetImage.restype = ctypes.POINTER(_XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_ulong, ctypes.c_int]
        lib.XFree.argtypes = [ctypes.c_void_p]
        _xlib = lib
    return _xlib


@contextlib.contextmanager
def _xdisplay(display):
    lib = _x11()
    dpy = lib.XOpenDisplay(display.encode())
    if not dpy:
        raise HarnessError(f"cannot open X display {display}")
    try:
        yield lib, dpy
    finally:
        lib.XCloseDisplay(dpy)


def selection_owner(display, selection):
    """Window id owning ``selection`` on ``display`` (0 when none)."""
    with _xdisplay(display) as (lib, dpy):
        atom = lib.XInternAtom(dpy, selection.encode(), 0)
        return int(lib.XGetSelectionOwner(dpy, atom))


def screenshot(display, path):
    """Write the whole screen of ``display`` to ``path`` as an RGB PNG."""
    with _xdisplay(display) as (lib, dpy):
        root = lib.XDefaultRootWindow(dpy)
        w, h = lib.XDisplayWidth(dpy, 0), lib.XDisplayHeight(dpy, 0)
        ZPixmap, AllPlanes = 2, 0xFFFFFFFF
        img_p = lib.XGetImage(dpy, root, 0, 0, w, h, AllPlanes, ZPixmap)
        if not img_p:
            raise HarnessError("XGetImage failed")
        img = img_p.contents
        bpp, stride = img.bits_per_pixel, img.bytes_per_line
        raw = ctypes.string_at(img.data, stride * h)
        masks = (img.red_mask, img.green_mask, img.blue_mask)
        lib.XFree(img.data)
        lib.XFree(img_p)

    def channel(mask):
        shift = (mask & -mask).bit_length() - 1
        return shift, mask >> shift

    chans = [channel(m) for m in masks]
    rows = []
    for y in range(h):
        line = raw[y * stride:(y + 1) * stride]
        if bpp == 32:
            px = struct.unpack_from(f"<{w}I", line)
        elif bpp == 16:
            px = struct.unpack_from(f"<{w}H", line)
        else:
            raise HarnessError(f"unsupported screen format: {bpp} bits per pixel")
        out = bytearray(b"\x00")  # PNG filter type: none
        for p in px:
            for shift, mx in chans:
                out.append(((p >> shift) & mx) * 255 // mx)
        rows.append(bytes(out))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(b"".join(rows), 6))
           + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)
    return path


# --------------------------------------------------------------------------
# QSettings INI format

def _ini_escape_key(key):
    out = []
    for ch in key:
        if ch == "/":
            out.append("\\")
        elif ch.isascii() and (ch.isalnum() or ch in "_-."):
            out.append(ch)
        elif ord(ch) <= 0xFF:
            out.append("%%%02X" % ord(ch))
        else:
            out.append("%%U%04X" % ord(ch))
    return "".join(out)


def _ini_unescape_key(key):
    key = re.sub(r"%U([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), key)
    key = re.sub(r"%([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), key)
    return key.replace("\\", "/")


_ESCAPES = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t",
            "\a": "\\a", "\b": "\\b", "\f": "\\f", "\v": "\\v", "\0": "\\0"}


def _ini_escape_value(value):
    s = str(value)
    if s.startswith("@"):
        s = "@" + s  # a leading @ marks a typed value to QSettings
    body = "".join(_ESCAPES.get(ch, ch) for ch in s)
    if any(c in s for c in ";,=") or s != s.strip(" "):
        return '"' + body + '"'
    return body


def _ini_unescape_value(raw):
    """Decode one INI value the way QSettings reads it as a string.

    Quoted stretches keep their commas and semicolons; outside quotes an
    unquoted ``;`` starts a comment. An unquoted comma would make QSettings
    return a list; the text is kept as written, commas included.
    """
    out, i, quoted = [], 0, False
    rev = {v[1]: k for k, v in _ESCAPES.items()}
    raw = raw.strip()
    while i < len(raw):
        ch = raw[i]
        if ch == '"':
            quoted = not quoted
        elif ch == "\\" and i + 1 < len(raw):
            i += 1
            nxt = raw[i]
            if nxt == "x":
                m = re.match(r"[0-9A-Fa-f]+", raw[i + 1:])
                if m:
                    out.append(chr(int(m.group(0), 16)))
                    i += len(m.group(0))
            else:
                out.append(rev.get(nxt, nxt))
        elif ch == ";" and not quoted:
            break
        else:
            out.append(ch)
        i += 1
    s = "".join(out)
    if not quoted and '"' not in raw:
        s = s.strip()
    if s.startswith("@@"):
        s = s[1:]
    else:
        m = re.fullmatch(r"@(?:String|ByteArray)\((.*)\)", s, re.S)
        if m:
            s = m.group(1)
    return s


def format_ini(sections):
    """QSettings-style INI text for {section: {key: value}}."""
    parts = []
    for section, values in sections.items():
        parts.append(f"[{_ini_escape_key(section)}]")
        for key, value in values.items():
            parts.append(f"{_ini_escape_key(key)}={_ini_escape_value(value)}")
        parts.append("")
    return "\n".join(parts)


def parse_ini(text):
    """{section: {key: value}} from QSettings INI text (all values strings)."""
    result, current = {}, None
    for line in text.splitlines():
        stripped = line.strip()
        if not stripped or stripped.startswith(";") or stripped.startswith("#"):
            continue
        if stripped.startswith("[") and stripped.endswith("]"):
            current = result.setdefault(_ini_unescape_key(stripped[1:-1]), {})
            continue
        if "=" not in line:
            continue
        key, value = line.split("=", 1)
        if current is None:
            current = result.setdefault("General", {})
        current[_ini_unescape_key(key.strip())] = _ini_unescape_value(value)
    return result


# --------------------------------------------------------------------------
# X window tree via xwininfo

_TREE_LINE = re.compile(
    r'^(?P<indent>\s*)(?P<wid>0x[0-9a-f]+) (?P<name>\(has no name\)|".*?"): '
    r'(?:\((?P<cls>.*?)\))?\s*'
    r'(?P<w>\d+)x(?P<h>\d+)\+(?P<rx>-?\d+)\+(?P<ry>-?\d+)\s+\+(?P<ax>-?\d+)\+(?P<ay>-?\d+)')


class XWindow:
    def __init__(self, wid, name, wm_class, x, y, w, h, depth):
        self.wid, self.name, self.wm_class = wid, name, wm_class
        self.x, self.y, self.w, self.h, self.depth = x, y, w, h, depth
        self.children = []
        self.parent = None

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def __repr__(self):
        return (f"XWindow({self.wid:#x} {self.name!r} {self.wm_class!r} "
                f"{self.w}x{self.h}+{self.x}+{self.y})")


def window_tree(display, root="-root"):
    """Parse ``xwininfo -tree`` (recursively) into XWindow objects; returns the root."""
    args = ["xwininfo", "-display", display, "-tree"]
    args += ["-root"] if root == "-root" else ["-id", hex(root)]
    out = subprocess.run(args, capture_output=True, text=True, timeout=10).stdout
    top = XWindow(0, "(root)", (), 0, 0, 0, 0, -1)
    stack = [top]
    for line in out.splitlines():
        m = _TREE_LINE.match(line)
        if not m:
            continue
        depth = len(m.group("indent"))
        name = None if m.group("name") == "(has no name)" else m.group("name")[1:-1]
        cls = tuple(re.findall(r'"(.*?)"', m.group("cls") or ""))
        win = XWindow(int(m.group("wid"), 16), name, cls, int(m.group("ax")),
                      int(m.group("ay")), int(m.group("w")), int(m.group("h")), depth)
        while len(stack) > 1 and stack[-1].depth >= depth:
            stack.pop()
        win.parent = stack[-1]
        stack[-1].children.append(win)
        stack.append(win)
    return top


# --------------------------------------------------------------------------
# AT-SPI

def _atspi():
    # Imported late: libatspi reads DISPLAY and the session bus on first use.
    import pyatspi  # noqa: PLC0415
    return pyatspi


def strip_amp(text):
    """'E&xit' -> 'Exit', '&&' -> '&' (Qt's access-key markers)."""
    return re.sub(r"&(.)", r"\1", text or "")


def _role(acc):
    try:
        return acc.getRoleName()
    except Exception:  # noqa: BLE001 - object went away
        return ""


def _children(acc):
    try:
        n = acc.childCount
    except Exception:  # noqa: BLE001
        return []
    out = []
    for i in range(n):
        try:
            c = acc.getChildAtIndex(i)
        except Exception:  # noqa: BLE001
            c = None
        if c is not None:
            out.append(c)
    return out


def walk(acc, max_depth=40):
    """Every accessible under ``acc`` (``acc`` included), depth first."""
    stack = [(acc, 0)]
    while stack:
        node, depth = stack.pop()
        yield node
        if depth < max_depth:
            stack.extend((c, depth + 1) for c in reversed(_children(node)))


def _name(acc):
    try:
        return acc.name or ""
    except Exception:  # noqa: BLE001
        return ""


def _text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:  # noqa: BLE001 - no Text interface
        return ""


TEXT_ROLES = {"label", "static", "text", "paragraph", "heading", "caption"}
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser",
                "color chooser", "popup menu", "menu"}


def _do_action(acc, names=("press", "click", "activate", "toggle", "trigger")):
    action = acc.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        for i, got in enumerate(available):
            if got.lower() == wanted:
                action.doAction(i)
                return got
    if action.nActions:
        action.doAction(0)
        return available[0]
    raise HarnessError(f"{_role(acc)} {_name(acc)!r} has no action")


# --------------------------------------------------------------------------

class Desktop:
    """A throw-away X desktop for one end-to-end test.

    Desktop(tray=True, size=(1280, 1024), depth=24, app_name="dorvane")
    """

    def __init__(self, tray=True, size=(1280, 1024), depth=24, app_name="dorvane",
                 binary=None):
        self.want_tray = tray
        self.size, self.depth = size, depth
        self.app_name = app_name
        self.binary = binary or os.environ.get("DORVANE_BIN", "")
        self.tag = uuid.uuid4().hex
        self.procs = []        # every Popen we started, newest last
        self.apps = []         # the subset that are the program under test
        self.tray_proc = None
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
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
            "LC_ALL": env.get("LC_ALL") or "C.UTF-8",
            "DORVANE_E2E_TAG": self.tag,
        })
        self.env = env

        # Orphans of our helpers (the accessibility bus, the registry) come
        # back to us instead of lingering as zombies under a non-reaping init.
        with contextlib.suppress(Exception):
            PR_SET_CHILD_SUBREAPER = 36
            ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self._start_xvfb()
        self._start_dbus()
        self._start_atspi()
        self._listen_atspi()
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

    # ---- X server, D-Bus, AT-SPI ------------------------------------------

    def _start_xvfb(self):
        r, w = os.pipe()
        w_, h_ = self.size
        p = self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0",
                         f"{w_}x{h_}x{self.depth}", "-nolisten", "tcp", "-noreset"],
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

    def _start_atspi(self):
        self.atspi = self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                  "--a11y=1"], "at-spi-bus-launcher",
                                 # SIGTERM lets it take its own bus daemon down too.
                                 death_signal=signal.SIGTERM)

        def a11y_address():
            self._check_alive(self.atspi, "at-spi-bus-launcher")
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=5)
            m = re.search(r'string "(.+)"', out.stdout)
            return m.group(1) if m else None

        self.a11y_address = wait_for(a11y_address, 15, "the accessibility bus")
        # This process talks AT-SPI too: point libatspi at our buses before
        # pyatspi is first imported.
        self._old_environ = dict(os.environ)
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("NO_AT_BRIDGE", None)

    def _listen_atspi(self):
        # Qt leaves popup menus out of an application's children, so an open
        # menu is only seen through its "showing" event. Registering early
        # also tells each program's bridge, at its start, to send events.
        pyatspi = _atspi()
        from gi.repository import GLib  # noqa: PLC0415 - pyatspi brings gi
        self._glib_context = GLib.MainContext.default()
        self._popups = []

        def on_showing(event):
            try:
                if event.detail1 and _role(event.source) in ("popup menu", "menu"):
                    self._popups.append(event.source)
            except Exception:  # noqa: BLE001 - a vanished source is no popup
                pass

        self._on_showing = on_showing
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    def pump_events(self):
        """Deliver pending AT-SPI events (polling loops call this)."""
        ctx = getattr(self, "_glib_context", None)
        while ctx is not None and ctx.iteration(False):
            pass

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

    def start_tray(self, timeout=DEFAULT_TIMEOUT):
        """Start trayer and wait until it owns the system tray selection."""
        if self.tray_proc is not None and self.tray_proc.poll() is None:
            raise HarnessError("the tray host is already running")
        self.tray_proc = self._spawn(TRAY_CMD, "trayer")

        def owned():
            self._check_alive(self.tray_proc, "trayer")
            return self.tray_owner()

        wait_for(owned, timeout, "trayer to own _NET_SYSTEM_TRAY_S0")
        wait_for(self._tray_panel, timeout, "trayer's panel window to be mapped")
        return self.tray_proc

    def stop_tray(self, timeout=DEFAULT_TIMEOUT):
        """Kill the tray host and wait until the tray selection is free."""
        if self.tray_proc is None:
            return
        self._kill(self.tray_proc, grace=0.5)
        self.procs.remove(self.tray_proc)
        self.tray_proc = None
        wait_for(lambda: self.tray_owner() == 0, timeout, "the tray selection to be released")

    def _tray_panel(self):
        """trayer's top-level panel in the window tree (None when not mapped)."""
        # trayer maps a ("panel", "trayer") window and keeps an unmapped
        # 10x10 ("trayer", "Trayer") leader: the panel is the larger one.
        panels = [w for w in window_tree(self.display).walk()
                  if "trayer" in (c.lower() for c in w.wm_class) and w.w > 10]
        return max(panels, key=lambda w: w.w * w.h, default=None)

    def tray_icons(self):
        """Windows of the program (by WM_CLASS) docked inside trayer's panel."""
        panel = self._tray_panel()
        if panel is None:
            return []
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
        ``quiet`` seconds. Two ticks after start-up, and after the tray host
        returns, the icon is deleted and added again, which docks a new
        window; a click in that moment would hit the old one."""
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

    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", str(button))

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                           text=True, timeout=10)
        if r.returncode != 0:
            raise HarnessError(f"xdotool {' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def key(self, *keys):
        """Send key presses to the focused window, e.g. key('Escape')."""
        self.xdotool("key", "--clearmodifiers", *keys)

    def screenshot(self, path):
        """PNG of the whole screen; handy when a test fails."""
        return screenshot(self.display, path)

    # ---- the program --------------------------------------------------------

    @property
    def settings_path(self):
        return os.path.join(self.dirs["config"], "Dorvane", "Dorvane.ini")

    @property
    def data_dir(self):
        """$XDG_DATA_HOME/Dorvane (may not exist yet)."""
        return os.path.join(self.dirs["data"], "Dorvane")

    def write_settings(self, sections):
        """Write Dorvane.ini from {'Settings': {...}, 'Alarms': {...}}."""
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        with open(self.settings_path, "w", encoding="utf-8") as f:
            f.write(format_ini(sections))
        return self.settings_path

    def write_settings_text(self, text):
        """Write Dorvane.ini verbatim (for hand-edited, odd or broken files)."""
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        with open(self.settings_path, "w", encoding="utf-8") as f:
            f.write(text)
        return self.settings_path

    def read_settings(self):
        """Dorvane.ini as {section: {key: str}}; {} when the file is missing."""
        try:
            with open(self.settings_path, encoding="utf-8") as f:
                return parse_ini(f.read())
        except FileNotFoundError:
            return {}

    def launch(self, args=(), faketime=None, env=None, binary=None):
        """Start the program; returns its Popen (``.log_path`` holds its output).

        faketime='2024-03-05 08:59:50' starts its clock there and lets it run
        (``faketime -f '@...'``). libfaketime is preloaded directly rather than
        through the faketime wrapper, which would fork: the Popen's pid stays
        the program's own, so pid= lookups through AT-SPI keep working.
        """
        exe = binary or self.binary
        if not exe:
            raise HarnessError("DORVANE_BIN is not set: which program should run?")
        if not os.access(exe, os.X_OK):
            raise HarnessError(f"program not found or not executable: {exe}")
        cmd = [exe, *args]
        run_env = dict(self.env)
        if faketime:
            lib = _libfaketime()
            if lib:
                preload = run_env.get("LD_PRELOAD", "")
                run_env["LD_PRELOAD"] = f"{lib} {preload}".strip()
                run_env["FAKETIME"] = f"@{faketime}"
            else:
                cmd = ["faketime", "-f", f"@{faketime}", *cmd]
        if env:
            run_env.update(env)
        p = self._spawn(cmd, "app", env=run_env)
        self.apps.append(p)
        return p

    def output(self, proc):
        """Everything ``proc`` printed so far (stdout and stderr)."""
        with open(proc.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def terminate(self, proc, timeout=10):
        """SIGTERM ``proc`` and return its exit code."""
        with contextlib.suppress(ProcessLookupError):
            proc.send_signal(signal.SIGTERM)
        return wait_exit(proc, timeout)

    # ---- AT-SPI ----------------------------------------------------------------

    def atspi_apps(self, pid=None):
        """Accessible applications named like the program (optionally by pid)."""
        pyatspi = _atspi()
        self.pump_events()
        desktop = pyatspi.Registry.getDesktop(0)
        found = []
        for app in _children(desktop):
            with contextlib.suppress(Exception):
                app.clearCache()
            if pid is not None:
                try:
                    if app.get_process_id() != pid:
                        continue
                except Exception:  # noqa: BLE001
                    continue
            elif _name(app).lower() != self.app_name.lower():
                continue
            found.append(app)
        return found

    def windows(self, pid=None):
        """The program's top-level accessibles: [(role, title, accessible)]."""
        out = []
        for app in self.atspi_apps(pid):
            for win in _children(app):
                out.append((_role(win), _name(win), win))
        return out

    def find_window(self, title, timeout=DEFAULT_TIMEOUT, pid=None, role=None):
        """Wait for a top-level window whose title equals ``title`` (or matches
        a compiled regex); returns its accessible."""
        def match():
            for r, name, win in self.windows(pid):
                if role and r != role:
                    continue
                ok = title.search(name) if hasattr(title, "search") else name == title
                if ok and _is_showing(win):
                    return win
            return None

        try:
            return wait_for(match, timeout, f"window {title!r}")
        except HarnessError as e:
            seen = [(r, n) for r, n, _ in self.windows(pid)]
            raise HarnessError(f"{e}; windows seen: {seen}") from None

    def wait_gone(self, title, timeout=DEFAULT_TIMEOUT, pid=None):
        """Wait until no showing top-level window has ``title``."""
        def gone():
            for _, name, win in self.windows(pid):
                ok = title.search(name) if hasattr(title, "search") else name == title
                if ok and _is_showing(win):
                    return False
            return True
        wait_for(gone, timeout, f"window {title!r} to close")

    def texts(self, window):
        """All label/static texts under ``window`` in reading order."""
        out = []
        for acc in walk(window):
            if _role(acc) in TEXT_ROLES:
                text = _name(acc) or _text_of(acc)
                if text:
                    out.append(text)
        return out

    def buttons(self, window):
        """Names of the push buttons under ``window`` (access keys stripped)."""
        return [strip_amp(_name(a)) for a in walk(window)
                if _role(a) in ("push button", "toggle button")]

    def find_widget(self, window, name, roles=None, timeout=DEFAULT_TIMEOUT):
        """First accessible under ``window`` named ``name`` (ampersands ignored)."""
        wanted = strip_amp(name)

        def find():
            for acc in walk(window):
                if roles and _role(acc) not in roles:
                    continue
                if strip_amp(_name(acc)) == wanted:
                    return acc
            return None
        try:
            return wait_for(find, timeout, f"{'/'.join(roles or ['widget'])} {name!r}")
        except HarnessError as e:
            seen = [(_role(a), _name(a)) for a in walk(window)]
            raise HarnessError(f"{e}; under {_name(window)!r}: {seen}") from None

    def press(self, window, button_label, timeout=DEFAULT_TIMEOUT):
        """Press the push button named ``button_label`` ('&OK' and 'OK' both match)."""
        btn = self.find_widget(window, button_label, ("push button", "toggle button"), timeout)
        _do_action(btn)

    def popup_menu(self, timeout=DEFAULT_TIMEOUT, pid=None):
        """The program's open popup menu accessible."""
        def find():
            self.pump_events()
            # Newest first; forget menus that have closed since.
            self._popups = [m for m in self._popups if _is_showing(m)]
            for menu in reversed(self._popups):
                if pid is not None:
                    try:
                        if menu.get_application().get_process_id() != pid:
                            continue
                    except Exception:  # noqa: BLE001
                        continue
                if any(_role(c) == "menu item" for c in _children(menu)):
                    return menu
            return None
        return wait_for(find, timeout, "an open popup menu")

    def wait_menu_closed(self, timeout=DEFAULT_TIMEOUT):
        """Wait until no popup menu is showing."""
        def closed():
            self.pump_events()
            self._popups = [m for m in self._popups if _is_showing(m)]
            return not self._popups
        wait_for(closed, timeout, "the popup menu to close")

    def menu_items(self, timeout=DEFAULT_TIMEOUT, pid=None):
        """[(text, enabled)] of the open popup menu, separators left out,
        access-key ampersands stripped."""
        menu = self.popup_menu(timeout, pid)
        items = []
        for c in _children(menu):
            if _role(c) != "menu item":
                continue
            name = _name(c)
            if not name:
                continue
            items.append((strip_amp(name), _has_state(c, "STATE_ENABLED")))
        return items

    def click_menu(self, text, timeout=DEFAULT_TIMEOUT, pid=None):
        """Click the item ``text`` of the open popup menu with the mouse."""
        wanted = strip_amp(text)
        menu = self.popup_menu(timeout, pid)
        for c in _children(menu):
            if _role(c) == "menu item" and strip_amp(_name(c)) == wanted:
                ext = _extents(c)
                if ext and ext[2] > 0 and ext[3] > 0:
                    self.click_at(ext[0] + ext[2] // 2, ext[1] + ext[3] // 2)
                else:
                    _do_action(c)
                return
        names = [strip_amp(_name(c)) for c in _children(menu)]
        raise HarnessError(f"no menu item {text!r}; the menu has {names}")


def _has_state(acc, state_name):
    pyatspi = _atspi()
    try:
        return acc.getState().contains(getattr(pyatspi, state_name))
    except Exception:  # noqa: BLE001
        return False


def _is_showing(acc):
    return _has_state(acc, "STATE_SHOWING") or _has_state(acc, "STATE_VISIBLE")


def _extents(acc):
    pyatspi = _atspi()
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:  # noqa: BLE001
        return None


# --------------------------------------------------------------------------
# process helpers

def _libfaketime():
    """Path of libfaketime's thread-safe variant (Qt runs helper threads)."""
    import glob  # noqa: PLC0415
    for pattern in ("/usr/lib/*/faketime/libfaketimeMT.so.1",
                    "/usr/lib/faketime/libfaketimeMT.so.1"):
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    return None


def wait_exit(proc, timeout=DEFAULT_TIMEOUT):
    """Wait for ``proc`` to exit; return its exit code or fail on timeout."""
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise HarnessError(f"{getattr(proc, 'label', 'process')} (pid {proc.pid}) "
                           f"still running after {timeout:.1f}s") from None


def assert_alive(proc, what="the program"):
    """Fail unless ``proc`` is still running."""
    code = proc.poll()
    if code is not None:
        log = ""
        with contextlib.suppress(Exception), open(proc.log_path, "rb") as f:
            log = "\n" + f.read()[-2000:].decode(errors="replace")
        raise HarnessError(f"{what} (pid {proc.pid}) exited with code {code}{log}")


def run_test(fn):
    """Run ``fn()`` as a script's main: print PASS/FAIL and set the exit code."""
    name = os.path.basename(sys.argv[0])
    try:
        fn()
    except Exception as e:  # noqa: BLE001 - report any failure plainly
        import traceback  # noqa: PLC0415
        traceback.print_exc()
        print(f"FAIL {name}: {e}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS {name}")
