"""The metainfo's screenshots, as installed: each <image> names a web address ending in the file
installed in SHOTS, of the width and height the image has; the default one shows the title (the
sky, the name board with the game's name on it, New game lit under the pointer and the other
options not, the grass) and the other the first turn on the town board (the two pawns, white and
red, on the start cell, the human's doll with its scarf, the grass and roads of the town).
Usage: screenshots.py METAINFO SHOTS CHECKS (CHECKS: tests/e2e/checks, for its PNG reader)"""
import os
import sys
import xml.etree.ElementTree as ET

metainfo, shots, checks = sys.argv[1:4]
sys.path.insert(0, checks)
from pngcompare import png  # noqa: E402

failures = []
screenshots = ET.parse(metainfo).getroot().findall("screenshots/screenshot")
names = {}
for screenshot in screenshots:
    for image in screenshot.findall("image"):
        url = image.text.strip()
        name = url.rsplit("/", 1)[-1]
        if not url.startswith("https://"):
            failures.append(f"{url}: not a web address")
        if not os.path.isfile(os.path.join(shots, name)):
            failures.append(f"{url}: no {name} installed in {shots}")
            continue
        width, height, _ = png(os.path.join(shots, name))
        if (image.get("width"), image.get("height")) != (str(width), str(height)):
            failures.append(f"{name}: {width} x {height}, the metainfo says {image.get('width')} x {image.get('height')}")
        names[name] = screenshot.get("type")
if names != {"title.png": "default", "board.png": None}:
    failures.append(f"the screenshots are {names}, not the title (the default) and the board")


def blue(c):
    return c[2] > c[0] + 60


def green(c):
    return c[1] > c[0] + 20 and c[1] > c[2] + 20


def orange(c):
    return c[0] > 200 and 140 <= c[1] <= 215 and c[2] < 140


def white(c):
    return min(c) >= 0xC8 and max(c) - min(c) <= 0x20


def red(c):
    return c[0] >= 0xB0 and c[1] <= 0x70 and c[2] <= 0x70


def expect(name, pixel, points, test, what):
    for x, y in points:
        if not test(pixel(x, y)):
            failures.append(f"{name}: {what} is not at ({x}, {y}): {pixel(x, y)}")


if not failures:
    _, _, title = png(os.path.join(shots, "title.png"))
    expect("title", title, [(50, 50), (700, 250)], blue, "the sky")
    expect("title", title, [(200, 120), (600, 190)], lambda c: min(c) > 200, "the name board")
    letters = sum(blue(title(x, y)) for y in range(85, 150) for x in range(235, 565))
    if letters < 2000:
        failures.append(f"title: the game's name is not on its board ({letters} pixels of its letters)")
    expect("title", title, [(320, 300), (480, 320)], orange, "New game, lit")
    expect("title", title, [(320, 380), (320, 450), (320, 520)], blue, "an option, unlit")
    expect("title", title, [(400, 580), (30, 570)], green, "the grass")

    _, _, board = png(os.path.join(shots, "board.png"))
    expect("board", board, [(370, 280)], white, "the first player's pawn (white)")
    expect("board", board, [(430, 280)], red, "the second player's pawn (red)")
    expect("board", board, [(698, 218)], red, "the doll's scarf")
    town = sum(green(board(x, y)) for y in range(0, 600, 4) for x in range(0, 800, 4))
    if town < 200 * 150 / 3:
        failures.append(f"board: not the town's grass and roads ({town} of {200 * 150} points green)")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("screenshots:", ", ".join(sorted(names)), "show the title and the board")
