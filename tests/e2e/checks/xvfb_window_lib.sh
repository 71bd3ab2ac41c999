# What the checks of the real game's window share (sourced; HERE names this folder), over the
# preamble of every check that starts the game: window_world GAME SAMPLEWORLD WORK makes WORK
# (removed at the end unless KEEP is set), the player's home in it and the world in WORK/world,
# straight to the title; on_a_display SIZE puts the rest of the check on a virtual X display, where
# the game is started and driven with xdotool and wmctrl as a player does.

. "$here/preamble.sh"

window_world() {
  game="$1" sampleworld="$2"
  game_folder "$3"
  player_home
  sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
  # Straight to the title, without the start-up videos.
  rm -rf "$work/world/anm"
  mkdir -p "$work/world/Saves"
}

# load_page_headless QVPLAY: the title's load page as the headless driver shows it, the pointer
# away from the buttons, as WORK/load-headless.png.
load_page_headless() {
  printf '%s\n' "30 mouse 400 383" "31 button 0 down" "32 button 0 up" "34 mouse 700 500" >"$work/load.input"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1" --data "$work/world" --frames 50 \
    --input "$work/load.input" --shot "49:$work/load-headless.png" >/dev/null 2>&1
}

# on_a_display SIZE: the rest of the check on a virtual X display of SIZE (WxH).
on_a_display() { virtual_display "$1"; }

pid="" wid=""
# start [ARGUMENT...]: the game, until its title shows in its window.
start() {
  (cd "$work/world" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game" "$@") >>"$work/game.log" 2>&1 &
  pid=$!
  for _ in $(seq 40); do
    wid="$(xdotool search --name '^Quorvane$' 2>/dev/null | head -1)" && [ -n "$wid" ] && break
    sleep 0.5
  done
  [ -n "$wid" ] || fail "no window"
  sleep 5
}
fullscreen() { xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
size() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
# click X Y [SECONDS]: a click at the window's point (X, Y), then a wait.
click() {
  xdotool mousemove --window "$wid" "$1" "$2" && sleep 0.3 && xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1
  sleep "${3:-1.5}"
}
# shot NAME: the game's own screenshot (F12) as WORK/NAME.png.
shot() {
  rm -rf "$XDG_PICTURES_DIR/Quorvane"
  xdotool key F12
  for _ in $(seq 20); do
    sleep 0.5
    ls "$XDG_PICTURES_DIR"/Quorvane/*.png >/dev/null 2>&1 && break
  done
  ls "$XDG_PICTURES_DIR"/Quorvane/*.png >/dev/null 2>&1 || fail "F12 wrote no screenshot"
  sleep 0.3
  mv "$XDG_PICTURES_DIR"/Quorvane/*.png "$work/$1.png"
}
close() {
  wmctrl -i -c "$wid"
  sleep "${1:-2}"
}
ended() {
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.5; done
  return 1
}
# kept RECORD...: the settings file holds each record.
kept() {
  tr '\0' '\n' <"$work/world/Tevrin.ini" >"$work/ini.txt"
  for record in "$@"; do
    grep -qx "$record" "$work/ini.txt" || fail "no record $record: $(tr '\n' ' ' <"$work/ini.txt")"
  done
}
# The window's top-left corner on the X screen, in x and y.
corner() {
  eval "$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p; s/.*Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p')"
}
# settled RECORD...: waits (10 s at most) until the settings file holds each record, the sign that
# the game took the key that changes it, then for its next frame.
settled() {
  for _ in $(seq 20); do
    tr '\0' '\n' <"$work/world/Tevrin.ini" 2>/dev/null >"$work/ini.txt" || true
    local all=1
    for record in "$@"; do grep -qx "$record" "$work/ini.txt" || all=""; done
    [ -n "$all" ] && { sleep 1; return 0; }
    sleep 0.5
  done
  kept "$@"
}
# letterboxed NAME LEFT TOP WIDTH HEIGHT: with the pointer out of the way, the game's screenshot
# (WORK/NAME.png) shows letterboxed in that area of the X screen, black bars around it.
letterboxed() {
  local name="$1"
  shift
  xdotool mousemove 0 0 && sleep 0.5
  shot "$name"
  python3 "$here/xvfb_letterbox.py" "$work" "$name" "$work/$name.png" "$@" ||
    fail "the $name does not show the title letterboxed"
}
