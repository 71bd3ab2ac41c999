#!/usr/bin/env bash
# The real game on a Wayland desktop that scales its windows twice (HiDPI), with no GPU: a Wayland
# compositor (weston, its output of 1200 x 900 points drawn into a window of a virtual X display,
# the kiosk shell making the game full screen) at a scale of 2, the player's choice whole-number
# steps. The game must start and draw its screen at the display's real pixels: three times its
# size in the 2400 x 1800 pixels (in points it would fit once only, with bars), each of its pixels a
# 3 x 3 block of the screenshot's colour, not the compositor's blur of a smaller picture. A click
# at a button lands on it: Load opens the load page. PART names which of the two a run checks
# (title or load), each a case of its own so that each stays well inside its time limit.
#   wayland_hidpi.sh GAME SAMPLEWORLD WORK QVPLAY PART
set -euo pipefail
game="$1" sampleworld="$2" work="$3" qvplay="$4" part="$5"
case "$part" in title | load) ;; *) echo "wayland_hidpi: no part $part" >&2 && exit 2 ;; esac
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_window_lib.sh"
window_world "$game" "$sampleworld" "$work"
[ "$part" = load ] && load_page_headless "$qvplay"
printf 'WholeSteps=1\0' >>"$work/world/Tevrin.ini"
on_a_display 2400x1800

export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --width=1200 --height=900 --scale=2 --shell=kiosk-shell.so --no-config \
  --idle-time=0 --socket=qv-wayland >"$work/weston.log" 2>&1 &
compositor=$!
at_exit 'kill "$compositor" 2>/dev/null'
for _ in $(seq 40); do [ -S "$XDG_RUNTIME_DIR/qv-wayland" ] && break; sleep 0.25; done
[ -S "$XDG_RUNTIME_DIR/qv-wayland" ] || { cat "$work/weston.log"; fail "no Wayland compositor"; }
sleep 1

(cd "$work/world" && exec env SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=qv-wayland SDL_AUDIODRIVER=dummy "$game") \
  >>"$work/game.log" 2>&1 &
pid=$!
# A check that fails leaves no game behind.
at_exit 'kill -KILL "$pid" 2>/dev/null'
sleep 6
if ! kill -0 "$pid" 2>/dev/null || grep -q -e 'could not create' -e 'Engine Exception' "$work/game.log"; then
  fail "the game did not start on Wayland: $(tail -n 3 "$work/game.log" | tr '\n' ' ')"
fi
if [ "$part" = title ]; then
  # The pointer away from the buttons; the title at the display's pixels, sharp: 3 x 3 blocks.
  xdotool mousemove 2300 1700 && sleep 1
  shot title
  xwd -root -silent -out "$work/title.xwd"
  python3 "$here/xvfb_scaled.py" "$work" title "$work/title.png" sharp 0 600 ||
    fail "the title is not drawn at the display's pixels"
else
  # Load, at the game's point (400, 383): the X pixel (1201, 1150) of the compositor's output.
  xdotool mousemove 1201 1150 && sleep 0.5 && xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1 && sleep 2
  xdotool mousemove 2101 1501 && sleep 1
  shot load
  python3 "$here/pngcompare.py" "$work/load.png" "$work/load-headless.png" 150 150 650 450 0.9 ||
    fail "the click at Load did not open the load page"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "wayland_hidpi $part: ok"
