#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes seeds for upower_answers_fuzz that decode to answers UPower really
gives (a laptop discharging at 87%, two batteries, a wireless mouse, no
battery, a history with gaps), so fuzzing starts from inputs that reach the
log instead of from noise.

    tests/fuzz/make_upower_seeds.py CORPUS_DIR

The bytes are laid out as LLVM's FuzzedDataProvider reads them: integers
from the end of the input (most significant byte first), strings from the
front. The order of the calls below is the fuzz target's order.
"""
import sys
from pathlib import Path

NOW = 1709625600  # the target's clock
NAMES = ["IsPresent", "Percentage", "State", "PowerSupply", "Type", "EnergyFull"]
KIND_BATTERY, KIND_MOUSE = 2, 5
CHARGING, DISCHARGING = 1, 2


class Input:
    def __init__(self):
        self.front = bytearray()
        self.back = []  # bytes in the order the target consumes them

    def integer(self, value, size):
        self.back.extend(value.to_bytes(size, "big"))

    def in_range(self, value, low, high):
        span, size = high - low, 0
        while size < 8 and span >> (8 * size):
            size += 1
        self.integer(value - low, size)

    def boolean(self, value):
        self.integer(1 if value else 0, 1)

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def device(data, properties):
    data.in_range(len(properties), 0, 8)
    for name, value in properties.items():
        data.in_range(NAMES.index(name), 0, 5)
        if isinstance(value, bool):
            data.in_range(0, 0, 4)
            data.boolean(value)
        else:  # whole numbers as UPower's uint32
            data.in_range(2, 0, 4)
            data.integer(value, 4)


def history(data, points):
    data.in_range(len(points), 0, 300)
    for time, percent, state in points:
        data.boolean(False)  # a time near the clock: seconds before it
        data.integer(NOW - time, 2)
        data.boolean(False)  # a whole percentage
        data.in_range(percent, 0, 100)
        data.integer(state, 4)


def battery(percent, state):
    return {"IsPresent": True, "PowerSupply": True, "Type": KIND_BATTERY,
            "Percentage": percent, "State": state, "EnergyFull": 50}


def draining(start, points, step, state=DISCHARGING):
    # One record every `step` seconds, newest first as UPower keeps them.
    return [(NOW - i * step, min(100, start + i), state) for i in range(points)]


def system_battery(properties):
    # As the target decides whether a device's history is read.
    return bool(properties.get("PowerSupply") and properties.get("IsPresent")
                and properties.get("Type") == KIND_BATTERY)


def seed(display, on_battery, batteries, fallback=()):
    data = Input()
    device(data, display)
    data.boolean(on_battery is not None)
    if on_battery is not None:
        data.boolean(on_battery)
    data.in_range(len(batteries), 0, 3)
    for properties, points in batteries:
        device(data, properties)
        if system_battery(properties):
            history(data, points)
    if not any(system_battery(p) for p, _ in batteries):
        history(data, fallback)
    return data.bytes()


SEEDS = {
    "laptop_87_discharging": seed(battery(87, DISCHARGING), True,
                                  [(battery(87, DISCHARGING), draining(87, 120, 120))]),
    "two_batteries": seed(battery(64, DISCHARGING), True,
                          [(battery(40, DISCHARGING), draining(40, 60, 240)),
                           (battery(88, DISCHARGING), draining(88, 60, 240))]),
    "wireless_mouse_only": seed({"IsPresent": False, "Type": KIND_BATTERY}, False,
                                [({"IsPresent": True, "PowerSupply": False,
                                   "Type": KIND_MOUSE, "Percentage": 30}, [])]),
    "no_battery_on_mains": seed({"IsPresent": False}, False, []),
    "history_with_gaps": seed(battery(55, CHARGING), False,
                              [(battery(55, CHARGING),
                                draining(55, 20, 120, CHARGING)
                                + [(NOW - 9000 - i * 600, 70 + i, DISCHARGING)
                                   for i in range(10)])]),
}


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    corpus = Path(sys.argv[1])
    corpus.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (corpus / f"{name}.bin").write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
