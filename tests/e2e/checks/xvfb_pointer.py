#!/usr/bin/env python3
"""Drives the real game on an X display as a person does, with xdotool: Escape skips the videos,
the system pointer is moved over a button and tapped (a press and a release at once, no hold).

The title's New game must light up under the pointer and open the players page when tapped; the
players page's OK must open the profile page; there a tap on the family-name field and Tab must
move the caret to the given-name field with the developer console still closed, while Tab outside
a field opens the console.

Each screen is told by the colours at named points of the game's 800 x 600 screen, read from a
picture of the whole X screen through the letterbox the game shows its screen in.

Usage: xvfb_pointer.py GAME WORK (run inside the X session; the working folder is the world)."""
import os
import struct
import subprocess
import sys
import time
import zlib

game, work = sys.argv[1], sys.argv[2]
shot_path = os.path.join(work, "screen.xwd")


def xwd():
    subprocess.run(["xwd", "-root", "-silent", "-out", shot_path], check=True)
    data = open(shot_path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    width, height, line = h[4], h[5], h[12]
    pixels = data[h[0] + 12 * h[19]:]
    return width, height, line, pixels


class Screen:
    """One picture of the X screen, read at points of the game's screen."""

    def __init__(self):
        self.width, self.height, self.line, self.pixels = xwd()
        w, h = self.width, self.height
        self.w, self.h = (h * 800 // 600, h) if w * 600 > h * 800 else (w, w * 600 // 800)
        self.left, self.top = (w - self.w) // 2, (h - self.h) // 2

    def root(self, x, y):
        """The X screen's pixel in the middle of the game's pixel (x, y)."""
        return self.left + (2 * x + 1) * self.w // 1600, self.top + (2 * y + 1) * self.h // 1200

    def at(self, x, y):
        rx, ry = self.root(x, y)
        i = ry * self.line + rx * 4
        return self.pixels[i + 2], self.pixels[i + 1], self.pixels[i]

    def count(self, x0, x1, y0, y1, test, step=1):
        return sum(1 for x in range(x0, x1, step) for y in range(y0, y1, step) if test(self.at(x, y)))

    def save(self, name):
        """A PNG of the whole X screen, for a person to look at."""
        rows = b"".join(
            b"\0" + bytes(c for i in range(0, self.width * 4, 4)
                          for c in (self.pixels[y * self.line + i + 2], self.pixels[y * self.line + i + 1],
                                    self.pixels[y * self.line + i]))
            for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(os.path.join(work, name + ".png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def near(colour, expected, tolerance=16):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


SKY, LIT, UNLIT = (108, 170, 232), (247, 182, 93), (95, 140, 200)
PATTERN, CREAM, FIELD = (181, 226, 171), (249, 240, 220), (48, 80, 112)
NEW_GAME, OK, FAMILY_NAME, EMPTY_SPOT = (400, 315), (670, 510), (349, 206), (700, 400)


def caret(s, field):
    """Whether the field (1 to 3) shows its caret: the underline after its two-letter name."""
    x0 = (294, 421, 566)[field - 1]
    return s.count(x0 + 18, x0 + 34, 213, 218, lambda c: min(c) > 150) >= 5


def console_open(s):
    # The console's lines are pure green; no page of the setup has that colour.
    return s.count(0, 800, 0, 200, lambda c: c[1] > 200 and c[0] < 100 and c[2] < 100, step=2) > 30


SCREENS = {
    "the title, New game dark": lambda s: near(s.at(10, 10), SKY) and near(s.at(330, 315), UNLIT),
    "the title, New game lit": lambda s: near(s.at(10, 10), SKY) and near(s.at(330, 315), LIT),
    "the players page": lambda s: near(s.at(10, 10), PATTERN) and near(s.at(350, 205), CREAM),
    "the profile page": lambda s: near(s.at(10, 10), PATTERN) and near(s.at(470, 205), FIELD),
    "the caret in the family name": lambda s: SCREENS["the profile page"](s) and caret(s, 1) and not caret(s, 2),
    "the caret in the given name, the console closed":
        lambda s: SCREENS["the profile page"](s) and caret(s, 2) and not caret(s, 1) and not console_open(s),
    "no caret, the console open": lambda s: not any(caret(s, f) for f in (1, 2, 3)) and console_open(s),
}


def wait_for(name, seconds=30, between=None):
    """Takes pictures until the screen shows `name` (running `between` before each one)."""
    deadline = time.monotonic() + seconds
    while True:
        if between:
            between()
        time.sleep(0.3)
        s = Screen()
        if SCREENS[name](s):
            print(f"seen: {name}")
            return s
        if time.monotonic() > deadline or game_process.poll() is not None:
            s.save("failed")
            print(f"not seen: {name} (screen {s.width}x{s.height}; at (10, 10) {s.at(10, 10)}, "
                  f"(330, 315) {s.at(330, 315)}, (350, 205) {s.at(350, 205)}, (470, 205) {s.at(470, 205)}; "
                  f"carets {[caret(s, f) for f in (1, 2, 3)]}; console open {console_open(s)})")
            sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def point(x, y):
    s = Screen()
    return s.root(x, y)


def tap(x, y):
    """Moves the system pointer over the game's point (x, y), then a click: down and up at once;
    then the pointer goes back to its corner, off the points looked at."""
    xdotool("mousemove", *point(x, y))
    time.sleep(0.3)
    xdotool("click", "1")
    time.sleep(0.3)
    park()


def park():
    xdotool("mousemove", *point(799, 599))


env = dict(os.environ)
env.pop("SDL_VIDEODRIVER", None)  # the test run sets the dummy driver; this one wants the window
env["SDL_AUDIODRIVER"] = "dummy"
log = open(os.path.join(work, "game.log"), "wb")
game_process = subprocess.Popen([game], env=env, stdout=log, stderr=subprocess.STDOUT)
try:
    # Escape skips each video; the pointer waits at the bottom-right corner, away from every button
    # and from the points looked at (moved there once the game's window is up: before, the bare
    # display does not take the move).
    def skip():
        park()
        xdotool("key", "Escape")

    wait_for("the title, New game dark", 90, between=skip)
    xdotool("mousemove", *point(*NEW_GAME))
    wait_for("the title, New game lit").save("title")
    xdotool("click", "1")
    wait_for("the players page").save("players")
    tap(*OK)
    wait_for("the profile page")
    tap(*FAMILY_NAME)
    wait_for("the caret in the family name")
    xdotool("key", "Tab")
    wait_for("the caret in the given name, the console closed").save("profile")
    # Outside a field the tab is the console's.
    tap(*EMPTY_SPOT)
    time.sleep(0.5)
    xdotool("key", "Tab")
    wait_for("no caret, the console open").save("console")
finally:
    game_process.terminate()
    try:
        game_process.wait(10)
    except subprocess.TimeoutExpired:
        game_process.kill()
