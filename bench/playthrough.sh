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
# Soak: FRAMES frames (default 100000) of random valid input through several play-throughs, with
# the resident memory sampled four times a second. The run is cut into rounds (at most 16000
# frames, at least four rounds), each begun at the title: a new game (the setup of
# tests/e2e/scripts/human_game.txt) or, every second round, a load of slot 1 from the title. Then
# random keys, mouse moves and clicks drawn with SEED, broken every 500 frames by a save to slot 1
# or (every third time) a load of it through the system menu (open boxes and screens closed, key
# F, the tab, the slot, yes); the round ends with tries to return to the title through the system
# menu's adjust page. Random clicks never land on a quit button or on the title's new game. The
# first round is the warm-up. Prints the exit code, the new games and play-throughs started, the
# saves and loads, the resident memory at start, first after the warm-up, last and highest after
# it, and whether it stays within 10 % of the first sample after the warm-up. Under
# AddressSanitizer the quarantine is kept small (ASAN_OPTIONS, unless already set).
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
    export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}
    round=$((frames / 4 < 16000 ? frames / 4 : 16000))
    grep -v '^#' "$scripts/human_game.txt" | awk '$1 < 200' >"$work/setup.txt"
    awk -v frames="$frames" -v seed="$seed" -v round="$round" -v setup="$work/setup.txt" '
        function press(f, k) { print f " key " k " down"; print f + 1 " key " k " up" }
        function click(f, x, y) { print f " mouse " x " " y; print f + 1 " button 0 down"; print f + 2 " button 0 up" }
        # Where random clicks never go: the title'"'"'s quit and the one of the system menu'"'"'s adjust
        # page, which would end the run, and the title'"'"'s new game, whose setup has no way back and
        # a name field that random input cannot fill.
        function barred(x, y) {
            return (x >= 290 && x < 510 && ((y >= 490 && y < 560) || (y >= 280 && y < 350))) ||
                   (x >= 410 && x < 540 && y >= 405 && y < 465)
        }
        # Random input from frame `from` to `to`: keys pressed and let go, the mouse moved, buttons
        # clicked.
        function noise(from, to,    f, r, x, y) {
            for (f = from; f < to - 6; f += 2 + int(rand() * 6)) {
                r = rand()
                if (r < 0.5) {
                    press(f, keys[1 + int(rand() * 18)])
                } else if (r < 0.8) {
                    do { x = int(rand() * 800); y = int(rand() * 600) } while (barred(x, y))
                    print f " mouse " x " " y
                } else if (rand() < 0.9) {
                    print f " button 0 down"; print f + 1 " button 0 up"
                } else {
                    # The right button twice: the board'"'"'s free scrolling on and off again, so that
                    # the main panel is not left hidden.
                    print f " button 1 down"; print f + 1 " button 1 up"
                    print f + 3 " button 1 down"; print f + 4 " button 1 up"
                    f += 3
                }
            }
        }
        # The keys of human_game.txt from frame `from` to `to`, which play the turns on: one Space
        # first (it rolls, stops the egg or confirms a stop), then keypad 3 walks, Enter goes on
        # through the scenes and 1 answers a quiz. A human turn that begins after the Space waits
        # for its roll with the main panel shown.
        function turns(from, to,    f) {
            press(from, 57)
            for (f = from + 10; f + 16 < to; f += 20) { press(f, 81); press(f + 10, 28); press(f + 15, 2) }
        }
        # What may be open closed first, then F: the system menu on its adjust page; gives the
        # frame after. The cancel of a yes/no box (in the item bag that spot is a card, whose use
        # may tell why not in a box), the OK of such a box, the shop'"'"'s close box, the OK again, and
        # the close box that the item bag and the system menu share. No Escape, which would take
        # back a walk that waits to be confirmed.
        function menu(f) {
            click(f, 387, 385); click(f + 4, 487, 385); click(f + 8, 483, 440); click(f + 12, 487, 385)
            click(f + 16, 583, 440); press(f + 22, 33)
            return f + 30
        }
        # The season'"'"'s bonus points, which random clicks seldom get through: the box that tells
        # that points are left closed, every point on the first stat, OK.
        function bonus(f,    i) {
            click(f, 487, 385)
            for (i = 0; i < 12; ++i) click(f + 4 + 4 * i, 651, 142)
            click(f + 52, 670, 510)
        }
        # The save or the load tab, the row of slot 1, yes, the close box. A save over slot 1 asks
        # first; one into an empty slot does not, and the yes then lands on the row of slot 2, which
        # is saved too; a load closes the menu by itself.
        function slot(f, tabY) {
            bonus(f)
            f = menu(f + 60); click(f, 180, tabY); click(f + 8, 391, 259); click(f + 16, 390, 380)
            click(f + 24, 583, 440)
        }
        # The adjust page'"'"'s return to the title, and yes. At the title that yes lands on its Load,
        # whose menu the next close box closes.
        function toTitle(f) { f = menu(f); click(f, 355, 420); click(f + 8, 390, 380) }
        BEGIN {
            srand(seed)
            split("57 28 1 200 208 203 205 71 73 79 81 2 3 4 5 30 31 32", keys, " ")
            n = 0
            while ((getline line < setup) > 0) lines[n++] = line
            for (start = 0; start < frames; start += round) {
                if (start == 0) {
                    for (i = 0; i < n; ++i) print lines[i]
                } else {
                    # What random input left open at the title: a gallery picture, the gallery
                    # (its return button) and the load menu (its close box).
                    click(start, 680, 542); click(start + 5, 680, 542); click(start + 10, 583, 440)
                }
                if (start == 0) {
                } else if (start / round % 2 == 0) {
                    # The setup from the title on (its first 15 frames skip the videos).
                    for (i = 0; i < n; ++i) {
                        f = lines[i] + 0
                        if (f >= 16) print start + f " " substr(lines[i], index(lines[i], " ") + 1)
                    }
                } else {
                    click(start + 16, 400, 385); click(start + 24, 391, 259); click(start + 32, 390, 380)
                }
                end = start + round < frames ? start + round : frames
                play = start + 400
                # The last part of the round tries to return to the title every 240 frames, with the
                # turns played on in between.
                home = 2400
                if (end - play < home + 600) {
                    noise(play, end)
                    continue
                }
                # Every 500 frames a save or a load (save, save, load, ...): random input leaves the
                # game in any screen or in a computer'"'"'s turn, so some of them find no system menu.
                from = play
                k = 0
                for (b = play + 300; b + 130 <= end - home; b += 500) {
                    noise(from, b)
                    slot(b, k++ % 3 == 2 ? 244 : 186)
                    from = b + 130
                }
                noise(from, end - home)
                for (b = end - home; b + 240 <= end - 60; b += 240) {
                    toTitle(b)
                    turns(b + 50, b + 240)
                }
                click(end - 40, 583, 440)
            }
        }' >"$work/soak.txt"
    warm=$((round + 400)) # the first round is over and the second play-through has begun
    "$build/qvplay" --data "$work/world" --seed "$seed" --frames "$frames" --input "$work/soak.txt" \
        --trace "$work/soak-trace.txt" --world "$work/soak-world.txt" >"$work/soak-out.txt" 2>&1 &
    pid=$!
    # Four samples a second: the last frame traced so far (the trace is written line by line) and
    # the resident memory; none once the world summary is written, which the run does at its end,
    # before the teardown releases what the game held.
    : >"$work/samples.txt"
    sleep 1 # past the start-up
    while kill -0 "$pid" 2>/dev/null && [[ ! -e $work/soak-world.txt ]]; do
        rss=$(awk '/^VmRSS/ {r = $2} /^VmHWM/ {h = $2} END {if (r) print r, h}' "/proc/$pid/status" 2>/dev/null || true)
        frame=$(tail -n 1 "$work/soak-trace.txt" 2>/dev/null | awk '{print $1 + 0}')
        [[ -n $rss ]] && echo "${frame:-0} $rss" >>"$work/samples.txt"
        sleep 0.25
    done
    code=0
    wait "$pid" || code=$?
    last=$(tail -n 1 "$work/soak-trace.txt" | awk '{print $1}')
    echo "soak: exit $code, last frame traced $last of $frames, $(wc -l <"$work/samples.txt") samples," \
        "rounds of $round frames, warm-up to frame $warm"
    awk '$2 == "state" && $3 == 4 {g++} $2 == "state" && $3 == 5 {p++} $2 == "save" {s[$NF]++} $2 == "load" {l[$NF]++}
        END {printf "new games %d, play-throughs started %d; saves ok %d, failed %d; loads ok %d, failed %d\n",
             g, p, s["ok"], s["failed"], l["ok"], l["failed"]}' "$work/soak-trace.txt"
    echo "states: $(awk '$2 == "state" {printf "%s@%s ", $3, $1}' "$work/soak-trace.txt")"
    # A sample: the frame, the resident memory and its high-water mark. Memory in a play-through
    # climbs as its screens are opened and falls at the title, where the pictures only the game used
    # go; an allocator that hands freed memory back to the system (AddressSanitizer's) shows this as
    # a swing. So besides the first sample after the warm-up, each round's highest sample is given
    # and the high-water mark: growth over time shows as later rounds above the first one after the
    # warm-up, and as a high-water mark that still rises.
    awk -v warm="$warm" -v round="$round" '
        NR == 1 {start = $2}
        $1 >= warm {
            if (!first) { first = $2; firstHigh = $3 }
            high = $3
            if ($2 > max) max = $2
            if (!min || $2 < min) min = $2
            last = $2
            r = int($1 / round)
            if ($2 > peak[r]) peak[r] = $2
            if (r > rounds) rounds = r
        }
        {all = all " " $2}
        END {
            printf "resident memory (kB): at start %d", start
            if (!first) { print "; no sample after the warm-up"; exit }
            printf ", first after warm-up %d, last %d, highest after warm-up %d (%+.1f %%), lowest %d (%+.1f %%)\n",
                   first, last, max, (max - first) * 100.0 / first, min, (min - first) * 100.0 / first
            printf "within 10 %% of the first sample after warm-up: %s\n",
                   (max <= first * 1.1 && min >= first * 0.9) ? "yes" : "NO"
            printf "high-water mark (kB): at the first sample after warm-up %d, at the last %d (%+.1f %%)\n", firstHigh,
                   high, (high - firstHigh) * 100.0 / firstHigh
            printf "highest sample of each round after the warm-up (kB):"
            later = 0
            for (r = 1; r <= rounds; ++r) {
                printf " %d", peak[r]
                if (r > 1 && peak[r] > later) later = peak[r]
            }
            printf "\nlater rounds within 10 %% of the first round after the warm-up: %s\n",
                   (later <= peak[1] * 1.1) ? "yes" : "NO"
            print "every sample (kB):" all
        }' "$work/samples.txt"
    exit "$code"
fi

runs=${2:-5}
step=0.125
# Enter every three seconds of game time, as the computer ending's check presses it: it closes each
# message and each player's profile of the endings, the one screen that waits for a press.
for ((frame = 24; frame < 40000; frame += 24)); do
    printf '%d key 28 down\n%d key 28 up\n' "$frame" "$((frame + 1))"
done >"$work/presses.txt"
play=(--data "$work/world" --seed 7 --step "$step" --frames 40000 --new-game cccc --until-request 6
    --input "$work/presses.txt" --trace "$work/trace.txt")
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
