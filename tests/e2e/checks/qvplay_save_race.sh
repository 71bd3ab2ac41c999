#!/bin/sh
# qvplay_save_race.sh QVPLAY WORLD WORK: two games saving one slot at once. The slow game (each of
# its writes held a tenth of a second by strace) is stopped as soon as its save shows in the saves
# folder, so that it is caught in the middle of its save every time; the quick game then saves the
# same slot from start to end, and the slow one goes on. The slot must be byte for byte one game's
# whole save, both games must have been told their save went well, and the slot must load.
set -eu
qvplay=$1
world=$2
work=$3
saves=$world/Saves
slot=$saves/Save0001.sav
mkdir -p "$saves"
# fail: the preamble's (which leaves WORK to the check's script).
. "$(dirname "$0")/preamble.sh"
# (The leak checker cannot run under ptrace.)
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -o /dev/null -e trace=write \
  -e inject=write:delay_enter=100000 "$qvplay" --data "$world" --seed 1 --new-game cc --frames 60 \
  --save "$slot" --trace "$work/slow-trace.txt" 2>"$work/slow.err" &
tracer=$!
# Whatever way the check ends, the slow game is not left stopped.
trap 'kill -CONT $tracer 2>/dev/null || :; wait 2>/dev/null || :' EXIT
# Meanwhile each game's save as it makes it alone, each with a player's folder of its own.
"$qvplay" --data "$world" --save-dir "$work/alone-a" --seed 1 --new-game cc --frames 60 \
  --save "$work/a.sav" 2>"$work/a.err" &
alone_a=$!
"$qvplay" --data "$world" --save-dir "$work/alone-b" --seed 2 --new-game ccc --frames 60 \
  --save "$work/b.sav" 2>"$work/b.err" &
alone_b=$!
# The folder is empty until the slow game's save begins: its first file there (a file of its own,
# or the slot itself) shows the save under way. Stopping strace holds the game at its next call.
until [ -n "$(ls -A "$saves")" ]; do
  kill -0 "$tracer" 2>/dev/null || fail "the slow game ended before its save began: $(cat "$work/slow.err")"
  sleep 0.02
done
kill -STOP "$tracer"
# What the folder held at that moment, to show later that the save was caught under way.
held=$(ls -A "$saves")
[ ! -f "$slot" ] || cp "$slot" "$work/held.sav"
"$qvplay" --data "$world" --seed 2 --new-game ccc --frames 60 --save "$slot" \
  --trace "$work/quick-trace.txt" 2>"$work/quick.err" || fail "the quick game failed: $(cat "$work/quick.err")"
wait "$alone_a" || fail "the first game alone failed: $(cat "$work/a.err")"
wait "$alone_b" || fail "the second game alone failed: $(cat "$work/b.err")"
cmp -s "$work/a.sav" "$work/b.sav" && fail "the two games' saves are the same: nothing to tell apart"
if [ "$held" = Save0001.sav ] && cmp -s "$work/held.sav" "$work/a.sav"; then
  fail "the slow game's save was over before it could be held: nothing was raced"
fi
kill -CONT "$tracer"
slow=0
wait "$tracer" || slow=$?
trap - EXIT

cmp -s "$slot" "$work/a.sav" || cmp -s "$slot" "$work/b.sav" ||
  fail "the slot is neither game's save ($(wc -c <"$slot") bytes; the saves are $(wc -c <"$work/a.sav") and $(wc -c <"$work/b.sav"))"
[ "$slow" -eq 0 ] || fail "the slow game failed ($slow): $(cat "$work/slow.err")"
grep -q "save $slot ok" "$work/slow-trace.txt" || fail "the slow game was not told its save went well"
grep -q "save $slot ok" "$work/quick-trace.txt" || fail "the quick game was not told its save went well"
"$qvplay" --data "$world" --load "$slot" --frames 2 --trace "$work/load-trace.txt" 2>/dev/null
grep -q "load $slot ok" "$work/load-trace.txt" || fail "the slot does not load"
if cmp -s "$slot" "$work/a.sav"; then echo "the slot holds the slow game's save"; else echo "the slot holds the quick game's save"; fi
