#!/usr/bin/env python3
"""What xvfb_window.sh judges of the X screen:
  xvfb_window.py lit WORK NAME     takes a picture of the X screen (WORK/screen.xwd, and WORK/NAME.png
                                   for a person to look at); exits 0 when a tenth of it is not black
  xvfb_window.py title WORK NAME   the same, and exits 0 when the title's golden lettering shows
  xvfb_window.py letterbox WORK SHOT
                                   the last picture (WORK/screen.xwd) against the headless
                                   screenshot SHOT of the same frame: the bars are black, and two
                                   corners of the frame (around the lettering and the buttons, away
                                   from the cursor) are the screenshot's pixels, scaled"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngcompare import png  # noqa: E402
from xvfb_screen import Screen  # noqa: E402


def colours(s):
    """Every pixel of the picture as (r, g, b)."""
    end = min(len(s.pixels), s.line * s.height)
    return ((s.pixels[i + 2], s.pixels[i + 1], s.pixels[i]) for i in range(0, end, 4))


def lit(work, name, title):
    s = Screen(work)
    shown = sum(1 for c in colours(s) if c != (0, 0, 0))
    print(f"screen {s.width}x{s.height}: {shown} pixels not black")
    s.save(name)
    if title:
        gold = sum(1 for r, g, b in colours(s) if r > 0xD8 and g > 0xC8 and 0x70 < b < 0xC8)
        print(f"{gold} pixels of the title's lettering")
        return gold > 1000
    return shown > s.width * s.height // 10


def letterboxed(work, shot):
    s = Screen(work, take=False)
    _, _, frame = png(shot)
    width, height, w, h, left, top = s.width, s.height, s.w, s.h, s.left, s.top
    bars = [(x, y) for x in range(0, width, 7) for y in list(range(0, top)) + list(range(top + h, height))]
    bars += [(x, y) for y in range(0, height, 7) for x in list(range(0, left)) + list(range(left + w, width))]
    dark = sum(1 for x, y in bars if s.pixel(x, y) == (0, 0, 0))
    samples = [(x, y) for x in range(0, 380, 3) for y in range(0, 280, 3)]
    samples += [(x, y) for x in range(480, 800, 3) for y in range(380, 600, 3)]
    same = sum(1 for x, y in samples if max(abs(a - b) for a, b in zip(s.at(x, y), frame(x, y))) <= 6)
    print(f"frame at {left},{top} {w}x{h} on {width}x{height}: {same} of {len(samples)} corner samples match, "
          f"{dark} of {len(bars)} bar samples black")
    return same >= len(samples) * 99 // 100 and dark == len(bars)


if __name__ == "__main__":
    kind, work, what = sys.argv[1:4]
    ok = letterboxed(work, what) if kind == "letterbox" else lit(work, what, kind == "title")
    sys.exit(0 if ok else 1)
