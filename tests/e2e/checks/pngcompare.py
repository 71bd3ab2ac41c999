#!/usr/bin/env python3
# Compares two PNG files (8-bit RGB or RGBA, as the game and qvplay write them) pixel by pixel:
#   pngcompare.py A B [LEFT TOP RIGHT BOTTOM [SHARE]]
# exits 0 when the two are the same size and their RGB values are equal inside the rectangle (or
# at least SHARE of its pixels are, 0 to 1).
import struct, sys, zlib

def png(path, first_rows=None):
    """The picture's size and its pixels; with `first_rows`, only that many rows from the top are
    decoded (a large picture costs seconds)."""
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
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(min(height, first_rows or height)):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            p = a + b - c
            pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else (b if abs(p - b) <= abs(p - c) else c)][f]
            line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        prev = line
    def pixel(x, y):
        return tuple(rows[y][x * channels:x * channels + 3])
    # The decoded rows too, for a caller that compares whole rows at once.
    pixel.rows, pixel.channels = rows, channels
    return width, height, pixel


if __name__ == "__main__":
    wa, ha, a = png(sys.argv[1])
    wb, hb, b = png(sys.argv[2])
    if (wa, ha) != (wb, hb):
        print(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
        sys.exit(1)
    left, top, right, bottom = (int(v) for v in sys.argv[3:7]) if len(sys.argv) > 6 else (0, 0, wa, ha)
    differ = [(x, y) for y in range(top, bottom) for x in range(left, right) if a(x, y) != b(x, y)]
    total = (right - left) * (bottom - top)
    print(f"{len(differ)} of {total} pixels differ" + (f", the first at {differ[0]}" if differ else ""))
    share = float(sys.argv[7]) if len(sys.argv) > 7 else 1.0
    sys.exit(0 if total - len(differ) >= share * total else 1)
