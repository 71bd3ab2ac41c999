#!/usr/bin/env bash
# Starts the real game in the sample world on a virtual X display, takes a picture of the screen
# after a few seconds and checks that the game's window drew something other than black.
# The title is shown on a desktop larger than the game's screen and with no window manager: the
# window must show the whole frame letterboxed (two corners of it compared with the headless
# screenshot of the same frame), and it must be mapped once only (no window made twice).
set -euo pipefail
game="$1" sampleworld="$2" qvplay="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/preamble.sh"
game_folder "$3"
player_home
# A copy of the world the ctest run wrote once (or a new one outside ctest).
sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
cd "$work/world"

# shown SIZE [title]: the game on a virtual X display of SIZE with no window manager, until its
# window shows (the title: with its lettering); every window mapped on the screen is logged (only
# the game maps windows there).
shown() {
  local name="${2:-screen}" seen=""
  virtual_display "$1"
  xev -root -event substructure >"$work/$name-xev.log" 2>&1 &
  local xev=$!
  sleep 0.2
  # The test run sets the dummy video driver for the headless tests; this one wants the real window.
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
  local pid=$!
  # A few tries: the sanitizer build starts slowly.
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    sleep 1
    python3 -B "$here/xvfb_window.py" "${2:-lit}" "$work" "$name" && seen=1 && break
  done
  kill "$pid" "$xev" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  display_down
  [ -n "$seen" ] || fail "the $name never showed"
}

shown 800x600
# Without its videos (as when each is skipped) the game goes on to the title, here on a desktop of
# another shape and twice the size, with no window manager to make the window full screen.
rm -rf "$work/world/anm"
shown 1600x1280 title
if [ -n "$qvplay" ]; then
  "$qvplay" --data "$work/world" --frames 60 --shot "60:$work/title-headless.png" >/dev/null
  python3 -B "$here/xvfb_window.py" letterbox "$work" "$work/title-headless.png" ||
    fail "the title is not the headless frame letterboxed"
fi
maps="$(grep -c '^MapNotify' "$work/title-xev.log" || true)"
echo "windows mapped: $maps"
[ "$maps" -eq 1 ] || { grep -A1 -E '^(Create|Destroy|Map|Unmap)Notify' "$work/title-xev.log"; exit 1; }
