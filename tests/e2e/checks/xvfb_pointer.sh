#!/usr/bin/env bash
# The real game on a virtual X display of another size than its screen, driven with xdotool as a
# person drives it. SIZE is the X screen's size; DRIVER the check run in the X session with the game
# and the work folder, then ARGs (xvfb_pointer.py, which moves the pointer over buttons and taps,
# by default); XVFB_WM, when set, a window manager started first.
set -euo pipefail
game="$1" sampleworld="$2" size="${4:-1280x1024}" driver="${5:-xvfb_pointer.py}"
wm="${XVFB_WM:-}"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/preamble.sh"
game_folder "$3"
shift $(($# < 5 ? $# : 5))
player_home
# A copy of the world the ctest run wrote once (or a new one outside ctest).
sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
cd "$work/world"
virtual_display "$size"
if [ -n "$wm" ]; then window_manager "$wm"; fi
# python3 -B: the drivers import xvfb_screen.py from the checkout, which must not gain its byte code.
python3 -B "$here/$driver" "$game" "$work" "$@" || fail "$driver failed"
