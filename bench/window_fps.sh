#!/usr/bin/env bash
# The real window's frame rate on one processor core: `quorvane` on the sample world under a virtual
# X display (Xvfb, no GPU: what a virtual machine or a remote desktop gives), pinned with taskset,
# driven with xdotool to each screen, where the console's frame-rate figure ("fps") is read a few
# times off the game's own screenshots (F12). Every screen is measured three times in one run: on an 800 x 600 desktop, and
# full screen on a 1920 x 1080 one, scaled sharp and smooth (the settings file's "Scaling"); the
# frames are not paced to the display (SDL_RENDER_VSYNC=0). Prints a table: screen, the median
# figure of each, and each 1920 x 1080 figure as a share of the 800 x 600 one.
#   bench/window_fps.sh [--game FILE] [--build DIR] [--cpu N] [--screen WxH] [--scaling LIST] [--readings N] [--out DIR]
#     --game      the program measured (default: DIR/quorvane); an older build measures "before"
#     --build     the build whose qvplay and qv-sampleworld write the data (default: build/release)
#     --cpu       the core the game runs on (default: the last one)
#     --screen    the large virtual desktop (default 1920x1080; the screen is shown letterboxed)
#     --scaling   the scalings measured on it (default "sharp smooth"; a build without smooth: sharp)
#     --readings  readings per screen, one a second (default 5)
#     --out       where the screenshots, the log and the table go (default: DIR/window-fps)
# Needs Xvfb, xdotool, xwd and python3 (scripts/setup installs them). A benchmark, not a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release" game="" cpu=$(($(nproc) - 1)) screen=1920x1080 scalings="sharp smooth" readings=5 out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game="$2" ;;
    --build) build="$2" ;;
    --cpu) cpu="$2" ;;
    --screen) screen="$2" ;;
    --scaling) scalings="$2" ;;
    --readings) readings="$2" ;;
    --out) out="$2" ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
  esac
  shift 2
done
game="$(realpath "${game:-$build/quorvane}")"
out="${out:-$build/window-fps}"
reader="$root/bench/support/fps_reader.py"
. "$root/tests/e2e/checks/preamble.sh"
game_folder "$out"
keep_folder
out="$work"
# The player's files and the screenshots stay in OUT.
player_home
"$build/qv-sampleworld" "$out/world" >/dev/null
# Straight to the title: the start-up videos would take the keys sent before they end.
rm -rf "$out/world/anm"

# Glyphs of the figure, from headless frames whose figure is known: with a virtual clock of exact
# binary steps, 1/64 s a frame shows "FPS 64.000000", 7/64 s "FPS 9.142858", and so on.
cat >"$out/fps.input" <<'EOF'
3 key 1 down
4 key 1 up
6 key 1 down
7 key 1 up
9 key 1 down
10 key 1 up
12 key 1 down
13 key 1 up
20 key 15 down
21 key 15 up
23 text fps
25 key 28 down
26 key 28 up
28 key 15 down
29 key 15 up
EOF
learn=()
for known in "0.015625 64.000000" "0.109375 9.142858" "0.140625 7.111111" "0.078125 12.800000" "0.046875 21.333334"; do
  set -- $known
  frames=$(python3 -c "import math; print(50 + math.ceil(2.5 / $1))")
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/qvplay" --data "$out/world" --step "$1" --frames "$frames" \
    --input "$out/fps.input" --shot "$frames:$out/known-$2.png" >/dev/null 2>&1
  learn+=("$out/known-$2.png" "FPS $2")
done
python3 -B "$reader" learn "$out/glyphs.json" "${learn[@]}" >/dev/null

# A four-player game at its first turn (the human's), loaded from the title's load page.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/qvplay" --data "$out/world" --new-game hccc --step 0.05 \
  --frames 380 --save "$out/board.sav" >/dev/null 2>&1
mkdir -p "$out/world/Saves"

