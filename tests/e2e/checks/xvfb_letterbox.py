#!/usr/bin/env python3
"""Whether the X screen shows the game's own screenshot letterboxed in an area (a window's inside,
or the whole screen in full screen), sharp and as large as fits, with black bars around it:
  xvfb_letterbox.py WORK NAME SHOT LEFT TOP WIDTH HEIGHT
takes a picture of the X screen as WORK/NAME.xwd; SHOT is the
game's 800 x 600 screenshot of the same frame. Exits 0 when almost every game pixel shows at its
place (the pointer and the moment's animation may change a few) and the bars are black."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngcompare import png  # noqa: E402
from xvfb_screen import near, xwd  # noqa: E402

work, name, shot = sys.argv[1:4]
left, top, width, height = (int(v) for v in sys.argv[4:8])
sw, sh, game = png(shot)
path = os.path.join(work, name + ".xwd")
xw, xh, line, pixels = xwd(path)
size = struct.unpack(">25I", open(path, "rb").read(100))[11] // 8  # bits per pixel: 24 or 32


def root(x, y):
    i = y * line + x * size
    return pixels[i + 2], pixels[i + 1], pixels[i]


# As the game letterboxes: the wider side gets the bars.
w, h = (height * 800 // 600, height) if width * 600 > height * 800 else (width, width * 600 // 800)
bx, by = left + (width - w) // 2, top + (height - h) // 2
points = [(x, y) for y in range(0, 600, 6) for x in range(0, 800, 6)]
alike = sum(near(root(bx + (2 * x + 1) * w // 1600, by + (2 * y + 1) * h // 1200), game(x, y)) for x, y in points)
# The bars: a column or row of points inside the area beside the picture, where there is room.
bars = [(x, y) for x in range(left, bx - 1, 5) for y in range(top, top + height, 5)]
bars += [(x, y) for x in range(bx + w + 1, left + width, 5) for y in range(top, top + height, 5)]
bars += [(x, y) for y in range(top, by - 1, 5) for x in range(left, left + width, 5)]
bars += [(x, y) for y in range(by + h + 1, top + height, 5) for x in range(left, left + width, 5)]
black = sum(root(x, y) == (0, 0, 0) for x, y in bars)
print(f"{name}: the screen at {bx},{by} {w}x{h} in {left},{top} {width}x{height}: {alike} of {len(points)} "
      f"points alike, {black} of {len(bars)} points of the bars black")
sys.exit(0 if alike >= 0.95 * len(points) and black == len(bars) else 1)
