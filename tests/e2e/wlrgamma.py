# SPDX-License-Identifier: GPL-3.0-or-later
"""The test compositor of tests/wayland, seen from an e2e test: start it on
a socket of the desktop's runtime folder and read back what it recorded."""
import os
import signal

from harness import wait_for

COMPOSITOR = os.environ.get("DORVANE_GAMMA_COMPOSITOR", "")


class GammaCompositor:
    """One run of the test compositor; ``env`` points a program at it."""

    def __init__(self, desktop, socket, *flags, outputs=2):
        self.record = os.path.join(desktop.root, f"{socket}.record")
        self.proc = desktop._spawn([COMPOSITOR, "--socket", socket, "--record", self.record,
                                    "--outputs", str(outputs), *flags], socket)
        self.env = {"WAYLAND_DISPLAY": socket}
        wait_for(lambda: "ready" in self.lines(), 10, f"the compositor on {socket}")

    def lines(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record) as f:
            return f.read().splitlines()

    def ramps(self):
        """{output: (red, green, blue)}, the last table each output was given."""
        seen = {}
        for line in self.lines():
            words = line.split()
            if words[0] == "set":
                levels = [int(w) for w in words[2:]]
                seen[words[1]] = tuple(levels[c * 256:(c + 1) * 256] for c in range(3))
        return seen

    def restored(self):
        return [line.split()[1] for line in self.lines() if line.startswith("restored ")]

    def plug_output(self):
        self.proc.send_signal(signal.SIGUSR1)
