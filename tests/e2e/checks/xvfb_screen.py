"""What the real-window checks share: the real game started on the X display, pictures of the
whole X screen read at points of the game's 800 x 600 screen through the letterbox the game shows
its screen in, and xdotool to drive the system pointer and the keys as a person does."""
import os
import struct
import subprocess
import sys
import time
import zlib


def read_xwd(path):
    """A picture of the X screen taken before: its width, height, bytes a line and pixels."""
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    width, height, line = h[4], h[5], h[12]
    pixels = data[h[0] + 12 * h[19]:]
    return width, height, line, pixels


def xwd(path):
    """A picture of the X screen taken now as PATH."""
    subprocess.run(["xwd", "-root", "-silent", "-out", path], check=True)
    return read_xwd(path)


def write_png(path, width, height, line, pixels):
    """A PNG of a picture of the X screen, for a person to look at."""
    rows = []
    for y in range(height):
        row, rgb = pixels[y * line:y * line + width * 4], bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + chunk(b"IEND", b""))


class Screen:
    """One picture of the X screen (WORK/screen.xwd, taken now unless `take` is false), read at
    points of the game's screen."""

    def __init__(self, work, take=True):
        self.work = work
        path = os.path.join(work, "screen.xwd")
        self.width, self.height, self.line, self.pixels = (xwd if take else read_xwd)(path)
        w, h = self.width, self.height
        self.w, self.h = (h * 800 // 600, h) if w * 600 > h * 800 else (w, w * 600 // 800)
        self.left, self.top = (w - self.w) // 2, (h - self.h) // 2

    def root(self, x, y):
        """The X screen's pixel in the middle of the game's pixel (x, y)."""
        return self.left + (2 * x + 1) * self.w // 1600, self.top + (2 * y + 1) * self.h // 1200

    def pixel(self, rx, ry):
        """The X screen's pixel (rx, ry)."""
        i = ry * self.line + rx * 4
        return self.pixels[i + 2], self.pixels[i + 1], self.pixels[i]

    def at(self, x, y):
        return self.pixel(*self.root(x, y))

    def count(self, x0, x1, y0, y1, test, step=1):
        return sum(1 for x in range(x0, x1, step) for y in range(y0, y1, step) if test(self.at(x, y)))

    def save(self, name):
        """A PNG of the whole X screen, for a person to look at."""
        write_png(os.path.join(self.work, name + ".png"), self.width, self.height, self.line, self.pixels)


def near(colour, expected, tolerance=16):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


class Game:
    """The real game in the working folder (the world), its output in WORK/game.log."""

    def __init__(self, game, work):
        self.work = work
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)  # the test run sets the dummy driver; this one wants the window
        env["SDL_AUDIODRIVER"] = "dummy"
        log = open(os.path.join(work, "game.log"), "wb")
        self.process = subprocess.Popen([game], env=env, stdout=log, stderr=subprocess.STDOUT)

    def screen(self):
        return Screen(self.work)

    def point(self, x, y):
        """The X screen's pixel of the game's point (x, y)."""
        return self.screen().root(x, y)

    def park(self):
        """Moves the pointer to the bottom-right corner, away from every button and from the points
        looked at."""
        xdotool("mousemove", *self.point(799, 599))

    def skip_video(self):
        """Escape, which skips a video; the pointer is parked first (again for each video: before
        the game's window is up, the bare display does not take the move)."""
        self.park()
        xdotool("key", "Escape")

    def wait_for(self, name, test, seconds=30, between=None, describe=None):
        """Takes pictures until `test` holds for one (running `between` before each); ends the
        check when the time is up or the game has ended, saying what `describe` makes of the last
        picture."""
        deadline = time.monotonic() + seconds
        while True:
            if between:
                between()
            time.sleep(0.3)
            s = self.screen()
            if test(s):
                print(f"seen: {name}")
                return s
            if time.monotonic() > deadline or self.process.poll() is not None:
                s.save("failed")
                print(f"not seen: {name} (screen {s.width}x{s.height}; {describe(s) if describe else ''})")
                sys.exit(1)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
