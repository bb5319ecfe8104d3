#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Dorvane's tray pictures: an alarm clock in five states.

    python3 make_icons.py [output folder]

Writes alarm.ico, alarm_active.ico, alarm_suspend.ico, alarm_pending.ico and
alarm_waiting.ico (each with 16, 24, 32 and 48 pixel images) and
io.github.dorvane.Dorvane.png (48 pixels, for the desktop menu, named for the
application id). Standard library only: every shape is
sampled 4 x 4 times per pixel, which is all the smoothing an icon needs.

The states must differ at 16 pixels, where detail is lost, so each one has
its own colour as well as its own mark:
  normal   blue clock, plain
  active   red clock on a yellow face, with ringing strokes by the bells
  suspend  grey clock with a pause mark
  pending  blue clock with an orange badge holding an exclamation mark
  waiting  blue clock with green hands and a green tick badge
"""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48)
SUPERSAMPLE = 4


# ---- shapes: each answers "is (x, y) inside?" in a 0..1 square ----------

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    inner, outer = (r - width / 2) ** 2, (r + width / 2) ** 2
    return lambda x, y: inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer


def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9
    half2 = (width / 2) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= half2
    return inside


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


# ---- the clock ------------------------------------------------------------

class Palette:
    def __init__(self, body, face, hands, outline=(30, 30, 40, 255)):
        self.body, self.face, self.hands, self.outline = body, face, hands, outline


BLUE = Palette(body=(40, 95, 170, 255), face=(250, 250, 245, 255), hands=(25, 25, 35, 255))
RED = Palette(body=(205, 30, 30, 255), face=(255, 225, 60, 255), hands=(120, 0, 0, 255))
GREY = Palette(body=(130, 130, 130, 255), face=(215, 215, 215, 255), hands=(95, 95, 95, 255),
               outline=(80, 80, 80, 255))
GREEN_HANDS = Palette(body=(40, 95, 170, 255), face=(250, 250, 245, 255),
                      hands=(20, 140, 40, 255))


def stroke(width, size):
    """A line never thinner than about one pixel, whatever the size."""
    return max(width, 1.15 / size)


def clock(p, size, cx=0.5, cy=0.55, r=0.36):
    """Bells, legs, body ring, face and hands at three o'clock (an L, which
    cannot be mistaken for a tick at 16 pixels)."""
    shapes = []
    for side in (-1, 1):
        bx, by = cx + side * r * 0.72, cy - r * 0.86
        shapes.append((disc(bx, by, r * 0.42), p.outline))
        shapes.append((disc(bx, by, r * 0.42 - stroke(0.03, size)), p.body))
        lx = cx + side * r * 0.62
        shapes.append((segment(lx, cy + r * 0.7, cx + side * r * 0.95, cy + r * 1.22,
                               stroke(0.07, size)), p.outline))
    shapes.append((disc(cx, cy, r + stroke(0.03, size)), p.outline))
    shapes.append((disc(cx, cy, r), p.body))
    shapes.append((disc(cx, cy, r * 0.74), p.face))
    hand = stroke(0.065, size)
    shapes.append((segment(cx, cy, cx, cy - r * 0.58, hand), p.hands))
    shapes.append((segment(cx, cy, cx + r * 0.42, cy, hand), p.hands))
    shapes.append((disc(cx, cy, stroke(0.045, size)), p.hands))
    return shapes


def badge(colour, size):
    """A round badge in the lower right corner, outlined in white."""
    cx, cy, r = 0.76, 0.76, 0.24
    return [(disc(cx, cy, r + stroke(0.035, size)), (255, 255, 255, 255)),
            (disc(cx, cy, r), colour)], (cx, cy, r)


def normal(size):
    return clock(BLUE, size)


def active(size):
    shapes = clock(RED, size)
    w = stroke(0.06, size)
    orange = (255, 170, 0, 255)
    cx, cy, r = 0.5, 0.55, 0.36
    for side in (-1, 1):
        # Short strokes radiating from each bell: the clock is ringing.
        bx, by = cx + side * r * 0.72, cy - r * 0.86
        for degrees in (25, 70):
            a = math.radians(degrees)
            dx, dy = side * math.sin(a), -math.cos(a)
            shapes.append((segment(bx + dx * 0.19, by + dy * 0.19, bx + dx * 0.25,
                                   by + dy * 0.25, w), orange))
    return shapes


def suspend(size):
    shapes = clock(GREY, size)
    bars, _ = badge((70, 70, 70, 255), size)
    shapes += bars
    w = stroke(0.07, size)
    shapes.append((box(0.76 - 0.09, 0.64, 0.76 - 0.09 + w, 0.88), (255, 255, 255, 255)))
    shapes.append((box(0.76 + 0.09 - w, 0.64, 0.76 + 0.09, 0.88), (255, 255, 255, 255)))
    return shapes


def pending(size):
    shapes = clock(BLUE, size)
    mark, (cx, cy, r) = badge((255, 140, 0, 255), size)
    shapes += mark
    w = stroke(0.075, size)
    shapes.append((segment(cx, cy - r * 0.62, cx, cy + r * 0.12, w), (255, 255, 255, 255)))
    shapes.append((disc(cx, cy + r * 0.52, w * 0.6), (255, 255, 255, 255)))
    return shapes


def waiting(size):
    shapes = clock(GREEN_HANDS, size)
    mark, (cx, cy, r) = badge((20, 150, 45, 255), size)
    shapes += mark
    w = stroke(0.07, size)
    shapes.append((segment(cx - r * 0.5, cy, cx - r * 0.1, cy + r * 0.42, w),
                   (255, 255, 255, 255)))
    shapes.append((segment(cx - r * 0.1, cy + r * 0.42, cx + r * 0.55, cy - r * 0.45, w),
                   (255, 255, 255, 255)))
    return shapes


STATES = {
    "alarm.ico": normal,
    "alarm_active.ico": active,
    "alarm_suspend.ico": suspend,
    "alarm_pending.ico": pending,
    "alarm_waiting.ico": waiting,
}


# ---- rasterising and file formats -----------------------------------------

def over(dst, src):
    sa = src[3] / 255.0
    da = dst[3] / 255.0
    out_a = sa + da * (1 - sa)
    if out_a == 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((src[i] * sa + dst[i] * da * (1 - sa)) / out_a for i in range(3)) + (
        out_a * 255,)


def render(shapes, size):
    """RGBA rows, top first."""
    n = SUPERSAMPLE
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    colour = (0.0, 0.0, 0.0, 0.0)
                    for inside, rgba in shapes:
                        if inside(x, y):
                            colour = over(colour, rgba)
                    # Premultiplied sums keep edges free of dark fringes.
                    a = colour[3]
                    for i in range(3):
                        acc[i] += colour[i] * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3] > 0:
                row += bytes(round(acc[i] / acc[3]) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(round(alpha))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico(images):
    """An .ico holding one PNG per size."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                               len(data), offset)
        blobs += data
        offset += len(data)
    return header + entries + blobs


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    for name, draw in STATES.items():
        images = [(size, png(render(draw(size), size), size)) for size in SIZES]
        with open(os.path.join(out, name), "wb") as f:
            f.write(ico(images))
        print(os.path.join(out, name))
    with open(os.path.join(out, "io.github.dorvane.Dorvane.png"), "wb") as f:
        f.write(png(render(waiting(48), 48), 48))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
