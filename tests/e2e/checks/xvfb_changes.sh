#!/usr/bin/env bash
# The real game full screen on a 1920 x 1080 virtual X display: the window is sent only what
# changed from one frame to the next, and what it shows must still be the whole frame. The pointer
# lights one title button, then another, and comes to rest: the X screen must be the game's own
# screenshot of that frame (F12) scaled, pixel for pixel, with no trace of the button lit before or
# of the pointer where it was; sharp over the whole screen, then smooth (F9) over the buttons' rows.
#   xvfb_changes.sh GAME SAMPLEWORLD WORK
set -euo pipefail
game="$1" sampleworld="$2" work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_window_lib.sh"
window_world "$game" "$sampleworld" "$work"
on_a_display 1920x1080

# point X Y: the pointer at the game's point (X, Y) of its 800 x 600 screen, shown 1440 x 1080 at 240, 0.
point() {
  xdotool mousemove $((240 + (2 * $1 + 1) * 1440 / 1600)) $(((2 * $2 + 1) * 1080 / 1200)) && sleep 0.7
}
# The title's buttons, lit under the pointer one after the other; the pointer then stops between them.
walk() {
  point 400 315
  point 400 383
  point 405 440
  point 300 350
}
start
walk
shot sharp
xwd -root -silent -out "$work/sharp.xwd"
python3 "$here/xvfb_scaled.py" "$work" sharp "$work/sharp.png" sharp 0 600 || fail "the sharp screen is not the frame"
xdotool key F9
settled Scaling=smooth
walk
shot smooth
xwd -root -silent -out "$work/smooth.xwd"
python3 "$here/xvfb_scaled.py" "$work" smooth "$work/smooth.png" smooth 290 460 || fail "the smooth screen is not the frame"
echo "xvfb_changes: ok"
