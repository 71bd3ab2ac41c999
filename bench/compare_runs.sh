#!/usr/bin/env bash
# Plays the end-to-end runs with two builds on one sample world and compares what they leave: the
# trace and the --world summary of each run must be byte for byte the same. For changes that must
# not change the game's behaviour (speed work):
#   bench/compare_runs.sh BASE_BUILD_DIR NEW_BUILD_DIR
# The runs: the computer-only play-through to the ending with seeds 4 and 7, and the human game as
# its check plays it (the first run saved to a slot, the slot loaded and left, then played on). The
# sample world is written once, by the new build's writer; each build plays in a copy of its own.
# A few screenshots of each run are compared as well.
# Exits 0 when every output is the same, 1 otherwise.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scripts="$here/../tests/e2e/scripts"
base=$(cd "${1:?usage: bench/compare_runs.sh BASE_BUILD_DIR NEW_BUILD_DIR}" && pwd)
new=$(cd "${2:?usage: bench/compare_runs.sh BASE_BUILD_DIR NEW_BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$new/qv-sampleworld" "$work/world" >/dev/null

# play BUILD SIDE RUN WORLD "FRAME..." ARGS...: one run, its trace, summary and the screenshots of the
# frames listed kept as SIDE/RUN.*
play() {
    local build=$1 side=$2 run=$3 world=$4 frame shots=()
    for frame in $5; do shots+=(--shot "$frame:$work/$side/$run.$frame.png"); done
    shift 5
    mkdir -p "$work/$side"
    local code=0
    "$build/qvplay" --data "$world" --trace "$work/$side/$run.trace" --world "$work/$side/$run.world" \
        "${shots[@]}" "$@" >"$work/$side/$run.out" 2>&1 || code=$?
    echo "exit $code" >>"$work/$side/$run.world"
}

# Enter every three seconds of game time, as the computer ending's check presses it.
for ((frame = 24; frame < 40000; frame += 24)); do
    printf '%d key 28 down\n%d key 28 up\n' "$frame" "$((frame + 1))"
done >"$work/presses.txt"

for side in base new; do
    build=$base
    [[ $side == new ]] && build=$new
    for seed in 4 7; do
        rm -rf "$work/play"
        cp -r "$work/world" "$work/play"
        play "$build" "$side" "computer-$seed" "$work/play" "0 400 1500 3000" --seed "$seed" --step 0.125 --frames 40000 \
            --new-game cccc --until-request 6 --input "$work/presses.txt"
    done
    rm -rf "$work/play"
    cp -r "$work/world" "$work/play"
    mkdir -p "$work/play/Saves"
    slot="$work/play/Saves/Save0001.sav"
    play "$build" "$side" human-first "$work/play" "0 100 300 2000 6000 9500" --seed 3 --input "$scripts/human_game.txt" --frames 9500 \
        --save "$slot"
    play "$build" "$side" human-loaded "$work/play" "5" --seed 4 --load "$slot" --frames 5
    play "$build" "$side" human-on "$work/play" "200 1000" --seed 4 --load "$slot" --input "$scripts/human_load.txt" \
        --frames 1000
done

status=0
for file in "$work"/base/*.trace "$work"/base/*.world "$work"/base/*.png; do
    name=$(basename "$file")
    # The save's path is the same for both sides, so traces compare as they are.
    if cmp -s "$file" "$work/new/$name"; then
        [[ $name == *.png ]] || printf 'same       %-22s %6d lines\n' "$name" "$(wc -l <"$file")"
    else
        printf 'DIFFERENT  %s\n' "$name"
        [[ $name == *.png ]] || diff "$file" "$work/new/$name" | head -n 10 || true
        status=1
    fi
done
echo "screenshots: $(find "$work/base" -name '*.png' | wc -l) compared"
exit "$status"