# The sample world's own settings, full screen, in the scaling measured.
base_settings="$(tr '\0' '\n' <"$out/world/Tevrin.ini")"
results=()
# Every screen measured on a desktop of SCREEN with the scaling SCALING (sharp or smooth).
configuration() {
config="$1" screen="$2"
# Kept a record a line: a shell variable cannot hold the file's NUL separators.
settings="$(printf '%s\nFullscreen=1\nScaling=%s' "$base_settings" "$3")"
virtual_display "$screen"
gamepid=""
# The screen is shown letterboxed, scaled by num / den: the pointer's motion is scaled alike.
sw=${screen%x*} sh=${screen#*x}
if [ $((sw * 600)) -gt $((sh * 800)) ]; then num=$sh den=600; else num=$sw den=800; fi

# The game's pointer moves by relative motion, from the screen's centre at start.
mx=400 my=300
move() {
  xdotool mousemove_relative -- $((($1 - mx) * num / den)) $((($2 - my) * num / den))
  mx=$1 my=$2
  sleep 0.3
}
click() {
  move "$1" "$2"
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep "${3:-1.5}"
}
key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep "${2:-1}"
}
console() {
  key Tab 0.3
  xdotool type --delay 60 "$1"
  key Return 0.3
}

# Starts the game in the sample world (optionally with a save in slot 1) and, once its window is
# up and the title shown, switches the frame-rate figure on.
start() {
  rm -f "$out/world/Saves/"*
  printf '%s\n' "$settings" | tr '\n' '\0' >"$out/world/Tevrin.ini"
  [ -n "${1:-}" ] && cp "$1" "$out/world/Saves/Save0001.sav"
  (cd "$out/world" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0 taskset -c "$cpu" "$game") \
    >>"$out/game.log" 2>&1 &
  gamepid=$!
  mx=400 my=300
  for _ in $(seq 60); do
    xdotool search --name '^Quorvane$' >/dev/null 2>&1 && break
    sleep 0.5
  done
  sleep 4
  console fps
  key Tab 1
}
stop() {
  kill "$gamepid" 2>/dev/null || true
  wait "$gamepid" 2>/dev/null || true
  gamepid=""
}

# Reads the figure on the screen now: `readings` readings a second apart, after it has settled. Each
# is the game's own screenshot (F12) of the frame on the screen: the figure drawn as the game draws
# it, whatever the scaling blends on the X screen. Writing it costs every configuration the same
# time, so the shares between them stand; one picture of the X screen is kept for a person to see.
measure() {
  local name="$1" file shots=() shot
  file="$(echo "$name" | tr -c 'A-Za-z0-9\n' '-')"
  sleep 2.5
  xwd -root -silent -out "$out/screen.xwd"
  for ((i = 0; i < readings; i++)); do
    rm -rf "$XDG_PICTURES_DIR/Quorvane"
    xdotool key F12
    for _ in $(seq 20); do
      shot="$(ls "$XDG_PICTURES_DIR"/Quorvane/*.png 2>/dev/null | head -1)" && [ -n "$shot" ] && break
      sleep 0.1
    done
    if [ -n "$shot" ]; then
      sleep 0.2
      mv "$shot" "$out/shot-$i.png"
      shots+=("$out/shot-$i.png")
    fi
    sleep 1
  done
  results+=("$config|$name|$(python3 -B "$reader" read "$out/glyphs.json" "$out/$config-$file.png" "$out/screen.xwd" "${shots[@]}")")
  echo "${results[-1]}" >&2
}

# The title and the new-game setup, one human against the computer, to the opening scene.
start
measure "title"
click 400 315
measure "setup: players and year"
click 670 510
measure "setup: profile"
click 670 510
measure "setup: face"
click 318 475
measure "setup: bonus points"
# every point given (on the first stat), then OK
move 651 142
for _ in 1 2 3 4 5 6 7 8 9; do xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep 0.12; done
click 670 510
measure "setup: opponents"
click 127 270 0.5
click 670 510
measure "setup: turn order"
stop

# The title's load page, its yes/no box, the board with four pawns, the item bag, the system menu.
start "$out/board.sav"
click 400 383
measure "system menu: load page"
click 400 263
measure "system menu: yes/no box"
click 410 385 6
measure "board, four pawns"
click 107 307
measure "item bag"
key Escape 1.5
click 107 493
measure "system menu: adjust page"
click 180 185
measure "system menu: save page"
key Escape 1.5
console "run 0"
sleep 2
measure "stage scene"
stop

# Each mini-game, started from the board by the script of its board event, in play past its
# instructions.
for mini in "1 603" "2 604" "3 602" "4 600" "5 601" "6 605"; do
  set -- $mini
  start "$out/board.sav"
  click 400 383
  click 400 263
  click 410 385 6
  console "run $2"
  sleep 3
  key Return 2
  measure "mini-game $1"
  stop
done


stop
display_down
}
gamepid=""
at_exit '[ -z "$gamepid" ] || kill "$gamepid" 2>/dev/null'
large="$screen"
configuration 800x600 800x600 sharp
for scaling in $scalings; do configuration "$large-$scaling" "$large" "$scaling"; done

python3 - "$large" "${results[@]}" <<'PY' | tee "$out/table.md"
import sys
large, rows = sys.argv[1], [r.split("|") for r in sys.argv[2:]]
configs = ["800x600", large + "-sharp", large + "-smooth"]
names = list(dict.fromkeys(r[1] for r in rows))
fig = {(r[0], r[1]): r[2] for r in rows}
print("| screen | 800x600 | " + large + " sharp | " + large + " smooth | sharp / 800x600 | smooth / 800x600 |")
print("|---|---|---|---|---|---|")
def share(a, b):
    try:
        return f"{float(a) / float(b):.2f}"
    except (ValueError, ZeroDivisionError):
        return "?"
for n in names:
    f = [fig.get((c, n), "?") for c in configs]
    print(f"| {n} | {f[0]} | {f[1]} | {f[2]} | {share(f[1], f[0])} | {share(f[2], f[0])} |")
PY
