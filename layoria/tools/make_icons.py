#!/usr/bin/env python3
"""Draws the small pictures (16 x 16 PNG, RGBA) of an icon folder from the
recipe in it, icons.txt.

    python3 layoria/tools/make_icons.py layoria/resources/icons
    python3 layoria/tools/make_icons.py resources/icons

Each line of the recipe paints one shape into one icon, in order, so later
shapes cover earlier ones (a line that starts with '#' is a comment):

    6100 circle 8 8 7.5 #D62828              centre x, y and radius
    6100 rect 7 3.2 9 9.6 #FFFFFF            left, top, right, bottom
    6110 segment 4.4 8.3 7 10.9 2.1 #FFFFFF  from x, y to x, y, width
    260 polygon 3.5 5.5 12.5 5.5 8 11.5 #585858
    transparent #585858                      the colour of clear pixels

Every pixel is sampled 4 x 4 times, so edges are smooth: a pixel takes the
mean colour of the shapes its samples fall in and is as opaque as the share
of samples that fall in one. Clear pixels have the colour the recipe names
after 'transparent' (black when it names none). The icon with resource ID N
is written to N.png in the folder.
"""
import math
import os
import struct
import sys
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


def render(layers, clear):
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
                row.append(clear + (0,))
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


def polygon(*coordinates):
    points = list(zip(coordinates[0::2], coordinates[1::2]))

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


SHAPES = {"circle": (circle, 3), "rect": (rect, 4), "segment": (segment, 5), "polygon": (polygon, None)}


def colour(text, where):
    if len(text) != 7 or text[0] != "#":
        sys.exit(f"{where}: a colour is #RRGGBB, not {text}")
    try:
        return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))
    except ValueError:
        sys.exit(f"{where}: a colour is #RRGGBB, not {text}")


def read_recipe(path):
    icons, clear = {}, (0, 0, 0)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            where = f"{path}:{number}"
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "transparent" and len(words) == 2:
                clear = colour(words[1], where)
                continue
            if len(words) < 3 or not words[0].isdigit() or words[1] not in SHAPES:
                sys.exit(f"{where}: expected 'ID SHAPE NUMBERS... #RRGGBB' or 'transparent #RRGGBB'")
            make, count = SHAPES[words[1]]
            try:
                numbers = [float(w) for w in words[2:-1]]
            except ValueError:
                sys.exit(f"{where}: {words[1]} takes numbers")
            if (count is not None and len(numbers) != count) or (count is None and (len(numbers) < 6 or len(numbers) % 2)):
                sys.exit(f"{where}: {words[1]} takes {count if count else 'three or more x, y pairs of'} numbers")
            icons.setdefault(int(words[0]), []).append((make(*numbers), colour(words[-1], where)))
    return icons, clear


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_icons.py ICON_FOLDER")
    folder = argv[1]
    icons, clear = read_recipe(os.path.join(folder, "icons.txt"))
    for rsrc, layers in icons.items():
        png(os.path.join(folder, f"{rsrc}.png"), render(layers, clear))


if __name__ == "__main__":
    main(sys.argv)
