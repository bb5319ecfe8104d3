# SPDX-License-Identifier: GPL-3.0-or-later
"""A sound server of the desktop's own: PulseAudio with a null sink in the
test's runtime folder, and the playback streams the program opens on it,
each with the sound-theme event it plays."""

import json
import subprocess
import threading

from waiting import DEFAULT_TIMEOUT, HarnessError, wait_for

PULSE_SCRIPT = """\
load-module module-native-protocol-unix
load-module module-null-sink sink_name=silence
set-default-sink silence
"""


class SoundServer:
    """PulseAudio for a Desktop (needs ``self._spawn``, ``self.env`` and
    ``self.root``)."""

    def start_sound_server(self, timeout=DEFAULT_TIMEOUT):
        script = f"{self.root}/pulse.pa"
        with open(script, "w") as f:
            f.write(PULSE_SCRIPT)
        self.pulse = self._spawn(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
             "--use-pid-file=no", "--disallow-exit", "--log-target=stderr", "-F", script],
            "pulseaudio")

        def ready():
            self._check_alive(self.pulse, "pulseaudio")
            return self._pactl("info").returncode == 0

        wait_for(ready, timeout, "the sound server")
        self.streams = []  # [(sink-input index, event id)], oldest first
        self._streams_lock = threading.Lock()
        self._subscriber = self._spawn(["pactl", "subscribe"], "pactl-subscribe",
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._watch_streams, daemon=True).start()

    def stop_sound_server(self):
        """Take the sound server away, as on a desktop without one."""
        for proc in (self._subscriber, self.pulse):
            self._kill(proc, grace=0.5)
            self.procs.remove(proc)

    def _pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True,
                              timeout=10)

    def _watch_streams(self):
        # Each new playback stream is looked up at once: an event sound
        # lasts a fraction of a second.
        for line in self._subscriber.stdout:
            line = line.decode(errors="replace")
            if "'new' on sink-input #" not in line:
                continue
            index = int(line.rsplit("#", 1)[1])
            event = None
            try:
                inputs = json.loads(self._pactl("-f", "json", "list", "sink-inputs").stdout)
                for stream in inputs:
                    if stream.get("index") == index:
                        event = stream.get("properties", {}).get("event.id")
            except (ValueError, subprocess.SubprocessError):
                pass
            with self._streams_lock:
                self.streams.append((index, event))

    def sounds(self):
        """Event ids of the playback streams so far (None where the stream
        ended before it could be read)."""
        with self._streams_lock:
            return [event for _, event in self.streams]

    def wait_sounds(self, count, timeout=DEFAULT_TIMEOUT):
        """Wait until ``count`` streams have played; return their event ids."""
        try:
            wait_for(lambda: len(self.sounds()) >= count, timeout,
                     f"{count} sound(s) on the sound server")
        except HarnessError as e:
            raise HarnessError(f"{e}; heard {self.sounds()}") from None
        return self.sounds()
