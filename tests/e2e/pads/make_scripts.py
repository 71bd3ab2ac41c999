#!/usr/bin/env python3
"""Writes the controller scripts of tests/e2e/pads from the keyboard-and-mouse scripts beside them.

A key or button line becomes the controller button that holds it; a mouse line becomes pushes of
the left stick that bring the pointer there, worked out with the pointer's own speed (the
engine's C_Gamepads: 900 px/s all the way over, a third of that from rest, full in 0.35 s, a dead
zone of 0.2, the speed squared beyond it). Run it again after a change of those figures:
    tests/e2e/pads/make_scripts.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
E2E = os.path.dirname(HERE)

FULL, START, RAMP, DEAD = 900.0, 1.0 / 3.0, 0.35, 0.2
# A push that moves the pointer by two pixels a frame at most, for the last part of a move.
SLOW = {0.05: 12000, 1.0 / 60: 16000}


def speed(deflection, held):
    if not deflection > DEAD:
        return 0.0
    d = min(1.0, (deflection - DEAD) / (1.0 - DEAD))
    ramp = min(1.0, START + (1.0 - START) * max(0.0, held) / RAMP)
    return FULL * d * d * ramp


class Pointer:
    """The pointer as the game moves it, one frame of `step` seconds at a time."""

    def __init__(self, step, x=400, y=300):
        self.step, self.x, self.y = step, x, y
        self.held = 0.0
        self.rest = [0.0, 0.0]

    def frame(self, ax, ay):
        ux, uy = max(-1.0, ax / 32767.0), max(-1.0, ay / 32767.0)
        d = math.hypot(ux, uy)
        s = speed(d, self.held)
        if s <= 0:
            self.held, self.rest = 0.0, [0.0, 0.0]
            return
        self.rest[0] += s * self.step * ux / d
        self.rest[1] += s * self.step * uy / d
        self.held += self.step
        dx, dy = math.trunc(self.rest[0]), math.trunc(self.rest[1])
        self.rest[0] -= dx
        self.rest[1] -= dy
        self.x = min(800, max(0, self.x + dx))
        self.y = min(600, max(0, self.y + dy))


def move(pointer, frame, tx, ty, out):
    """Axis events from `frame` on that bring the pointer to (tx, ty); the frame after the move."""
    for axis, index, target in (("leftx", 0, tx), ("lefty", 1, ty)):
        pos = lambda: pointer.x if index == 0 else pointer.y
        if pos() == target:
            continue
        sign = 1 if target > pos() else -1
        value = None
        while pos() != target and (target - pos()) * sign > 0:
            left = abs(target - pos())
            want = 32767 if left > FULL * pointer.step else SLOW[pointer.step]
            if want != value:
                value = want
                out.append(f"{frame} pad 0 axis {axis} {sign * value}")
            pointer.frame(sign * value if index == 0 else 0, sign * value if index == 1 else 0)
            frame += 1
        out.append(f"{frame} pad 0 axis {axis} 0")
        pointer.frame(0, 0)
        frame += 1
    return frame


# Keys and mouse buttons as the controller holds them (the standard layout; the duel's and the
# answering games' own).
KEYS = {1: "b", 57: "x", 33: "start", 31: "back", 200: "dpup", 208: "dpdown", 203: "dpleft", 205: "dpright",
        28: "a"}
BUTTONS = {0: "a", 1: "b"}
DUEL = {44: "dpleft", 45: "dpup", 46: "dpright", 17: "a", 16: "b"}


def events(source, out):
    """The event lines of `source`, split into words; its comments and blank lines go to `out`."""
    for line in open(source, encoding="utf-8"):
        line = line.rstrip("\n")
        words = line.split()
        if not words or words[0].startswith("#"):
            out.append(line)
            continue
        yield words


def convert(source, step, keys=KEYS, plug=1):
    """The script `source` for a controller: plugged in at frame `plug`, its events after it."""
    out = [f"{plug} pad 0 plug"]
    pointer = Pointer(step)
    busy_until = 0  # the first frame free after a stick move
    shift = 0  # how much later than in the source the events come: the moves take time
    for words in events(source, out):
        frame, kind = int(words[0]) + shift, words[1]
        if frame < busy_until:
            shift += busy_until - frame
            frame = busy_until
        if kind == "mouse":
            busy_until = move(pointer, frame, int(words[2]), int(words[3]), out)
        elif kind == "key":
            out.append(f"{frame} pad 0 {keys[int(words[2])]} {words[3]}")
            busy_until = frame + 1
        elif kind == "button":
            out.append(f"{frame} pad 0 {BUTTONS[int(words[2])]} {words[3]}")
            busy_until = frame + 1
        else:
            sys.exit(f"{source}: no controller event for '{' '.join(words)}'")
    return out


# The answering games: a digit key answers at once; the controller moves the highlight there from
# none (where every answer leaves it) with the d-pad, and takes it with A (Enter).
QUIZ = {2: ["dpup"], 3: ["dpup", "dpright"], 4: ["dpup", "dpdown"], 5: ["dpup", "dpright", "dpdown"]}
COMPARE = {2: ["dpright"], 3: ["dpright"] * 2, 4: ["dpright"] * 3}


def answering(source, moves):
    # The pointer pushed up, off the answers: over one, the mouse's choice goes before the keys'.
    out = ["1 pad 0 plug"]
    away = ["6 pad 0 axis lefty -32767", "40 pad 0 axis lefty 0"]
    for words in events(source, out):
        while away and int(away[0].split()[0]) <= int(words[0]):
            out.append(away.pop(0))
        frame, code, state = int(words[0]), int(words[2]), words[3]
        if code not in moves:
            out.append(f"{frame} pad 0 {KEYS[code]} {state}")
        elif state == "down":
            for button in moves[code]:
                out += [f"{frame} pad 0 {button} down", f"{frame + 1} pad 0 {button} up"]
                frame += 2
            out += [f"{frame} pad 0 a down", f"{frame + 2} pad 0 a up"]
    return out


def write(name, lines, header):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write("# Written by make_scripts.py: " + header + "\n")
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    mg = os.path.join(E2E, "minigames")
    for game, keys in ((1, KEYS), (2, KEYS), (3, KEYS), (6, {**KEYS, **DUEL})):
        write(f"game{game}.txt", convert(os.path.join(mg, f"game{game}.txt"), 0.05, keys),
              f"minigames/game{game}.txt played with a controller.")
    for game, moves in ((4, QUIZ), (5, COMPARE)):
        write(f"game{game}.txt", answering(os.path.join(mg, f"game{game}.txt"), moves),
              f"minigames/game{game}.txt answered with the d-pad and A.")
    write("title.txt", convert(os.path.join(HERE, "title.source"), 1.0 / 60),
          "title.source played with a controller.")
