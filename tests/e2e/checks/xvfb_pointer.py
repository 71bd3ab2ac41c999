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
import sys
import time

from xvfb_screen import Game, near, xdotool

game_path, work = sys.argv[1], sys.argv[2]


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


def describe(s):
    return (f"at (10, 10) {s.at(10, 10)}, (330, 315) {s.at(330, 315)}, (350, 205) {s.at(350, 205)}, "
            f"(470, 205) {s.at(470, 205)}; carets {[caret(s, f) for f in (1, 2, 3)]}; "
            f"console open {console_open(s)}")


def wait_for(name, seconds=30, between=None):
    """Takes pictures until the screen shows `name` (running `between` before each one)."""
    return game.wait_for(name, SCREENS[name], seconds, between, describe)


def point(x, y):
    return game.point(x, y)


def tap(x, y):
    """Moves the system pointer over the game's point (x, y), then a click: down and up at once;
    then the pointer goes back to its corner, off the points looked at."""
    xdotool("mousemove", *point(x, y))
    time.sleep(0.3)
    xdotool("click", "1")
    time.sleep(0.3)
    game.park()


game = Game(game_path, work)
try:
    # Escape skips each video; the pointer waits at the bottom-right corner.
    wait_for("the title, New game dark", 90, between=game.skip_video)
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
    game.stop()
