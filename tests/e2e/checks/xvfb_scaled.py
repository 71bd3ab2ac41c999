#!/usr/bin/env python3
"""Whether the X screen shows the game's own screenshot full screen exactly as the game scales it:
  xvfb_scaled.py WORK NAME SHOT sharp|smooth TOP BOTTOM
takes a picture of the X screen as WORK/NAME.xwd; SHOT is the game's 800 x 600 screenshot of the
same frame. Every pixel of the screen's rows TOP to BOTTOM (of 600) as shown letterboxed must be the
screenshot's pixels scaled: sharp the pixel under each centre, smooth the game's own fixed-point
blend of the four nearest. A pixel left over from an earlier frame shows as a difference."""
import os
import struct
import sys
from operator import itemgetter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngcompare import png  # noqa: E402
from xvfb_screen import xwd  # noqa: E402

work, name, shot, scaling = sys.argv[1:5]
first_row, last_row = int(sys.argv[5]), int(sys.argv[6])
_, _, game = png(shot)
path = os.path.join(work, name + ".xwd")
xw, xh, line, pixels = xwd(path)
size = struct.unpack(">25I", open(path, "rb").read(100))[11] // 8  # bits per pixel: 24 or 32
w, h = (xh * 800 // 600, xh) if xw * 600 > xh * 800 else (xw, xw * 600 // 800)
left, top = (xw - w) // 2, (xh - h) // 2


def taps(source, shown, smooth):
    """For each shown column or row: the source one it lies on, the next and the next one's weight
    in 256ths, as the game's scaler makes them."""
    out = []
    for i in range(shown):
        if not smooth:
            s = (2 * i + 1) * source // (2 * shown)
            out.append((s, s, 0))
            continue
        at = ((2 * i + 1) * source - shown) * 256 // (2 * shown)
        if at <= 0:
            out.append((0, 0, 0))
        elif at >= 256 * (source - 1):
            out.append((source - 1, source - 1, 0))
        else:
            out.append((at >> 8, (at >> 8) + 1, at & 255))
    return out


def mix(a, b, weight):
    return tuple((x * (256 - weight) + y * weight + 128) >> 8 for x, y in zip(a, b))


smooth = scaling == "smooth"
columns, rows = taps(800, w, smooth), taps(600, h, smooth)
wrong = checked = 0
first_wrong = None


def check_row(Y, r0, r1, rw):
    global wrong, checked, first_wrong
    for X in range(w):
        c0, c1, cw = columns[X]
        want = mix(mix(game(c0, r0), game(c1, r0), cw), mix(game(c0, r1), game(c1, r1), cw), rw)
        i = (top + Y) * line + (left + X) * size
        got = (pixels[i + 2], pixels[i + 1], pixels[i])
        checked += 1
        if got != want:
            wrong += 1
            first_wrong = first_wrong or (X, Y, got, want)


# Sharp, each shown pixel is one pixel of the screenshot: a whole row is compared at once (a screen
# of millions of pixels costs a minute pixel by pixel), and only a row that differs is gone through
# pixel by pixel, so that the count and the first difference are the same.
expected = {}
channel = [itemgetter(*[c * game.channels + k for c, _, _ in columns]) for k in (0, 1, 2)]
for Y in range(h):
    r0, r1, rw = rows[Y]
    if r1 < first_row or r0 >= last_row:
        continue
    if smooth:
        check_row(Y, r0, r1, rw)
        continue
    if r0 not in expected:
        expected[r0] = tuple(bytes(pick(game.rows[r0])) for pick in channel)
    start = (top + Y) * line + left * size
    shown = bytes(pixels[start:start + w * size])
    if (shown[2::size], shown[1::size], shown[0::size]) == expected[r0]:
        checked += w
    else:
        check_row(Y, r0, r1, rw)
bars = [(x, y) for y in range(0, xh, 9) for x in list(range(0, left, 9)) + list(range(left + w, xw, 9))]
lit = sum(pixels[y * line + x * size:y * line + x * size + 3] != b"\0\0\0" for x, y in bars)
print(f"{name}: {scaling}, the screen at {left},{top} {w}x{h}: {wrong} of {checked} pixels differ "
      f"from the screenshot scaled (first: {first_wrong}), {lit} of {len(bars)} points of the bars not black")
sys.exit(0 if wrong == 0 and lit == 0 and checked > 0 else 1)
