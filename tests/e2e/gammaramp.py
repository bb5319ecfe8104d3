# SPDX-License-Identifier: GPL-3.0-or-later
"""The display ramp and gamma profile files, seen from outside the program:
the CRTC's ramp read and set over RandR with python-xlib, profile files
packed by hand."""

import contextlib
import struct

from Xlib import display as xdisplay
from Xlib.ext import randr


@contextlib.contextmanager
def _root(display):
    dpy = xdisplay.Display(display)
    try:
        yield dpy, dpy.screen().root
    finally:
        dpy.close()


def _crtcs(root):
    res = randr.get_screen_resources_current(root)
    return [c for c in res.crtcs
            if randr.get_crtc_info(root, c, res.config_timestamp).mode != 0]


def get_ramp(display):
    """(red, green, blue) of the first active CRTC, 256 levels each."""
    with _root(display) as (_, root):
        g = randr.get_crtc_gamma(root, _crtcs(root)[0])
        return list(g.red), list(g.green), list(g.blue)


def set_ramp(display, ramp):
    """Put (red, green, blue) on every active CRTC."""
    red, green, blue = ramp
    with _root(display) as (dpy, root):
        for crtc in _crtcs(root):
            randr.set_crtc_gamma(root, crtc, len(red), red, green, blue)
        dpy.sync()


def set_screen_size(display, width, height):
    """What ``xrandr --fb WxH`` does: sets the frame-buffer size, which every
    client hears of through a RandR screen-change notification (even at the
    same size: Xvfb's largest size is the one it started with)."""
    with _root(display) as (dpy, root):
        randr.set_screen_size(root, width, height, width * 254 // 960, height * 254 // 960)
        dpy.sync()


def test_ramp(seed):
    """A ramp with every level non-zero and the three colours apart."""
    return tuple([(i * 251 + seed * 97 + c * 31 + 1) & 0xFFFF or 1 for i in range(256)]
                 for c in range(3))


def image_slots(ramp):
    """The 771-slot ramp image a ramp fills (slots outside it zero)."""
    levels = [*ramp[0], *ramp[1], *ramp[2]]
    slots = [0] * 771
    for s in range(384):
        value = levels[2 * s] | (levels[2 * s + 1] << 16)
        slots[s] = value - (1 << 32) if value & 0x80000000 else value
    return slots


def profile_bytes(name, ramp, gammas=(0.0, 0.0, 0.0)):
    """A 3116-byte profile file holding ``ramp``."""
    slots = image_slots(ramp)
    out = struct.pack("<3f", *gammas) + name.encode("latin-1").ljust(32, b" ")[:32]
    for i in range(256):
        out += struct.pack("<3i", slots[i], slots[257 + i], slots[514 + i])
    return out


def profile_records(data):
    """[(first, second, third)] * 256 of a profile file."""
    return [struct.unpack_from("<3i", data, 44 + 12 * i) for i in range(256)]


def as_applied(ramp, earlier=None):
    """What applying a profile holding ``ramp`` puts on the display: blue
    entries 0 and 1 are not in a profile file, and keep what the program's
    ramp image held (the ramp ``earlier`` captured in the run, else zero)."""
    red, green, blue = ramp
    kept = list(earlier[2][:2]) if earlier else [0, 0]
    return red, green, kept + list(blue[2:])
