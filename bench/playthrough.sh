#!/usr/bin/env bash
# The whole game headless on the sample world, measured through qvplay (a Release build is meant):
#   bench/playthrough.sh BUILD_DIR [RUNS]      the computer-only play-through to the ending
#   bench/playthrough.sh --soak BUILD_DIR [FRAMES] [SEED]
#
# Play-through: RUNS runs (default 5) of `--new-game cccc --until-request 6` at a step of 1/8 s,
# and in the same loop as many frames of the title as a baseline, and the start-up alone (the same
# new game run for two frames). Prints the medians: wall time, frames a second, simulated game
# seconds per wall second, the same for the frames after the start-up (the play-through's wall time
# less the start-up's), the ratio of the play-through's frames a second to the title's, and (with
# perf) the share of the play-through's samples in the path search.
#
# Soak: FRAMES frames (default 100000) of random valid input from the title through a new game
# (the setup of tests/e2e/scripts/human_game.txt, then keys, mouse moves and clicks drawn with
# SEED), with the resident memory sampled every second; prints the exit code, the last frame run
# and the first and last samples.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scripts="$here/../tests/e2e/scripts"
soak=0
if [[ ${1:-} == --soak ]]; then
    soak=1
    shift
fi
build=$(cd "${1:?usage: bench/playthrough.sh [--soak] BUILD_DIR ...}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$build/qv-sampleworld" "$work/world" >/dev/null

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
now() { date +%s.%N; }

if ((soak)); then
    frames=${2:-100000}
    seed=${3:-1}
    # The setup up to its last click, then one random event every few frames: a key pressed and let
    # go, the mouse moved, or a button clicked. Keys are those the game reads (Space, Enter, Escape,
    # the arrows, the keypad's walking keys, 1-4, A, S and D); the system menu's key is left out so
    # that the run is not ended by its quit button.
    {
        grep -v '^#' "$scripts/human_game.txt" | awk '$1 < 200'
        awk -v frames="$frames" -v seed="$seed" 'BEGIN {
            srand(seed)
            split("57 28 1 200 208 203 205 71 73 79 81 2 3 4 5 30 31 32", keys, " ")
            for (f = 400; f < frames - 2; f += 2 + int(rand() * 6)) {
                r = rand()
                if (r < 0.5) {
                    k = keys[1 + int(rand() * 18)]
                    print f " key " k " down"; print f + 1 " key " k " up"
                } else if (r < 0.8) {
                    print f " mouse " int(rand() * 800) " " int(rand() * 600)
                } else {
                    b = rand() < 0.9 ? 0 : 1
                    print f " button " b " down"; print f + 1 " button " b " up"
                }
            }
        }'
    } >"$work/soak.txt"
    "$build/qvplay" --data "$work/world" --seed "$seed" --frames "$frames" --input "$work/soak.txt" \
        --trace "$work/soak-trace.txt" >"$work/soak-out.txt" 2>&1 &
    pid=$!
    samples=()
    sleep 1 # past the start-up
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [[ -n $rss ]] && samples+=("$rss")
        sleep 1
    done
    code=0
    wait "$pid" || code=$?
    last=$(tail -n 1 "$work/soak-trace.txt" | awk '{print $1}')
    echo "soak: exit $code, last frame traced $last of $frames, ${#samples[@]} samples"
    if ((${#samples[@]})); then
        echo "resident memory: first ${samples[0]} kB, last ${samples[-1]} kB"
        echo "resident memory, every sample (kB): ${samples[*]}"
    fi
    echo "states: $(awk '$2 == "state" {printf "%s@%s ", $3, $1}' "$work/soak-trace.txt")"
    exit "$code"
fi

runs=${2:-5}
step=0.125
play=(--data "$work/world" --seed 7 --step "$step" --frames 40000 --new-game cccc --until-request 6
    --input "$scripts/computer_ending.txt" --trace "$work/trace.txt")
: >"$work/play.txt"
: >"$work/title.txt"
: >"$work/start.txt"
for ((i = 0; i < runs; ++i)); do
    t0=$(now)
    "$build/qvplay" "${play[@]}" >/dev/null 2>&1
    t1=$(now)
    frames=$(tail -n 1 "$work/trace.txt" | awk '{print $1}')
    "$build/qvplay" --data "$work/world" --seed 7 --step "$step" --frames "$frames" >/dev/null 2>&1
    t2=$(now)
    "$build/qvplay" --data "$work/world" --seed 7 --step "$step" --frames 2 --new-game cccc >/dev/null 2>&1
    t3=$(now)
    echo "$frames $(echo "$t1 - $t0" | bc -l)" >>"$work/play.txt"
    echo "$frames $(echo "$t2 - $t1" | bc -l)" >>"$work/title.txt"
    # The play-through's frames after its start-up, timed as the difference of the two runs.
    echo "$(echo "$t3 - $t2" | bc -l) $(echo "($t1 - $t0) - ($t3 - $t2)" | bc -l)" >>"$work/start.txt"
done
frames=$(awk '{print $1}' "$work/play.txt" | median)
playWall=$(awk '{print $2}' "$work/play.txt" | median)
titleWall=$(awk '{print $2}' "$work/title.txt" | median)
startWall=$(awk '{print $1}' "$work/start.txt" | median)
afterWall=$(awk '{print $2}' "$work/start.txt" | median)
awk -v f="$frames" -v p="$playWall" -v t="$titleWall" -v s="$step" -v u="$startWall" -v a="$afterWall" 'BEGIN {
    printf "play-through: %d frames (%.0f game seconds), median wall %.2f s\n", f, f * s, p
    printf "  %.0f frames/s, %.0f game seconds per wall second\n", f / p, f * s / p
    printf "start-up (the new game run for 2 frames): median wall %.3f s\n", u
    printf "after the start-up: median wall %.2f s, %.0f game seconds per wall second\n", a, (f - 2) * s / a
    printf "title baseline: %d frames, median wall %.2f s, %.0f frames/s\n", f, t, f / t
    printf "ratio of frames/s, play-through : title = %.3f\n", t / p
}'
if command -v perf >/dev/null && perf record -q -e cpu-clock -o "$work/perf.data" -- \
    "$build/qvplay" "${play[@]}" >/dev/null 2>&1; then
    perf report -i "$work/perf.data" --no-children --sort symbol --stdio 2>/dev/null |
        awk '/^ *[0-9.]+%/ {gsub("%", "", $1); all += $1; if ($0 ~ /PathFinder|Path[A-Z]|Route/) path += $1}
             END {printf "path search: %.2f%% of the play-through'"'"'s samples (self time of its functions)\n", path}'
fi
