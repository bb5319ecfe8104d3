# SPDX-License-Identifier: GPL-3.0-or-later
"""What a sound server plays, recorded and measured.

- PulseServer: PulseAudio of the test's own, with a null sink ("silence")
  as its only output, in a private runtime folder (``server.env`` reaches it).
- Recorder: ``parec`` on the null sink's monitor; every sample gets the
  monotonic time it was played at, so what was heard can be laid beside
  what the test did and when.
- write_tone_wav, windows, segments, level_db: a test tone, and finding it
  again by its frequency (a Goertzel filter), so no other sound passes
  for it.
- player_pids: the player processes (dorvane-player) a program runs.

Plain python; numpy is used for speed where installed.
"""

import array
import contextlib
import json
import math
import os
import shutil
import subprocess
import tempfile
import threading
import time
import wave

try:
    import numpy
except ImportError:  # pragma: no cover - plain python does the same, slower
    numpy = None

PULSE_SCRIPT = """\
load-module module-native-protocol-unix
load-module module-null-sink sink_name=silence
set-default-sink silence
"""

RATE = 16000            # the recording's samples a second (mono, 16 bit)
WINDOW = 0.05           # seconds of sound each measured window holds
SILENT_DB = -50.0       # a window quieter than this holds no sound


class PulseServer:
    """``with PulseServer() as pulse:`` PulseAudio with a null sink; ``env``
    is the environment a client needs to reach it."""

    def __init__(self, root=None):
        self._own_root = root is None
        self.root = root or tempfile.mkdtemp(prefix="dorvane-pulse-")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime,
                        PULSE_RUNTIME_PATH=os.path.join(self.runtime, "pulse"),
                        HOME=self.root)
        self.env.pop("PULSE_SERVER", None)
        self.proc = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        if self._own_root:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    def start(self, timeout=20):
        script = os.path.join(self.root, "pulse.pa")
        with open(script, "w") as f:
            f.write(PULSE_SCRIPT)
        self.log = open(os.path.join(self.root, "pulseaudio.log"), "ab")
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-exit", "--log-target=stderr", "-F", script],
            env=self.env, stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError(f"pulseaudio ended at once; see {self.log.name}")
            if self.pactl("info").returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("pulseaudio did not answer in time")

    def stop(self):
        """Take the server away (also mid-sound, as a crash would)."""
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        self.proc = None

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True,
                              timeout=10)

    def sink_inputs(self):
        """The playback streams now open, as pactl describes them."""
        result = self.pactl("-f", "json", "list", "sink-inputs")
        return json.loads(result.stdout or "[]")

    def sink(self):
        sinks = json.loads(self.pactl("-f", "json", "list", "sinks").stdout or "[]")
        return next(s for s in sinks if s.get("name") == "silence")

    def record(self):
        """A Recorder on the null sink's monitor, already running."""
        return Recorder(self.env)


