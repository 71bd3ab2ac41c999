#!/usr/bin/env bash
# The real game's window modes under a virtual X display with a window manager (openbox), as the
# command line and the player choose them. `--window` shows a window for one run: resized to
# 1700 x 1300 in whole steps, each of the screen's pixels is a 2 x 2 block of one colour while
# sharp, not once smooth; the next plain start is full screen again (what the file keeps), with the
# screen letterboxed between black bars, and stays so when another window takes the focus.
# Alt+Enter makes it a window, kept; `--fullscreen` shows full screen for one run, and a change of
# the scaling in that run keeps the window: the next plain start is a window of the kept size.
#   xvfb_window_overrides.sh GAME SAMPLEWORLD WORK
set -euo pipefail
game="$1" sampleworld="$2" work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_window_lib.sh"
window_world "$game" "$sampleworld" "$work"
on_a_display 2400x1400

window_manager
shown() { ! xwininfo -id "$wid" | grep -q 'Map State: IsUnMapped' && ! xprop -id "$wid" _NET_WM_STATE | grep -q HIDDEN; }

# --window at the first start: a window of 800 x 600, though the first start is full screen.
start --window
fullscreen && fail "--window started full screen"
[ "$(size)" = 800x600 ] || fail "the window is $(size), not 800x600"
xdotool windowsize "$wid" 1700 1300 && sleep 2
[ "$(size)" = 1700x1300 ] || fail "the window is $(size), not 1700x1300"
xdotool key F10
settled WholeSteps=1
corner
python3 "$here/xvfb_blocks.py" "$work" sharp $((x + 50)) $((y + 50)) blocks || fail "sharp whole steps blend"
xdotool key F9
settled Scaling=smooth
python3 "$here/xvfb_blocks.py" "$work" smooth $((x + 50)) $((y + 50)) blends || fail "smooth scaling shows blocks"
kept Fullscreen=1 Scaling=smooth WholeSteps=1 WindowWidth=1700 WindowHeight=1300
xdotool key F9 && settled Scaling=sharp && xdotool key F10 && settled WholeSteps=0
close 0
ended || fail "closing the window at the title did not quit"
kept Fullscreen=1 Scaling=sharp WholeSteps=0

# A plain start: full screen, the screen between bars at the sides. Another window takes the focus:
# the game stays on the screen, full screen.
start
fullscreen || fail "the plain start after --window is not full screen"
letterboxed fullscreen 0 0 2400 1400
xlogo -geometry 300x200+50+50 >/dev/null 2>&1 &
other=$!
other_wid=""
for _ in $(seq 20); do
  other_wid="$(xdotool search --sync --onlyvisible --class xlogo 2>/dev/null | head -1)" && [ -n "$other_wid" ] && break
  sleep 0.3
done
[ -n "$other_wid" ] || fail "no other window"
xdotool windowactivate --sync "$other_wid" && sleep 1.5
[ "$(xdotool getactivewindow)" = "$other_wid" ] || fail "the other window did not take the focus"
shown || fail "losing the focus in full screen hid the game"
fullscreen || fail "losing the focus left full screen"
kill "$other" && wait "$other" 2>/dev/null || true
xdotool windowactivate --sync "$wid" && sleep 1
# Alt+Enter: a window, of the kept size, kept.
xdotool key alt+Return && sleep 2
fullscreen && fail "Alt+Enter left the game full screen"
[ "$(size)" = 1700x1300 ] || fail "the window is $(size), not 1700x1300"
close 0
ended || fail "closing the window at the title did not quit"
kept Fullscreen=0 WindowWidth=1700 WindowHeight=1300

# --fullscreen over the kept window; the scaling changed and back (the file written twice).
start --fullscreen
fullscreen || fail "--fullscreen did not start full screen"
xdotool key F9 && settled Scaling=smooth && xdotool key F9 && settled Scaling=sharp
close 0
ended || fail "closing the window at the title did not quit"
kept Fullscreen=0 Scaling=sharp

# A plain start: the kept window again, the screen letterboxed in it.
start
fullscreen && fail "the plain start after --fullscreen is full screen"
[ "$(size)" = 1700x1300 ] || fail "the window came back as $(size), not 1700x1300"
corner
letterboxed window "$x" "$y" 1700 1300
close 0
ended || fail "closing the window at the title did not quit"
echo "xvfb_window_overrides: ok"
