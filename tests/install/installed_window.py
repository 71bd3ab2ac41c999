#!/usr/bin/env python3
"""The installed game started as a desktop starts it, on an X display under a window manager, in a
folder holding no data: it must reach the title and, when WMCLASS is given, its window must carry
that class (the menu entry's StartupWMClass) and the entry's icon (ICON.png, the installed icon of
the size the game gives its window).

Usage: installed_window.py COMMAND WORK CHECKS [WMCLASS ICON.png] (inside the X session)."""
import subprocess
import sys

sys.path.insert(0, sys.argv[3])
from pngcompare import png  # noqa: E402
from xvfb_screen import Game, near  # noqa: E402

SKY, UNLIT = (108, 170, 232), (95, 140, 200)


def window():
    found = subprocess.run(["xdotool", "search", "--name", "^Quorvane$"], capture_output=True, text=True)
    ids = found.stdout.split()
    if not ids:
        sys.exit("no window named Quorvane")
    return ids[0]


def window_class(wid):
    out = subprocess.run(["xprop", "-id", wid, "WM_CLASS"], capture_output=True, text=True, check=True).stdout
    return [part.strip().strip('"') for part in out.split("=", 1)[1].split(",")] if "=" in out else []


def window_icon(wid):
    """_NET_WM_ICON's first picture: (width, height, ARGB values), or None when it is not set."""
    out = subprocess.run(["xprop", "-id", wid, "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+\n", "_NET_WM_ICON"],
                         capture_output=True, text=True, check=True).stdout
    if "=" not in out or "not found" in out:
        return None
    values = [int(v) for v in out.split("=", 1)[1].replace("\n", "").split(",") if v.strip()]
    width, height = values[0], values[1]
    return width, height, values[2:2 + width * height]


game = Game(sys.argv[1], sys.argv[2])
try:
    game.wait_for("the title", lambda s: near(s.at(10, 10), SKY) and near(s.at(330, 315), UNLIT), 90,
                  between=game.skip_video,
                  describe=lambda s: f"at (10, 10) {s.at(10, 10)}, (330, 315) {s.at(330, 315)}")
    if len(sys.argv) > 5:
        wid, expected_class, icon_file = window(), sys.argv[4], sys.argv[5]
        classes = window_class(wid)
        print("WM_CLASS:", classes)
        if classes != [expected_class, expected_class]:
            sys.exit(f"the window's class {classes} is not the menu entry's {expected_class}")
        icon = window_icon(wid)
        if icon is None:
            sys.exit("the window has no icon (_NET_WM_ICON is not set)")
        width, height, argb = icon
        iw, ih, rgb = png(icon_file)
        print(f"_NET_WM_ICON: {width}x{height}; the entry's icon {iw}x{ih}")
        if (width, height) != (iw, ih) or len(argb) != width * height:
            sys.exit("the window's icon is not the size of the entry's")
        opaque = [(x, y) for y in range(height) for x in range(width) if argb[y * width + x] >> 24 == 255]
        differ = [(x, y) for x, y in opaque
                  if rgb(x, y) != ((argb[y * width + x] >> 16) & 255, (argb[y * width + x] >> 8) & 255,
                                   argb[y * width + x] & 255)]
        if len(opaque) < width * height // 2 or differ:
            sys.exit(f"the window's icon is not the entry's: {len(opaque)} opaque pixels, {len(differ)} differ")
finally:
    game.stop()
