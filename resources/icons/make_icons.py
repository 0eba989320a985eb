#!/usr/bin/env python3
"""Draws the Preflight panel's small pictures (16 x 16 PNG, RGBA).

Shapes are filled by sampling each pixel 4 x 4 times, so edges are smooth.
Run it from this folder: python3 make_icons.py
"""
import math
import struct
import zlib

SIZE = 16
SAMPLES = 4


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(layers):
    """layers: list of (inside(x, y) -> bool, (r, g, b)), painted in order."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for inside, c in layers:
                        if inside(x, y):
                            colour = c
                    if colour:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 1
            n = SAMPLES * SAMPLES
            if a:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def rect(l, t, r, b):
    return lambda x, y: l <= x <= r and t <= y <= b


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


WHITE = (255, 255, 255)
RED = (214, 40, 40)
GREEN = (46, 160, 67)
AMBER = (224, 150, 20)
GREY = (140, 140, 140)
DARK = (70, 70, 70)

ICONS = {
    # errors found: a red disc with a white exclamation mark
    6100: [(circle(8, 8, 7.5), RED), (rect(7, 3.2, 9, 9.6), WHITE), (circle(8, 12, 1.15), WHITE)],
    # no errors: a green disc with a white check mark
    6110: [(circle(8, 8, 7.5), GREEN), (segment(4.4, 8.3, 7, 10.9, 2.1), WHITE), (segment(7, 10.9, 11.8, 5.3, 2.1), WHITE)],
    # checking: an amber hourglass
    6120: [(polygon([(3.5, 1.5), (12.5, 1.5), (8.6, 8), (12.5, 14.5), (3.5, 14.5), (7.4, 8)]), AMBER),
           (polygon([(5.6, 3), (10.4, 3), (8, 6.6)]), WHITE), (polygon([(8, 10.6), (10.6, 13), (5.4, 13)]), WHITE),
           (rect(2.5, 1, 13.5, 2.3), DARK), (rect(2.5, 13.7, 13.5, 15), DARK)],
    # off or undetermined: a grey disc with a white dash
    6130: [(circle(8, 8, 7.5), GREY), (rect(4, 7, 12, 9), WHITE)],
    # next problem: a triangle pointing down
    6600: [(polygon([(3, 5), (13, 5), (8, 11.5)]), DARK)],
    # previous problem: a triangle pointing up
    6700: [(polygon([(3, 11), (13, 11), (8, 4.5)]), DARK)],
}

if __name__ == "__main__":
    for rsrc, layers in ICONS.items():
        png(f"{rsrc}.png", render(layers))
