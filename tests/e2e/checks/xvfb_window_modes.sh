#!/usr/bin/env bash
# The real game's window under a virtual X display with a window manager (openbox): it starts full
# screen; Alt+Enter makes it a window, whose title still answers a click through the letterbox;
# resized, closed at the title (which quits at once) and started again, it comes back as a window
# of that size. Closing it during a play-through asks first and the game goes on. Whole-number
# steps with sharp scaling show each pixel of the game as a block of one colour; smooth does not.
#   xvfb_window_modes.sh GAME SAMPLEWORLD WORK QVPLAY
set -euo pipefail
game="$1" sampleworld="$2" work="$3" qvplay="$4"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work" && mkdir -p "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state" XDG_PICTURES_DIR="$work/pictures"
mkdir -p "$HOME"
"$sampleworld" "$work/world" >/dev/null
# Straight to the title, without the start-up videos.
rm -rf "$work/world/anm"
# A game of two at its first turn, for slot 1; the load page of the title as the headless driver
# shows it.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$qvplay" --data "$work/world" --new-game hc --step 0.05 \
  --frames 380 --save "$work/board.sav" >/dev/null 2>&1
cat >"$work/load.input" <<'INPUT'
30 mouse 400 383
31 button 0 down
32 button 0 up
34 mouse 700 500
INPUT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$qvplay" --data "$work/world" --frames 50 \
  --input "$work/load.input" --shot "49:$work/load-headless.png" >/dev/null 2>&1
mkdir -p "$work/world/Saves"

cat >"$work/blocks.py" <<'PY'
# Whether the screen's pixels in the window show as 2 x 2 blocks of one colour: the xwd dump, the
# rectangle the 800 x 600 screen is shown in (left top; 1600 x 1200), and "blocks" or "blends".
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
px, bpl, size = data[h[0] + 12 * h[19]:], h[12], h[11] // 8
at = lambda x, y: px[y * bpl + x * size:y * bpl + x * size + 3]
left, top = int(sys.argv[2]), int(sys.argv[3])
blocks = total = 0
for y in range(0, 600, 3):
    for x in range(0, 800, 3):
        X, Y = left + 2 * x, top + 2 * y
        total += 1
        blocks += at(X, Y) == at(X + 1, Y) == at(X, Y + 1) == at(X + 1, Y + 1)
# A sharp picture in whole steps: every block one colour. A smooth one blends across many blocks'
# edges (plain areas stay one colour in both).
print(f"{blocks} of {total} blocks of one colour")
sys.exit(0 if (blocks == total) == (sys.argv[4] == "blocks") else 1)
PY

cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
work="$work" game="$game" here="$here"
INNER
cat >>"$work/inner.sh" <<'INNER'
fail() { echo "xvfb_window_modes: $*" >&2; xwd -root -silent -out "$work/failed.xwd" || true; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
sleep 1
pid="" wid=""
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
# A point of the game's screen, in a window of W x H showing it in whole steps or not.
click() {
  xdotool mousemove --window "$wid" "$1" "$2" && sleep 0.3 && xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1
  sleep "${3:-1.5}"
}
shot() {
  rm -rf "$XDG_PICTURES_DIR/Quorvane"
  xdotool key F12 && sleep 1
  ls "$XDG_PICTURES_DIR"/Quorvane/*.png >/dev/null 2>&1 || fail "F12 wrote no screenshot"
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

# The first start: full screen. Alt+Enter: a window of 800 x 600; resized to 1000 x 600, the screen
# stands between bars 100 pixels wide and the title's Load button still opens the load page.
start
fullscreen || fail "the first start is not full screen"
xdotool key alt+Return && sleep 2
fullscreen && fail "Alt+Enter left the game full screen"
[ "$(size)" = 800x600 ] || fail "the window is $(size), not 800x600"
xdotool windowsize "$wid" 1000 600 && sleep 2
[ "$(size)" = 1000x600 ] || fail "the window is $(size) after the resize"
click $((100 + 400)) 383
xdotool mousemove --window "$wid" $((100 + 700)) 500 && sleep 1
shot load
python3 "$here/pngcompare.py" "$work/load.png" "$work/load-headless.png" 150 150 650 450 0.9 ||
  fail "the click at Load through the letterbox did not open the load page"
# Closed at the title: it quits at once.
close 0
ended || fail "closing the window at the title did not quit"
tr '\0' '\n' <"$work/world/Tevrin.ini" >"$work/ini.txt"
for record in Fullscreen=0 WindowWidth=1000 WindowHeight=600; do
  grep -qx "$record" "$work/ini.txt" || fail "no record $record: $(cat "$work/ini.txt")"
done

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

# A window of 1700 x 1300 in whole steps: the screen twice its size at (50, 50), each of its pixels
# a 2 x 2 block of one colour while sharp (F10 whole steps), not once smooth (F9).
start
xdotool windowsize "$wid" 1700 1300 && sleep 2
[ "$(size)" = 1700x1300 ] || fail "the window is $(size), not 1700x1300"
xdotool key F10 && sleep 1.5
eval "$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p; s/.*Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p')"
xwd -root -silent -out "$work/sharp.xwd"
python3 "$work/blocks.py" "$work/sharp.xwd" $((x + 50)) $((y + 50)) blocks || fail "sharp whole steps blend"
xdotool key F9 && sleep 1.5
xwd -root -silent -out "$work/smooth.xwd"
python3 "$work/blocks.py" "$work/smooth.xwd" $((x + 50)) $((y + 50)) blends || fail "smooth scaling shows blocks"
tr '\0' '\n' <"$work/world/Tevrin.ini" >"$work/ini.txt"
for record in Scaling=smooth WholeSteps=1 WindowWidth=1700 WindowHeight=1300; do
  grep -qx "$record" "$work/ini.txt" || fail "no record $record: $(cat "$work/ini.txt")"
done
close 0
ended || fail "closing the window at the title did not quit"
echo "xvfb_window_modes: ok"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1920x1440x24" "$work/inner.sh" || { tail -n 20 "$work/game.log"; exit 1; }
rm -rf "$work"
