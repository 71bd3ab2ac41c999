#!/usr/bin/env python3
"""The installed game, started on an X display in a folder holding no data: it must reach the title
(its sky and its New game button), drawn from the sample world it finds beside itself.

Usage: installed_title.py GAME WORK (run inside the X session, in the empty folder)."""
import sys

sys.path.insert(0, sys.argv[3])
from xvfb_screen import Game, near  # noqa: E402

SKY, UNLIT = (108, 170, 232), (95, 140, 200)

game = Game(sys.argv[1], sys.argv[2])
try:
    game.wait_for("the title", lambda s: near(s.at(10, 10), SKY) and near(s.at(330, 315), UNLIT), 90,
                  between=game.skip_video,
                  describe=lambda s: f"at (10, 10) {s.at(10, 10)}, (330, 315) {s.at(330, 315)}").save("title")
finally:
    game.stop()
