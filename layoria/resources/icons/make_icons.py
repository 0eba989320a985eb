#!/usr/bin/env python3
"""Draws the host's disclosure triangles (16 x 16 PNG, RGBA): 260 open
(pointing down), 259 closed in a left-to-right interface (pointing right),
308 closed in a right-to-left one (pointing left).

Edges are smoothed by sampling each pixel 4 x 4 times.
Run it from this folder: python3 make_icons.py
"""
import struct
import zlib

SIZE = 16
SAMPLES = 4
GREY = (88, 88, 88)


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def triangle(points):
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


def render(inside):
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = sum(inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                       for sy in range(SAMPLES) for sx in range(SAMPLES))
            row.append(GREY + (round(255 * hits / (SAMPLES * SAMPLES)),))
        pixels.append(row)
    return pixels


png("260.png", render(triangle([(3.5, 5.5), (12.5, 5.5), (8, 11.5)])))
png("259.png", render(triangle([(5.5, 3.5), (11.5, 8), (5.5, 12.5)])))
png("308.png", render(triangle([(10.5, 3.5), (4.5, 8), (10.5, 12.5)])))
