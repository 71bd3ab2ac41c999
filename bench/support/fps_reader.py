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
import statistics
import struct
import sys
import zlib

TOP, BOTTOM, RIGHT = 18, 40, 220  # where the figure is drawn on the 800 x 600 screen


def read_png(path, first_rows=None):
    """The picture's size and its pixels; with `first_rows`, only that many rows from the top are
    decoded (the figure's: the rest would cost seconds a picture)."""
    data = open(path, "rb").read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(min(height, first_rows or height)):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 0xFF
            elif f == 2:
                line[i] = (line[i] + b) & 0xFF
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def read_xwd(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    px = data[h[0] + 12 * h[19]:]
    bpl = h[12]
    return h[4], h[5], bpl, px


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


def write_png(dump, png):
    width, height, bpl, px = dump
    rows = []
    for y in range(height):
        line, rgb = px[y * bpl:y * bpl + width * 4], bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    open(png, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                          chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + chunk(b"IEND", b""))


def read(templates, png, screen, shots):
    """The figures on the game's screenshots; the picture of the X screen is written as PNG."""
    known = {letter: frozenset(map(tuple, g)) for letter, g in json.load(open(templates)).items()}
    write_png(read_xwd(screen), png)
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
