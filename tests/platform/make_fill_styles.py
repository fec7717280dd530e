#!/usr/bin/env python3
"""Writes the hatch pictures of the fill styles: black ink on a transparent tile of
12 x 12 points at 288 dpi, each seamless when tiled. Run it from anywhere; it writes
into resources/Fill_Style_Image beside this source tree. The program only reads the PNGs."""
import math
import os
import struct
import zlib

TILE_POINTS = 12.0
PIXELS_PER_POINT = 4
SIDE = int(TILE_POINTS * PIXELS_PER_POINT)
HALF_LINE = 0.5  # lines one point wide
SUBSAMPLES = 4


def periodic(value, period=TILE_POINTS):
    return value % period


def near(value, centre, period=TILE_POINTS):
    """Distance from value to the nearest repeat of centre."""
    d = abs(periodic(value - centre, period))
    return min(d, period - d)


def horizontal(u, v):
    return near(v, 6) < HALF_LINE


def vertical(u, v):
    return near(u, 6) < HALF_LINE


def diagonal(u, v):
    # Rising to the right on the upright picture (v grows downwards).
    return near(u + v, 0) / math.sqrt(2) < HALF_LINE


def backdiagonal(u, v):
    return near(u - v, 0) / math.sqrt(2) < HALF_LINE


def cross(u, v):
    return horizontal(u, v) or vertical(u, v)


def diagcross(u, v):
    return diagonal(u, v) or backdiagonal(u, v)


def dots(u, v):
    return math.hypot(near(u, 3), near(v, 3)) < 1.25 or math.hypot(near(u, 9), near(v, 9)) < 1.25


def bricks(u, v):
    if near(v, 3, 6) < HALF_LINE:
        return True
    joint = 6 if 3 <= periodic(v) < 9 else 0
    return near(u, joint) < HALF_LINE


PATTERNS = {
    "horizontal": horizontal,
    "vertical": vertical,
    "diagonal": diagonal,
    "backdiagonal": backdiagonal,
    "cross": cross,
    "diagcross": diagcross,
    "dots": dots,
    "bricks": bricks,
}


def coverage(inked, px, py):
    hits = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            u = (px + (sx + 0.5) / SUBSAMPLES) / PIXELS_PER_POINT
            v = (py + (sy + 0.5) / SUBSAMPLES) / PIXELS_PER_POINT
            hits += inked(u, v)
    return round(255 * hits / (SUBSAMPLES * SUBSAMPLES))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(inked):
    rows = bytearray()
    for py in range(SIDE):
        rows.append(0)  # no filter
        for px in range(SIDE):
            rows += bytes((0, 0, 0, coverage(inked, px, py)))
    dots_per_metre = round(PIXELS_PER_POINT * 72 / 0.0254)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIDE, SIDE, 8, 6, 0, 0, 0))
            + chunk(b"pHYs", struct.pack(">IIB", dots_per_metre, dots_per_metre, 1))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "..", "resources", "Fill_Style_Image")
    os.makedirs(folder, exist_ok=True)
    for name, inked in PATTERNS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png(inked))


if __name__ == "__main__":
    main()
