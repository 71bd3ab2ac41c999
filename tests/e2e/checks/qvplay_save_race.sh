#!/bin/sh
# qvplay_save_race.sh QVPLAY WORLD WORK: two games saving one slot at once. One writes slowly (each
# of its writes held a fifth of a second by strace) while the other saves the slot again and again: the slot is
# always byte for byte one game's whole save, and it loads.
set -eu
qvplay=$1
world=$2
work=$3
slot=$world/Saves/Save0001.sav
mkdir -p "$world/Saves"
# Each game's save as it makes it alone.
"$qvplay" --data "$world" --seed 1 --new-game cc --frames 60 --save "$work/a.sav" 2>/dev/null
"$qvplay" --data "$world" --seed 2 --new-game ccc --frames 60 --save "$work/b.sav" 2>/dev/null
if cmp -s "$work/a.sav" "$work/b.sav"; then
  echo "the two games' saves are the same: nothing to tell apart" >&2
  exit 1
fi
whole() {
  cmp -s "$slot" "$work/a.sav" || cmp -s "$slot" "$work/b.sav" || {
    echo "the slot is neither game's save ($1)" >&2
    exit 1
  }
}
# (The leak checker cannot run under ptrace.)
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -o /dev/null -e trace=write \
  -e inject=write:delay_enter=200000 \
  "$qvplay" --data "$world" --seed 1 --new-game cc --frames 60 --save "$slot" 2>"$work/slow.err" &
slow=$!
rounds=0
while kill -0 "$slow" 2>/dev/null; do
  "$qvplay" --data "$world" --seed 2 --new-game ccc --frames 60 --save "$slot" 2>/dev/null
  rounds=$((rounds + 1))
  whole "after the quick game's save $rounds"
done
wait "$slow" || {
  echo "the slow game failed:" >&2
  cat "$work/slow.err" >&2
  exit 1
}
whole "after both"
"$qvplay" --data "$world" --load "$slot" --frames 2 --trace "$work/load-trace.txt" 2>/dev/null
grep -q "load $slot ok" "$work/load-trace.txt" || {
  echo "the slot does not load" >&2
  exit 1
}
echo "$rounds quick saves during the slow one"
