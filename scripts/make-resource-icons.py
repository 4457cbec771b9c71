#!/usr/bin/env python3
"""Draws the HUD's resource icons into content/Art/Icons/ (64 x 64 RGBA PNGs, no dependencies): a gold
coin for the budget (a ring stamped on its face) and a stack of coins for the earnings. They are drawn in
their own colours, so the images that show them are left white. Uses the emoji script's canvas."""
import importlib.util
import os

HERE = os.path.dirname(__file__)
spec = importlib.util.spec_from_file_location("emoji", os.path.join(HERE, "make-emoji.py"))
emoji = importlib.util.module_from_spec(spec)
spec.loader.exec_module(emoji)

OUT = os.path.join(HERE, "..", "content", "Art", "Icons")
RIM = (196, 120, 16)
GOLD = (255, 200, 48)
SHINE = (255, 236, 150)
STAMP = (214, 142, 24)
EDGE = (170, 100, 12)


def coin(c):
    c.disc(0.5, 0.5, 0.46, RIM)
    c.disc(0.5, 0.5, 0.39, GOLD)
    c.ring(0.5, 0.5, 0.33, 0.03, STAMP)
    # the stamp: a wedding ring with its stone
    c.ring(0.5, 0.56, 0.15, 0.06, STAMP)
    c.fill(lambda u, v: abs(u - 0.5) + abs(v - 0.33) * 1.3 <= 0.08, STAMP)
    c.arc(0.5, 0.5, 0.3, 200, 250, 0.05, SHINE)


def stack(c):
    # one coin standing up behind the stack
    c.disc(0.74, 0.2, 0.16, RIM)
    c.disc(0.74, 0.2, 0.12, GOLD)
    c.ring(0.74, 0.2, 0.06, 0.03, STAMP)
    # three coins seen from the side, each an edge band under an oval face, the top one stamped
    for i, cy in enumerate((0.78, 0.6, 0.42)):
        c.fill(lambda u, v, cy=cy: ((u - 0.5) / 0.4) ** 2 + ((v - cy - 0.06) / 0.16) ** 2 <= 1 and v >= cy - 0.02,
               EDGE)
        c.ellipse(0.5, cy, 0.4, 0.16, RIM)
        c.ellipse(0.5, cy, 0.34, 0.12, GOLD)
    c.ring(0.5, 0.42, 0.07, 0.035, STAMP)


if __name__ == "__main__":
    for name, draw in (("Coin", coin), ("CoinStack", stack)):
        canvas = emoji.Canvas()
        draw(canvas)
        canvas.png(os.path.join(OUT, name + ".png"))
