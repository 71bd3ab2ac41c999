#!/usr/bin/env bash
# The processor share the real window takes while nothing moves: `quorvane` on the sample world under
# a virtual X display of 800 x 600 (Xvfb, no GPU), pinned to one core, at the title and on the board
# of a loaded play-through (a human's turn waiting for the player). The share is the process's user
# and system time over the wall time of each reading, in per cent of one core; each screen is read
# a few times and the median printed.
#   bench/idle_cpu.sh [--game FILE] [--build DIR] [--cpu N] [--seconds S] [--readings N] [--out DIR]
#     --game      the program measured (default: DIR/quorvane); an older build measures "before"
#     --build     the build whose qvplay and qv-sampleworld write the data (default: build/release)
#     --cpu       the core the game runs on (default: the last one)
#     --seconds   the length of one reading (default 5)
#     --readings  readings per screen (default 3)
#     --out       where the world and the log go (default: DIR/idle-cpu)
# Needs Xvfb and xdotool (scripts/setup installs them). A benchmark, not a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release" game="" cpu=$(($(nproc) - 1)) seconds=5 readings=3 out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game="$2" ;;
    --build) build="$2" ;;
    --cpu) cpu="$2" ;;
    --seconds) seconds="$2" ;;
    --readings) readings="$2" ;;
    --out) out="$2" ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
  shift 2
done
game="$(realpath "${game:-$build/quorvane}")"
out="${out:-$build/idle-cpu}"
. "$root/tests/e2e/checks/preamble.sh"
game_folder "$out"
keep_folder
out="$work"
"$build/qv-sampleworld" "$out/world" >/dev/null
rm -rf "$out/world/anm" # straight to the title
# A game of two at the human's first turn, for slot 1.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/qvplay" --data "$out/world" --new-game hc --step 0.05 \
  --frames 380 --save "$out/world/Saves/Save0001.sav" >/dev/null 2>&1

player_home
virtual_display 800x600
pid=""
at_exit 'kill $pid 2>/dev/null'

(cd "$out/world" && exec taskset -c "$cpu" "$game" >"$out/game.log" 2>&1) &
pid=$!
wid=""
for _ in $(seq 100); do
  wid="$(xdotool search --name '^Quorvane$' 2>/dev/null | head -1)" && [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
# share NAME: READINGS readings of SECONDS each; prints the median in per cent of one core.
share() {
  local values=()
  for _ in $(seq "$readings"); do
    local t0 t1 s0 s1
    t0=$(ticks) s0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(ticks) s1=$(date +%s.%N)
    values+=("$(awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" 'BEGIN {print t * 100 / hz / (s1 - s0)}')")
  done
  printf '%s\n' "${values[@]}" | sort -g | awk -v name="$1" '{v[NR] = $1} END {printf "%-6s %5.1f %%  (readings:", name, v[int((NR + 1) / 2)]; for (i = 1; i <= NR; i++) printf " %.1f", v[i]; print ")"}'
}
click() {
  xdotool mousemove --window "$wid" "$1" "$2" && sleep 0.3 && xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1
  sleep "${3:-1}"
}
sleep 4
xdotool mousemove --window "$wid" 700 560
sleep 1
share title
# The title's Load, slot 1, yes: the board, the human's turn waiting.
click 400 383
click 400 263
click 410 385 8
xdotool mousemove --window "$wid" 700 560
sleep 2
share board
