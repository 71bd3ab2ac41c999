#!/usr/bin/env bash
# players_folder.sh PART QVPLAY SAMPLEWORLD WORK INPUTS: the player's folder below XDG_DATA_HOME as
# a player meets it, the runs going through setpriv to the user nobody where another user is needed
# (CI runs as root; without root those parts say so and are skipped).
#   copy:       a read-only data folder whose player's files are named in capitals, with a save
#               nobody may read, a link, one over the loader's cap and a stray file: the new player's
#               folder holds the rest in the game's own spelling, one settings file, slot 3 loads,
#               and each file left out is noted once.
#   failed:     starts that fail (no data; a damaged archive) leave no player's folder, with or
#               without --save-dir.
#   unwritable: a home the player may not write (and one on a read-only mount): the game plays,
#               one box and one console line name the folder and the reason, the save is told as
#               failed, and nothing is written anywhere.
#   kills:      SIGKILL at random points of a big once-only copy; the next start removes what the
#               copies cut short left, makes the folder whole, and every slot loads.
# WORK is removed at the end, whatever the outcome.
set -euo pipefail
part="$1" qvplay="$2" sampleworld="$3" inputs="$5"
. "$(dirname "$0")/preamble.sh"
game_folder "$4"
chmod 755 "$work"
root=0
[ "$(id -u)" = 0 ] && root=1
as=()
[ "$root" = 1 ] && as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)

data="$work/data"
sh "$(dirname "$0")/sampleworld_once.sh" "$sampleworld" "$data" >/dev/null
rm -f "$data/sampleworld.stamp" # a player's copy has none

