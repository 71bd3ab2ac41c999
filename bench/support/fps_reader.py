#!/usr/bin/env python3
"""Reads the console's frame-rate figure ("FPS 123.456789", magenta, at the screen's top left) off
the game's own 800 x 600 screenshots.

  fps_reader.py learn TEMPLATES PNG TEXT [PNG TEXT]...   glyph pictures from screenshots whose figure is known
  fps_reader.py read TEMPLATES OUT XWD PNG...            the figures shown on the screenshots PNG..., as
                                                         "median|lowest|highest"; the picture of the X
                                                         screen XWD is written as OUT, for a person to look at

The figure is drawn in pure magenta over whatever the screen shows; its glyphs are told apart by
their pure-magenta pixels alone (the glyphs' solid cores), which no background changes."""
import json
import os
import statistics
import sys

# The picture readers and writer the window checks use.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "checks"))
from pngcompare import png as read_png  # noqa: E402
from xvfb_screen import read_xwd, write_png  # noqa: E402

TOP, BOTTOM, RIGHT = 18, 40, 220  # where the figure is drawn on the 800 x 600 screen


def magenta(p):
    return p == (0xFF, 0x00, 0xFF)


def glyphs(pixel, lit_if=magenta):
    """The figure's glyphs left to right, each a frozenset of its magenta pixels (x from its left)."""
    lit = {(x, y) for y in range(TOP, BOTTOM) for x in range(RIGHT) if lit_if(pixel(x, y))}
    columns = sorted({x for x, _ in lit})
    found, start, last = [], None, None
    for x in columns + [None]:
        if start is not None and (x is None or x != last + 1):
            found.append(frozenset((px - start, py) for px, py in lit if start <= px <= last))
            start = None
        if x is not None and start is None:
            start = x
        last = x
    return found


def key(glyph):
    return sorted(map(list, glyph))


def learn(templates, pairs):
    known = {}
    for png, text in pairs:
        width, height, pixel = read_png(png, BOTTOM)
        found = glyphs(pixel)
        letters = [c for c in text if c != " "]
        if len(found) != len(letters):
            sys.exit(f"{png}: {len(found)} glyphs for the {len(letters)} letters of {text!r}")
        for glyph, letter in zip(found, letters):
            known.setdefault(letter, key(glyph))
    json.dump(known, open(templates, "w"))
    print(f"learnt {''.join(sorted(known))}")


def figure(known, shot):
    width, height, pixel = shot
    text = ""
    for glyph in glyphs(pixel):
        # The nearest template: the fewest pixels in one and not the other.
        text += min(known, key=lambda letter: len(known[letter] ^ glyph))
    return text


def readable(text):
    return text.startswith("FPS") and text[3:].replace(".", "", 1).isdigit()


def read(templates, png, screen, shots):
    """The figures on the game's screenshots; the picture of the X screen is written as PNG."""
    known = {letter: frozenset(map(tuple, g)) for letter, g in json.load(open(templates)).items()}
    write_png(png, *read_xwd(screen))
    values = []
    for path in shots:
        text = figure(known, read_png(path, BOTTOM))
        if readable(text):
            values.append(float(text[3:]))
    if not values:
        return "unread||"
    return f"{statistics.median(values):.0f}|{min(values):.0f}|{max(values):.0f}"


if __name__ == "__main__":
    if len(sys.argv) >= 5 and sys.argv[1] == "learn" and len(sys.argv) % 2 == 1:
        learn(sys.argv[2], list(zip(sys.argv[3::2], sys.argv[4::2])))
    elif len(sys.argv) >= 5 and sys.argv[1] == "read":
        print(read(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
    else:
        sys.exit(__doc__)
