#!/usr/bin/env python3
"""Drives the real game on a wide X screen (bars left and right of the game's screen) as a person
does, with xdotool: a slot of a new game is loaded from the title, the town view is detached with a
right click, then the system pointer is pushed deep into the right bar and pulled back 20 pixels.

At the edge the cursor must be the scroll arrow and the town must scroll; pulled back, the cursor
must be the centre cross 12 screen pixels off the edge at once and the town must stand still, not
only once the pointer has crossed the whole bar again.

Each screen is told by the colours at named points of the game's 800 x 600 screen, read from a
picture of the whole X screen through the letterbox the game shows its screen in.

Usage: xvfb_edge.py GAME WORK QVPLAY (run inside the X session; the working folder is the world;
QVPLAY writes the slot)."""
import os
import subprocess
import sys
import time

from xvfb_screen import Game, near, xdotool

game_path, work, qvplay = sys.argv[1], sys.argv[2], sys.argv[3]

SKY, UNLIT = (108, 170, 232), (95, 140, 200)
# The load page dims the title's pattern behind its frame.
PATTERN, TITLE_BAR, FACE, BOX = (79, 98, 74), (78, 123, 185), (250, 228, 210), (58, 77, 111)
ROLL_BUTTON, STATUS = (83, 122, 177), (53, 59, 70)
ARROW, OUTLINE = (240, 160, 64), (58, 42, 30)
LOAD, SLOT, YES, MIDDLE = (400, 383), (390, 260), (414, 384), (400, 300)


def arrow_pixels(s):
    # The scroll arrow is drawn 60 pixels left of the cursor: at the edge it fills the last ones.
    return s.count(770, 800, 285, 316, lambda c: near(c, ARROW, 24))


def arrow_at_edge(s):
    return arrow_pixels(s) >= 20


def cross_at(s, x):
    # The centre cross's dark arms: two pixels wide, above and below the cursor's point and left of it.
    dark = lambda c: near(c, OUTLINE, 30)
    return (s.count(x - 3, x + 2, 276, 286, dark) + s.count(x - 3, x + 2, 314, 324, dark) >= 30 and
            s.count(x - 24, x - 14, 298, 303, dark) >= 15)


SCREENS = {
    "the title": lambda s: near(s.at(10, 10), SKY) and near(s.at(330, 315), UNLIT),
    "the load page": lambda s: near(s.at(10, 10), PATTERN) and near(s.at(600, 72), TITLE_BAR) and
    near(s.at(310, 240), FACE),
    "the question whether to load": lambda s: SCREENS["the load page"](s) and near(s.at(400, 350), BOX),
    "the board, the human's turn": lambda s: near(s.at(100, 245), ROLL_BUTTON) and near(s.at(10, 10), STATUS),
    "the town detached": lambda s: not near(s.at(100, 245), ROLL_BUTTON, 30) and cross_at(s, MIDDLE[0]),
    "the scroll arrow at the right edge": arrow_at_edge,
    "the centre cross 12 pixels off the edge": lambda s: cross_at(s, 788) and not arrow_at_edge(s),
}


def describe(s):
    return (f"at (10, 10) {s.at(10, 10)}, (100, 245) {s.at(100, 245)}, (600, 72) {s.at(600, 72)}, "
            f"(400, 350) {s.at(400, 350)}; {arrow_pixels(s)} pixels of the arrow at the edge; "
            f"pointer {pointer()}")


def wait_for(name, seconds=30, between=None):
    return game.wait_for(name, SCREENS[name], seconds, between, describe)


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation"], check=True, capture_output=True, text=True).stdout
    return out.split(" screen")[0]


def tap(x, y, button=1):
    xdotool("mousemove", *game.point(x, y))
    time.sleep(0.3)
    xdotool("click", button)
    time.sleep(0.3)


def town_moves():
    """Whether the town moves between two pictures half a second apart (its middle, away from the
    cursor and the pawns' own motions: most points must change)."""
    points = [(x, y) for x in range(280, 721, 20) for y in range(130, 561, 20)]
    before = game.screen()
    time.sleep(0.5)
    after = game.screen()
    changed = sum(1 for x, y in points if not near(before.at(x, y), after.at(x, y), 8))
    print(f"{changed} of {len(points)} points of the town changed in half a second")
    if changed > len(points) // 3:
        return True
    if changed < len(points) // 20:
        return False
    after.save("failed")
    print("the town neither stands nor scrolls")
    sys.exit(1)


# The slot: one human against one computer, saved at the human's first turn.
os.makedirs("Saves", exist_ok=True)
headless = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
headless.pop("DISPLAY", None)  # headless, it has nothing to do with the X display
subprocess.run([qvplay, "--data", ".", "--new-game", "hc", "--frames", "1100", "--save", "Saves/Save0001.sav"],
               env=headless, check=True, stdout=subprocess.DEVNULL)

game = Game(game_path, work)
try:
    wait_for("the title", 90, between=game.skip_video)
    tap(*LOAD)
    game.park()
    wait_for("the load page")
    tap(*SLOT)
    wait_for("the question whether to load")
    tap(*YES)
    # The new day's scene: Enter shows its whole text, then ends it (on the board it does nothing).
    wait_for("the board, the human's turn", between=lambda: xdotool("key", "Return"))
    tap(*MIDDLE, button=3)
    wait_for("the town detached")

    s = game.screen()
    xdotool("mousemove", s.width - 20, s.root(*MIDDLE)[1])
    wait_for("the scroll arrow at the right edge", 5).save("edge")
    print(f"pushed onto the bar: pointer {pointer()}")
    if not town_moves():
        print("the town does not scroll at the right edge")
        sys.exit(1)

    xdotool("mousemove_relative", "--", -20, 0)
    print(f"pulled back: pointer {pointer()}")
    wait_for("the centre cross 12 pixels off the edge", 1).save("pulled")
    if town_moves():
        print("the town still scrolls, 12 pixels off the edge")
        sys.exit(1)
finally:
    game.stop()