# qvplay as the player (AS) with HOME and the XDG folders in HOME: NAME-trace.txt, NAME-out.txt
# and NAME-code in WORK/out.
play() {
  local name="$1" home="$2"
  shift 2
  mkdir -p "$work/out"
  chmod 777 "$work/out"
  local code=0
  env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_PICTURES_DIR="$home/Pictures" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "${as[@]}" "$qvplay" --seed 1 --trace "$work/out/$name-trace.txt" "$@" \
    >"$work/out/$name-out.txt" 2>&1 || code=$?
  echo "$code" >"$work/out/$name-code"
}
code() { cat "$work/out/$1-code"; }
expect() {
  local name="$1" line="$2"
  grep -qxF -- "$line" "$work/out/$name-trace.txt" || {
    cat "$work/out/$name-out.txt" >&2
    fail "$name: no trace line '$line'"
  }
}
digest() {
  (cd "$1" && find . -printf '%p %y %m %U\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
# A save of the sample world: a new game of one human and one computer, saved as it starts.
make_save() {
  local home="$work/home-maker" saved=()
  saved=("${as[@]}")
  as=()
  play maker "$home" --data "$data" --new-game hc --frames 5 --save "$1"
  as=("${saved[@]}")
  [ -s "$1" ] || { cat "$work/out/maker-out.txt" >&2; fail "no save was made"; }
  rm -rf "$home"
}

case "$part" in
copy)
  [ "$root" = 1 ] || { echo "players_folder copy: not root, so no other user to run as: skipped"; exit 0; }
  make_save "$work/made.sav"
  mkdir -p "$data/SAVES"
  cp "$work/made.sav" "$data/SAVES/SAVE0003.SAV"
  cp "$work/made.sav" "$data/SAVES/SAVE0004.SAV"
  chmod 600 "$data/SAVES/SAVE0004.SAV" # root's own: nobody may read it
  ln -s ../item.dat "$data/SAVES/Save0005.sav"
  truncate -s 17M "$data/SAVES/Save0006.sav" # over the loader's cap, sparse
  echo "a note of the player's" >"$data/SAVES/readme.txt"
  settings="$(find "$data" -maxdepth 1 -iname tevrin.ini)"
  [ -n "$settings" ] || fail "the sample world has no settings file"
  mv "$settings" "$data/TEVRIN.INI"
  album="$(find "$data" -maxdepth 1 -iname photo.dat)"
  [ -n "$album" ] || fail "the sample world has no album"
  mv "$album" "$data/PHOTO.DAT"
  chmod -R a+rX,go-w "$data"
  chmod 600 "$data/SAVES/SAVE0004.SAV"
  before="$(digest "$data")"
  home="$work/home"
  mkdir -p "$home" && chown 65534:65534 "$home"
  play copy "$home" --data "$data" --frames 70 --input "$inputs/load.input"
  [ "$(code copy)" = 0 ] || { cat "$work/out/copy-out.txt" >&2; fail "the start did not play"; }
  player="$(find "$home/.local/share/quorvane" -mindepth 1 -maxdepth 1 -type d -name 'data-*')"
  [ -n "$player" ] || fail "no player's folder"
  expect copy "41 load $player/Saves/Save0003.sav ok"
  expect copy "41 state 5"
  listing="$(cd "$player" && find . -mindepth 1 | sort | tr '\n' ' ')"
  # (read-lines.dat is the game's own, written as it plays.)
  listing="${listing/.\/read-lines.dat /}"
  wanted="./Saves ./Saves/Save0003.sav ./Tevrin.ini ./data-folder ./photo.dat "
  [ "$listing" = "$wanted" ] || fail "the player's folder holds '$listing', not '$wanted'"
  cmp -s "$player/Saves/Save0003.sav" "$work/made.sav" || fail "slot 3 is not the data folder's"
  cmp -s "$player/photo.dat" "$data/PHOTO.DAT" || fail "the album is not the data folder's"
  # One settings file (the game has written its own records into it since).
  [ "$(find "$player" -maxdepth 1 -iname tevrin.ini | wc -l)" = 1 ] || fail "not one settings file"
  [ "$(cat "$player/data-folder")" = "$data" ] || fail "the record names '$(cat "$player/data-folder")'"
  for note in "$data/SAVES/SAVE0004.SAV: not taken into the player's folder: cannot be read: Permission denied" \
    "$data/SAVES/Save0005.sav: not taken into the player's folder: a symbolic link, not followed" \
    "$data/SAVES/Save0006.sav: not taken into the player's folder: larger than 16777216 bytes"; do
    [ "$(grep -cF -- " console $note" "$work/out/copy-trace.txt")" = 1 ] || {
      grep " console " "$work/out/copy-trace.txt" >&2 || true
      fail "not noted once on the console: $note"
    }
    grep -qF -- "$note" "$work/out/copy-out.txt" || fail "not noted on stderr: $note"
  done
  [ "$(digest "$data")" = "$before" ] || fail "the data folder changed"
  # The next start keeps the folder as the player has it and notes nothing again.
  play again "$home" --data "$data" --frames 5
  [ "$(code again)" = 0 ] || fail "the second start did not play"
  ! grep -q "not taken into the player's folder" "$work/out/again-trace.txt" || fail "noted again"
  echo "players_folder copy: the new player's folder took slot 3, the album and one settings file"
  ;;

failed)
  [ "$root" = 1 ] || { echo "players_folder failed: not root, so no other user to run as: skipped"; exit 0; }
  mkdir -p "$work/empty"
  # Damaged: the archive does not open, and the start ends.
  printf 'not an archive' >"$data/orv.hst"
  : >"$data/orv.dat"
  chmod -R a+rX,go-w "$data" "$work/empty"
  home="$work/home"
  mkdir -p "$home" && chown 65534:65534 "$home"
  for run in "empty:$work/empty" "damaged:$data"; do
    name="${run%%:*}" folder="${run#*:}"
    play "$name" "$home" --data "$folder" --frames 5
    [ "$(code "$name")" = 1 ] || { cat "$work/out/$name-out.txt" >&2; fail "$name: exited $(code "$name"), not 1"; }
    play "$name-dir" "$home" --data "$folder" --save-dir "$home/named/saves" --frames 5
    [ "$(code "$name-dir")" = 1 ] || fail "$name with --save-dir: exited $(code "$name-dir"), not 1"
    left="$(cd "$home" && find . -mindepth 1)"
    [ -z "$left" ] || fail "$name: the start that failed left $left in the player's home"
  done
  grep -q "the picture archive cannot be opened in $data" "$work/out/damaged-out.txt" ||
    fail "the damaged archive was not what ended the start"
  echo "players_folder failed: no start that failed left a player's folder"
  ;;

