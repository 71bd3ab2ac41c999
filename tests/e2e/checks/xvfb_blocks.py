#!/usr/bin/env python3
"""Whether the screen's pixels in the window show as 2 x 2 blocks of one colour:
  xvfb_blocks.py WORK NAME LEFT TOP blocks|blends
takes a picture of the X screen as WORK/NAME.xwd; LEFT TOP: where the 800 x 600 screen is shown
twice its size (1600 x 1200). A sharp picture in whole steps: every block one colour. A smooth one
blends across many blocks' edges (plain areas stay one colour in both)."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_screen import xwd  # noqa: E402

work, name, left, top, expected = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
path = os.path.join(work, name + ".xwd")
_, _, line, px = xwd(path)
size = struct.unpack(">25I", open(path, "rb").read(100))[11] // 8  # bits per pixel: 24 or 32


def at(x, y):
    return px[y * line + x * size:y * line + x * size + 3]


blocks = total = 0
for y in range(0, 600, 3):
    for x in range(0, 800, 3):
        X, Y = left + 2 * x, top + 2 * y
        total += 1
        blocks += at(X, Y) == at(X + 1, Y) == at(X, Y + 1) == at(X + 1, Y + 1)
print(f"{name}: {blocks} of {total} blocks of one colour")
sys.exit(0 if (blocks == total) == (expected == "blocks") else 1)
