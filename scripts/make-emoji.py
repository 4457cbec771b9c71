#!/usr/bin/env python3
"""Draws the guests' reaction emoji into content/Art/Emoji/ (64 x 64 RGBA PNGs, no dependencies).

Each face is a round yellow disc with features drawn from a few strokes; run it again after changing a
face. Antialiasing comes from 4 x 4 supersampling."""
import math
import os
import struct
import zlib

SIZE = 64
SS = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "Art", "Emoji")

YELLOW = (255, 206, 58)
RIM = (222, 150, 20)
DARK = (92, 56, 20)
WHITE = (255, 255, 255)
RED = (226, 54, 66)
PINK = (255, 128, 150)
BLUE = (90, 170, 240)
SWEAT = (130, 200, 255)


class Canvas:
    def __init__(self):
        n = SIZE * SS
        self.n = n
        self.px = [[None] * n for _ in range(n)]

    def fill(self, inside, colour):
        n = self.n
        for y in range(n):
            v = (y + 0.5) / n
            row = self.px[y]
            for x in range(n):
                if inside((x + 0.5) / n, v):
                    row[x] = colour

    def disc(self, cx, cy, r, colour):
        self.fill(lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r, w, colour):
        self.fill(lambda u, v: abs(math.hypot(u - cx, v - cy) - r) <= w / 2, colour)

    def line(self, x0, y0, x1, y1, w, colour):
        def inside(u, v):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy or 1)))
            return math.hypot(u - (x0 + t * dx), v - (y0 + t * dy)) <= w / 2
        self.fill(inside, colour)

    def arc(self, cx, cy, r, a0, a1, w, colour):
        """Angles in degrees, 0 to the right, 90 down (image space)."""
        def inside(u, v):
            if abs(math.hypot(u - cx, v - cy) - r) > w / 2:
                return False
            a = math.degrees(math.atan2(v - cy, u - cx)) % 360
            lo, hi = a0 % 360, a1 % 360
            return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
        self.fill(inside, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1, colour)

    def heart(self, cx, cy, s, colour):
        def inside(u, v):
            x = (u - cx) / s
            y = -(v - cy) / s + 0.25
            return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
        self.fill(inside, colour)

    def png(self, path):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                r = g = b = a = 0
                for sy in range(SS):
                    for sx in range(SS):
                        c = self.px[y * SS + sy][x * SS + sx]
                        if c:
                            r += c[0]; g += c[1]; b += c[2]; a += 255
                k = SS * SS
                if a:
                    cov = a // 255
                    row += bytes([r // cov, g // cov, b // cov, a // k])
                else:
                    row += bytes([0, 0, 0, 0])
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


def face(c, colour=YELLOW):
    c.disc(0.5, 0.5, 0.46, RIM)
    c.disc(0.5, 0.5, 0.42, colour)


def eyes(c, y=0.4, r=0.055):
    c.disc(0.36, y, r, DARK)
    c.disc(0.64, y, r, DARK)


def smile(c, w=0.05):
    c.arc(0.5, 0.5, 0.22, 20, 160, w, DARK)


def frown(c):
    c.arc(0.5, 0.82, 0.2, 220, 320, 0.05, DARK)


def faces():
    def good(c): face(c); eyes(c); smile(c)
    def bad(c): face(c); eyes(c); frown(c)
    def none(c): face(c); eyes(c); c.line(0.38, 0.66, 0.62, 0.66, 0.05, DARK)
    def meh(c): face(c); c.line(0.28, 0.42, 0.44, 0.42, 0.05, DARK); c.line(0.56, 0.42, 0.72, 0.42, 0.05, DARK); c.line(0.4, 0.68, 0.6, 0.64, 0.05, DARK)
    def confused(c):
        face(c); eyes(c)
        for i in range(4):
            x = 0.34 + i * 0.08
            c.line(x, 0.68 + (0.03 if i % 2 else -0.03), x + 0.08, 0.68 - (0.03 if i % 2 else -0.03), 0.045, DARK)
    def rolling(c):
        face(c); c.disc(0.36, 0.4, 0.09, WHITE); c.disc(0.64, 0.4, 0.09, WHITE)
        c.disc(0.38, 0.34, 0.045, DARK); c.disc(0.66, 0.34, 0.045, DARK); c.line(0.4, 0.68, 0.6, 0.68, 0.05, DARK)
    def applause(c):
        face(c); eyes(c, 0.36); smile(c)
        c.ellipse(0.3, 0.78, 0.12, 0.09, (255, 180, 90)); c.ellipse(0.7, 0.78, 0.12, 0.09, (255, 180, 90))
        for x0, x1 in ((0.12, 0.04), (0.88, 0.96)):
            c.line(x0, 0.62, x1, 0.54, 0.03, DARK)
    def tired(c):
        face(c); c.arc(0.36, 0.38, 0.08, 20, 160, 0.04, DARK); c.arc(0.64, 0.38, 0.08, 20, 160, 0.04, DARK)
        c.ellipse(0.5, 0.7, 0.08, 0.06, DARK)
    def inlove(c): face(c); c.heart(0.35, 0.42, 0.09, RED); c.heart(0.65, 0.42, 0.09, RED); smile(c)
    def laughing(c):
        face(c); c.arc(0.36, 0.42, 0.07, 200, 340, 0.04, DARK); c.arc(0.64, 0.42, 0.07, 200, 340, 0.04, DARK)
        c.fill(lambda u, v: v >= 0.56 and (u - 0.5) ** 2 + (v - 0.56) ** 2 <= 0.2 ** 2, DARK)
        c.fill(lambda u, v: v >= 0.66 and (u - 0.5) ** 2 + (v - 0.56) ** 2 <= 0.2 ** 2 and (u - 0.5) ** 2 + (v - 0.8) ** 2 <= 0.1 ** 2, RED)
        c.ellipse(0.18, 0.5, 0.05, 0.08, SWEAT); c.ellipse(0.82, 0.5, 0.05, 0.08, SWEAT)
    def dizzy(c):
        face(c)
        for cx in (0.36, 0.64):
            c.line(cx - 0.06, 0.34, cx + 0.06, 0.46, 0.04, DARK); c.line(cx - 0.06, 0.46, cx + 0.06, 0.34, 0.04, DARK)
        c.ellipse(0.5, 0.7, 0.07, 0.06, DARK)
    def wow(c): face(c); eyes(c, 0.38, 0.065); c.ellipse(0.5, 0.7, 0.09, 0.11, DARK)
    def questioned(c):
        face(c); eyes(c, 0.44); c.line(0.42, 0.7, 0.58, 0.7, 0.04, DARK)
        c.arc(0.76, 0.22, 0.08, 180, 90, 0.04, (120, 60, 200)); c.disc(0.76, 0.42, 0.025, (120, 60, 200))
    def crying(c):
        face(c); eyes(c); frown(c)
        c.ellipse(0.34, 0.56, 0.04, 0.1, SWEAT); c.ellipse(0.66, 0.56, 0.04, 0.1, SWEAT)
    def kissing(c):
        face(c); eyes(c); c.arc(0.5, 0.64, 0.05, 270, 90, 0.04, DARK); c.arc(0.5, 0.74, 0.05, 270, 90, 0.04, DARK)
        c.heart(0.76, 0.7, 0.07, RED)
    def embarrassed(c):
        face(c); eyes(c); c.line(0.4, 0.68, 0.6, 0.68, 0.05, DARK)
        c.ellipse(0.26, 0.56, 0.08, 0.05, PINK); c.ellipse(0.74, 0.56, 0.08, 0.05, PINK)
    def angry(c):
        face(c, (245, 110, 70)); eyes(c, 0.44)
        c.line(0.26, 0.32, 0.44, 0.38, 0.05, DARK); c.line(0.74, 0.32, 0.56, 0.38, 0.05, DARK); frown(c)
    def grin(c):
        face(c); eyes(c)
        c.fill(lambda u, v: 0.6 <= v <= 0.72 and 0.3 <= u <= 0.7, DARK)
        c.fill(lambda u, v: 0.62 <= v <= 0.7 and 0.32 <= u <= 0.68, WHITE)
        c.ellipse(0.8, 0.26, 0.05, 0.08, SWEAT)
    def like(c):
        c.disc(0.5, 0.5, 0.46, (40, 110, 220)); c.disc(0.5, 0.5, 0.42, BLUE)
        c.fill(lambda u, v: 0.44 <= u <= 0.66 and 0.46 <= v <= 0.74, WHITE)
        c.fill(lambda u, v: 0.32 <= u <= 0.42 and 0.48 <= v <= 0.74, WHITE)
        c.line(0.52, 0.46, 0.58, 0.26, 0.1, WHITE)
    return {
        "None": none, "Good": good, "Bad": bad, "Confused": confused, "RollingEyes": rolling,
        "Applause": applause, "Tired": tired, "InLove": inlove, "Laughing": laughing, "Dizzy": dizzy,
        "Meh": meh, "WoW": wow, "Questioned": questioned, "Crying": crying, "Kissing": kissing,
        "Embarrassed": embarrassed, "Angry": angry, "GrinWithSweat": grin, "Like": like,
    }


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in faces().items():
        canvas = Canvas()
        draw(canvas)
        canvas.png(os.path.join(OUT, name + ".png"))
