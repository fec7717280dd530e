#!/usr/bin/env python3
"""Writes the sample pictures label objects start with: "sign_sample.png" (a signature),
"fingerprints.png" (a fingerprint) and "no.png" (the picture of a picture object that has
none yet), one point per pixel, with a clear background. Run it from anywhere; it writes into
resources/ beside this source tree. The program only reads the PNGs."""
import math
import os
import struct
import zlib

SUBSAMPLES = 3


class Canvas:
    def __init__(self, wide, high):
        self.wide = wide
        self.high = high
        self.pixels = [[(0, 0, 0, 0)] * wide for _ in range(high)]

    def blend(self, x, y, colour, cover):
        """Lays `colour` over the pixel with the given coverage (0 to 1)."""
        if cover <= 0 or not (0 <= x < self.wide and 0 <= y < self.high):
            return
        r, g, b, a = self.pixels[y][x]
        sa = cover * colour[3] / 255.0
        da = a / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        mix = [(colour[i] * sa + (r, g, b)[i] * da * (1 - sa)) / oa for i in range(3)]
        self.pixels[y][x] = tuple(round(v) for v in mix) + (round(oa * 255),)

    def fill(self, inside, colour, box=None):
        """Fills where inside(u, v) holds, sampled SUBSAMPLES x SUBSAMPLES per pixel."""
        x0, y0, x1, y1 = box or (0, 0, self.wide, self.high)
        for y in range(max(0, y0), min(self.high, y1)):
            for x in range(max(0, x0), min(self.wide, x1)):
                hits = 0
                for sy in range(SUBSAMPLES):
                    for sx in range(SUBSAMPLES):
                        hits += inside(x + (sx + 0.5) / SUBSAMPLES, y + (sy + 0.5) / SUBSAMPLES)
                self.blend(x, y, colour, hits / (SUBSAMPLES * SUBSAMPLES))

    def stroke(self, points, width, colour):
        """A polyline of round-capped segments `width` pixels wide."""
        half = width / 2
        cover = {}
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            x0, x1 = int(min(ax, bx) - half - 1), int(max(ax, bx) + half + 2)
            y0, y1 = int(min(ay, by) - half - 1), int(max(ay, by) + half + 2)
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy or 1e-9
            for y in range(max(0, y0), min(self.high, y1)):
                for x in range(max(0, x0), min(self.wide, x1)):
                    px, py = x + 0.5, y + 0.5
                    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
                    d = math.hypot(px - ax - t * dx, py - ay - t * dy)
                    c = max(0.0, min(1.0, half + 0.5 - d))
                    if c > cover.get((x, y), 0):
                        cover[(x, y)] = c
        for (x, y), c in cover.items():
            self.blend(x, y, colour, c)

    def png(self):
        rows = bytearray()
        for line in self.pixels:
            rows.append(0)
            for pixel in line:
                rows += bytes(pixel)
        return (b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", self.wide, self.high, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def signature():
    """A looping hand-written stroke with an underline flourish, in blue-black ink."""
    canvas = Canvas(240, 90)
    ink = (24, 36, 96, 255)
    loops = []
    steps = 900
    for i in range(steps + 1):
        t = i / steps
        # A trochoid gives the loops of joined-up writing; an uneven envelope and phase make
        # the letters differ in height and width like a name.
        phase = 2 * math.pi * (7 * t + 0.35 * math.sin(5 * t)) + 1.2
        envelope = 0.45 + 0.55 * abs(math.sin(2.6 * t + 0.4)) + (0.9 if t < 0.13 else 0.0) * math.sin(math.pi * t / 0.13)
        x = 22 + 190 * t + (7 + 4 * math.sin(3 * t)) * math.cos(phase)
        y = 46 - 17 * envelope * math.sin(phase) - 5 * math.sin(2 * math.pi * t)
        loops.append((x, y))
    canvas.stroke(loops, 2.6, ink)
    flourish = []
    for i in range(121):
        t = i / 120
        flourish.append((30 + 185 * t, 72 - 8 * math.sin(math.pi * t) + 3 * math.sin(3 * math.pi * t)))
    canvas.stroke(flourish, 2.0, ink)
    return canvas


def fingerprint():
    """Whorled ridges inside the oval of a fingertip, in dark grey."""
    canvas = Canvas(130, 160)
    cx, cy = 65.0, 84.0

    def ridge(u, v):
        dx, dy = (u - cx) / 52.0, (v - cy) / 70.0
        if dx * dx + dy * dy > 1:
            return False
        angle = math.atan2(dy, dx)
        r = math.hypot(u - cx, (v - cy) * 0.8) + 2.2 * math.sin(2 * angle + 0.8) + 1.5 * math.sin(3 * angle)
        return math.cos(2 * math.pi * r / 6.0) > 0.15

    canvas.fill(ridge, (52, 52, 58, 255))
    return canvas


def no_picture():
    """A framed landscape, crossed out: no picture chosen yet."""
    canvas = Canvas(128, 128)
    grey = (150, 150, 150, 255)

    def rounded_frame(u, v):
        inset, radius = 10.0, 10.0
        qx = max(abs(u - 64) - (64 - inset - radius), 0)
        qy = max(abs(v - 64) - (64 - inset - radius), 0)
        return math.hypot(qx, qy) <= radius

    def frame_inner(u, v):
        inset, radius = 14.0, 6.0
        qx = max(abs(u - 64) - (64 - inset - radius), 0)
        qy = max(abs(v - 64) - (64 - inset - radius), 0)
        return math.hypot(qx, qy) <= radius

    canvas.fill(rounded_frame, grey)
    canvas.fill(frame_inner, (244, 244, 244, 255))
    canvas.fill(lambda u, v: math.hypot(u - 84, v - 42) <= 9, (205, 205, 205, 255))
    canvas.fill(lambda u, v: v >= 92 - 0.9 * (40 - abs(u - 48)) and v <= 100 and 22 <= u <= 106,
                (190, 190, 190, 255))
    canvas.fill(lambda u, v: v >= 96 - 0.8 * (26 - abs(u - 82)) and v <= 100 and 22 <= u <= 106,
                (175, 175, 175, 255))
    canvas.stroke([(26, 102), (102, 26)], 6, (200, 40, 40, 255))
    return canvas


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "..", "resources")
    for name, make in (("sign_sample.png", signature), ("fingerprints.png", fingerprint),
                       ("no.png", no_picture)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(make().png())


if __name__ == "__main__":
    main()