unwritable)
  [ "$root" = 1 ] || { echo "players_folder unwritable: not root, so no other user to run as: skipped"; exit 0; }
  chmod -R a+rX,go-w "$data"
  before="$(digest "$data")"
  home="$work/home" # root's: nobody may write it
  mkdir -p "$home"
  chmod 755 "$home"
  play denied "$home" --data "$data" --new-game hc --step 0.05 --frames 412 --input "$inputs/save-slot1.input"
  [ "$(code denied)" = 0 ] || { cat "$work/out/denied-out.txt" >&2; fail "the game did not play"; }
  trace="$work/out/denied-trace.txt"
  folder="$(sed -nE 's/^0 box Saves, settings and the photo album cannot be kept this time: the player.s folder (.*) cannot be made \(Permission denied\)\.$/\1/p' "$trace")"
  [ -n "$folder" ] || { grep " box \| console " "$trace" >&2 || true; fail "no box at start naming the folder and the reason"; }
  case "$folder" in "$home/.local/share/quorvane/data-"*) ;; *) fail "the box names $folder" ;; esac
  [ "$(grep -c "cannot be kept this time" "$trace")" = 2 ] || fail "not told once in a box and once on the console"
  grep -q "^0 console Saves, settings and the photo album cannot be kept this time: the player's folder $folder cannot be made (Permission denied)\.$" "$trace" ||
    fail "no console line"
  expect denied "401 save $folder/Saves/Save0001.sav failed"
  [ -z "$(find "$home" -mindepth 1)" ] || fail "something was written in the home"
  [ "$(digest "$data")" = "$before" ] || fail "the data folder changed"
  # A home on a read-only mount, for root in a mount namespace of its own.
  if unshare -m true 2>/dev/null; then
    cat >"$work/ro.sh" <<'EOF'
#!/bin/sh
# ro.sh FOLDER1 FOLDER2 COMMAND...: COMMAND run with both folders mounted read-only on themselves.
for folder in "$1" "$2"; do
  mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder" || exit 1
done
shift 2
exec "$@"
EOF
    chmod a+rx "$work/ro.sh"
    as=(unshare -m sh "$work/ro.sh" "$home" "$data")
    play readonly "$home" --data "$data" --frames 5
    [ "$(code readonly)" = 0 ] || { cat "$work/out/readonly-out.txt" >&2; fail "read-only: the game did not play"; }
    grep -q "^0 box .*quorvane/data-[0-9a-f]* cannot be made (Read-only file system)\.$" "$work/out/readonly-trace.txt" ||
      { grep " box " "$work/out/readonly-trace.txt" >&2 || true; fail "read-only: the box does not say why"; }
    [ -z "$(find "$home" -mindepth 1)" ] || fail "read-only: something was written in the home"
  else
    echo "players_folder unwritable: no mount namespace here; the read-only home is not tried"
  fi
  echo "players_folder unwritable: the game played without a player's folder and said why"
  ;;