class Recorder:
    """parec on a monitor source. ``samples()`` are floats in [-1, 1];
    ``time_of(i)`` is the time.monotonic() at which sample i was played."""

    def __init__(self, env, device="silence.monitor"):
        self._chunks = []      # (arrival time, bytes)
        self._lock = threading.Lock()
        self.proc = subprocess.Popen(
            ["parec", "--raw", f"--device={device}", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=10"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, bufsize=0)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # The monitor runs from the moment the stream connects.
        deadline = time.monotonic() + 10
        while not self._chunks and time.monotonic() < deadline:
            time.sleep(0.01)
        if not self._chunks:
            self.stop()
            raise RuntimeError("parec recorded nothing")

    def _read(self):
        while True:
            data = self.proc.stdout.read(640)
            if not data:
                return
            with self._lock:
                self._chunks.append((time.monotonic(), data))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self._reader.join(5)

    def samples(self):
        with self._lock:
            chunks = list(self._chunks)
        data = b"".join(c for _, c in chunks)
        data = data[:len(data) // 2 * 2]
        values = array.array("h")
        values.frombytes(data)
        return [v / 32768.0 for v in values]

    def start_time(self):
        """When the first sample played: the earliest any chunk allows, the
        one least held up on its way here."""
        with self._lock:
            chunks = list(self._chunks)
        earliest, count = None, 0
        for arrived, data in chunks:
            count += len(data) // 2
            start = arrived - count / RATE
            earliest = start if earliest is None else min(earliest, start)
        return earliest

    def time_of(self, index):
        return self.start_time() + index / RATE

    def wait_until(self, moment):
        """Wait until what played up to ``moment`` (time.monotonic()) has
        come in."""
        while time.monotonic() < moment + 0.3:
            time.sleep(0.05)


def write_tone_wav(path, frequency=440.0, seconds=2.0, silent_tail=0.2, amplitude=0.5,
                   rate=48000):
    """A sine of ``frequency`` for ``seconds - silent_tail``, then silence
    (the silence tells its repeats apart), as 16-bit mono WAV."""
    sound = int((seconds - silent_tail) * rate)
    total = int(seconds * rate)
    values = array.array("h", (int(amplitude * 32767 * math.sin(2 * math.pi * frequency * i / rate))
                               if i < sound else 0 for i in range(total)))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(values.tobytes())


def _goertzel_share(block, frequency):
    """The share of the block's energy at frequency (1 for a pure tone)."""
    n = len(block)
    if numpy is not None:
        x = numpy.asarray(block)
        energy = float(numpy.dot(x, x))
        if energy == 0:
            return 0.0
        t = numpy.arange(n) / RATE
        re = float(numpy.dot(x, numpy.cos(2 * math.pi * frequency * t)))
        im = float(numpy.dot(x, numpy.sin(2 * math.pi * frequency * t)))
        return (re * re + im * im) / (n / 2 * energy)
    energy = sum(v * v for v in block)
    if energy == 0:
        return 0.0
    coeff = 2 * math.cos(2 * math.pi * frequency / RATE)
    s1 = s2 = 0.0
    for v in block:
        s1, s2 = v + coeff * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return power / (n / 2 * energy)


def level_db(block):
    """RMS level in dB below full scale (-120 for silence)."""
    if not block:
        return -120.0
    mean = sum(v * v for v in block) / len(block)
    return 10 * math.log10(mean) if mean > 1e-12 else -120.0


def windows(recording, frequency=440.0):
    """[(time, level dB, share of energy at frequency)] per WINDOW."""
    samples = recording.samples()
    start = recording.start_time()
    size = int(WINDOW * RATE)
    found = []
    for i in range(0, len(samples) - size + 1, size):
        block = samples[i:i + size]
        level = level_db(block)
        share = _goertzel_share(block, frequency) if level > SILENT_DB else 0.0
        found.append((start + i / RATE, level, share))
    return found


def segments(found, tone=None, min_share=0.8):
    """Runs of sound, as [(start, end)]. tone=True: only windows of the
    tone; tone=False: only windows of other sound; None: any sound."""
    runs = []
    current = None
    for moment, level, share in found:
        sounding = level > SILENT_DB
        if tone is True:
            sounding = sounding and share >= min_share
        elif tone is False:
            sounding = sounding and share < min_share
        if sounding:
            if current is None:
                current = [moment, moment + WINDOW]
            else:
                current[1] = moment + WINDOW
        elif current is not None:
            runs.append(tuple(current))
            current = None
    if current is not None:
        runs.append(tuple(current))
    return runs


def first_sound(recording, after, threshold_db=-40.0):
    """The time of the first sample after ``after`` louder than threshold_db
    (None when there is none)."""
    samples = recording.samples()
    start = recording.start_time()
    limit = 10 ** (threshold_db / 20)
    first = max(0, int((after - start) * RATE))
    for i in range(first, len(samples)):
        if abs(samples[i]) > limit:
            return start + i / RATE
    return None


def level_near(found, moment, span=0.25):
    """The loudest window within span seconds of moment."""
    near = [level for t, level, _ in found if abs(t - moment) <= span]
    return max(near) if near else -120.0


def player_pids(parent):
    """The pids of the player processes a program runs now."""
    found = []
    for task in os.listdir(f"/proc/{parent}/task"):
        with contextlib.suppress(OSError), open(f"/proc/{parent}/task/{task}/children") as f:
            for pid in f.read().split():
                with contextlib.suppress(OSError), open(f"/proc/{pid}/comm") as comm:
                    if comm.read().strip() == "dorvane-player":
                        found.append(int(pid))
    return found
