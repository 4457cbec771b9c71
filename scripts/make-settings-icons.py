#!/usr/bin/env python3
"""Draws the settings popup's switch icons into content/Art/Icons/ (64 x 64 RGBA PNGs, no dependencies):
sound, music and vibration, each on and off (the off icon is the on one struck through). The glyphs are
white, so the popup tints them with its on and off colours. Uses the emoji script's canvas."""
import importlib.util
import os

HERE = os.path.dirname(__file__)
spec = importlib.util.spec_from_file_location("emoji", os.path.join(HERE, "make-emoji.py"))
emoji = importlib.util.module_from_spec(spec)
spec.loader.exec_module(emoji)

OUT = os.path.join(HERE, "..", "content", "Art", "Icons")
WHITE = (255, 255, 255)


def box(c, x0, y0, x1, y1):
    c.fill(lambda u, v: x0 <= u <= x1 and y0 <= v <= y1, WHITE)


def sound(c):
    box(c, 0.16, 0.38, 0.32, 0.62)
    c.fill(lambda u, v: 0.3 <= u <= 0.52 and abs(v - 0.5) <= 0.12 + (u - 0.3) * 1.2, WHITE)
    c.arc(0.52, 0.5, 0.14, -50, 50, 0.06, WHITE)
    c.arc(0.52, 0.5, 0.27, -50, 50, 0.06, WHITE)


def music(c):
    c.ellipse(0.3, 0.74, 0.11, 0.08, WHITE)
    c.ellipse(0.68, 0.66, 0.11, 0.08, WHITE)
    c.line(0.395, 0.74, 0.395, 0.24, 0.06, WHITE)
    c.line(0.775, 0.66, 0.775, 0.16, 0.06, WHITE)
    c.line(0.395, 0.26, 0.775, 0.18, 0.1, WHITE)


def vibration(c):
    c.fill(lambda u, v: 0.34 <= u <= 0.66 and 0.16 <= v <= 0.84 and not (0.4 <= u <= 0.6 and 0.24 <= v <= 0.72), WHITE)
    c.disc(0.5, 0.78, 0.03, WHITE)
    for side in (-1, 1):
        x = 0.5 + side * 0.26
        for i in range(3):
            y = 0.34 + i * 0.11
            c.line(x, y, x + side * 0.06, y + 0.055, 0.045, WHITE)
            c.line(x + side * 0.06, y + 0.055, x, y + 0.11, 0.045, WHITE)


def struck(draw):
    def icon(c):
        draw(c)
        c.line(0.14, 0.14, 0.86, 0.86, 0.14, (0, 0, 0))  # a gap around the stroke reads at any tint
        for row in c.px:
            for i, p in enumerate(row):
                if p == (0, 0, 0):
                    row[i] = None
        c.line(0.18, 0.18, 0.82, 0.82, 0.07, WHITE)
    return icon


if __name__ == "__main__":
    for name, draw in (("Sound", sound), ("Music", music), ("Vibration", vibration)):
        for suffix, fn in (("On", draw), ("Off", struck(draw))):
            c = emoji.Canvas()
            fn(c)
            c.png(os.path.join(OUT, name + suffix + ".png"))