kills)
  # Big saves (a real save and a chunk of its own that the loader passes over) make the copy long
  # enough to be cut: 16 slots of 4 MB.
  make_save "$work/made.sav"
  mkdir -p "$data/Saves"
  for slot in $(seq 1 16); do
    file="$data/Saves/$(printf 'Save%04d.sav' "$slot")"
    cp "$work/made.sav" "$file"
    printf 'PADS\000\000\100\000' >>"$file"
    head -c 4194304 /dev/urandom >>"$file"
  done
  chmod -R a+rX,go-w "$data"
  home="$work/home"
  base="$home/.local/share/quorvane"
  # The data folder may not be written by the player (root may write anywhere: the runs are nobody's
  # where there is root).
  mkdir -p "$home"
  if [ "$root" = 1 ]; then chown 65534:65534 "$home"; else chmod -R a-w "$data"; fi
  # A start of the game, left running: its pid in $pid.
  start() {
    env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS="${ASAN_OPTIONS:-}" "${as[@]}" "$qvplay" --data "$data" --frames 100000 >/dev/null 2>&1 &
    pid=$!
  }
  now() { date +%s%N; }
  # Waits until a name that was not there before (a staging folder, or the folder itself) stands in
  # the base folder: the start removing the last one's leftovers is no sign.
  await_new() {
    local before="$1" limit=$(($(now) + 60000000000))
    while [ -z "$(comm -13 <(echo "$before") <(ls -A "$base" 2>/dev/null) | grep .)" ]; do
      [ "$(now)" -lt "$limit" ] || fail "no copy began within a minute"
      sleep 0.005
    done
  }
  # A copy that was whole before the kill is checked and taken away, so that each kill may cut one.
  take_whole() {
    for done in $(find "$base" -mindepth 1 -maxdepth 1 -type d -name 'data-*' 2>/dev/null); do
      whole=$((whole + 1))
      for slot in $(seq 1 16); do
        name="$(printf 'Save%04d.sav' "$slot")"
        cmp -s "$done/Saves/$name" "$data/Saves/$name" || fail "a folder renamed into place holds a partial $name"
      done
      rm -rf "$done"
    done
  }
  kills=0 cut=0 whole=0
  # Two copies are let run whole: how long a copy takes here (the second one's, the files read once).
  for run in 1 2; do
    before="$(ls -A "$base" 2>/dev/null || true)"
    start
    await_new "$before"
    began=$(now)
    until [ -n "$(find "$base" -mindepth 1 -maxdepth 1 -type d -name 'data-*')" ]; do sleep 0.002; done
    span=$((($(now) - began) / 1000000)) # ms
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    take_whole
  done
  whole=0
  while [ "$kills" -lt 8 ]; do
    before="$(ls -A "$base")"
    start
    await_new "$before"
    delay=$((RANDOM % (span / 2 + 1)))
    sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kills=$((kills + 1))
    if [ -n "$(find "$base" -mindepth 1 -maxdepth 1 -name '.data-*')" ]; then cut=$((cut + 1)); fi
    take_whole
  done
  echo "players_folder kills: a copy takes ${span} ms here; $kills kills, $cut left a staging folder, $whole came after a whole copy"
  [ "$cut" -gt 0 ] || fail "no kill cut a copy short: the window is not real"
  play clean "$home" --data "$data" --frames 5
  [ "$(code clean)" = 0 ] || { cat "$work/out/clean-out.txt" >&2; fail "the start after the kills did not play"; }
  left="$(find "$base" -mindepth 1 -maxdepth 1 -name '.*')"
  [ -z "$left" ] || fail "left after the start: $left"
  player="$(find "$base" -mindepth 1 -maxdepth 1 -type d -name 'data-*')"
  [ "$(echo "$player" | wc -l)" = 1 ] && [ -n "$player" ] || fail "not one player's folder: $player"
  for slot in $(seq 1 16); do
    name="$(printf 'Save%04d.sav' "$slot")"
    cmp -s "$player/Saves/$name" "$data/Saves/$name" || fail "$name is not the data folder's"
  done
  for slot in 1 16; do
    name="$(printf 'Save%04d.sav' "$slot")"
    play "load$slot" "$home" --data "$data" --frames 5 --load "$player/Saves/$name"
    expect "load$slot" "1 load $player/Saves/$name ok"
  done
  echo "players_folder kills: the start after them removed every leftover, and the slots load"
  ;;
*)
  fail "no such part"
  ;;
esac
