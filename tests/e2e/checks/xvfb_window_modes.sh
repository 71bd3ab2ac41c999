#!/usr/bin/env bash
# The real game's window under a virtual X display with a window manager (openbox): it starts full
# screen; Alt+Enter makes it a window, which shows the screen letterboxed and whose title still
# answers a click through the letterbox; resized, closed at the title (which quits at once) and
# started again, it comes back as a window of that size. Closing it during a play-through asks
# first and the game goes on.
#   xvfb_window_modes.sh GAME SAMPLEWORLD WORK QVPLAY
set -euo pipefail
game="$1" sampleworld="$2" work="$3" qvplay="$4"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_window_lib.sh"
window_world "$game" "$sampleworld" "$work"
# A game of two at its first turn, for slot 1; the load page of the title as the headless driver
# shows it.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$qvplay" --data "$work/world" --new-game hc --step 0.05 \
  --frames 380 --save "$work/board.sav" >/dev/null 2>&1
load_page_headless "$qvplay"
on_a_display 1920x1200

window_manager

# The first start: full screen. Alt+Enter: a window of 800 x 600; resized to 1000 x 600, the screen
# stands between bars 100 pixels wide and the title's Load button still opens the load page.
start
fullscreen || fail "the first start is not full screen"
xdotool key alt+Return && sleep 2
fullscreen && fail "Alt+Enter left the game full screen"
[ "$(size)" = 800x600 ] || fail "the window is $(size), not 800x600"
xdotool windowsize "$wid" 1000 600 && sleep 2
[ "$(size)" = 1000x600 ] || fail "the window is $(size) after the resize"
corner
letterboxed window "$x" "$y" 1000 600
click $((100 + 400)) 383
xdotool mousemove --window "$wid" $((100 + 700)) 500 && sleep 1
shot load
python3 "$here/pngcompare.py" "$work/load.png" "$work/load-headless.png" 150 150 650 450 0.9 ||
  fail "the click at Load through the letterbox did not open the load page"
# Closed at the title: it quits at once.
close 0
ended || fail "closing the window at the title did not quit"
kept Fullscreen=0 WindowWidth=1000 WindowHeight=600

# Started again: a window of 1000 x 600. A play-through (slot 1 loaded): closing the window asks,
# "no" goes on, "yes" quits.
cp "$work/board.sav" "$work/world/Saves/Save0001.sav"
start
fullscreen && fail "the window came back full screen"
[ "$(size)" = 1000x600 ] || fail "the window came back as $(size)"
click $((100 + 400)) 383
click $((100 + 400)) 263
click $((100 + 410)) 385 8
xdotool mousemove --window "$wid" $((100 + 700)) 560 && sleep 1
shot board
close
kill -0 "$pid" 2>/dev/null || fail "closing the window during a play-through quit at once"
shot asked
python3 "$here/pngcompare.py" "$work/board.png" "$work/asked.png" 287 304 522 369 0.5 >/dev/null &&
  fail "no question over the board"
click $((100 + 482)) 385 2
kill -0 "$pid" 2>/dev/null || fail "no: the game did not go on"
shot answered
python3 "$here/pngcompare.py" "$work/board.png" "$work/answered.png" 287 304 522 369 0.5 >/dev/null ||
  fail "the question stayed after no"
close
click $((100 + 410)) 385 0
ended || fail "yes did not quit"
echo "xvfb_window_modes: ok"
