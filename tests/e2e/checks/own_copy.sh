#!/usr/bin/env bash
# own_copy.sh QVPLAY SAMPLEWORLD WORK INPUTS: the game played on a copy of its data that the player
# may not write, as an unprivileged user (CI runs as root: the runs go through setpriv to the user
# nobody; a user who is not root runs them as itself on a folder it has made read-only).
#   1. A new game saved in slot 1 from the system menu; a second start loads slot 1 from the title.
#      The save lies in $XDG_DATA_HOME/quorvane/NAME.
#   2. The same with --save-dir.
#   3. The data folder holds Saves/Save0003.sav: a new player's folder takes it, and the title's
#      load list offers it (it loads).
#   4. The data folder on a read-only mount (a mount namespace of the test's own; skipped where the
#      system gives none): a new game saved in slot 1 lands in $XDG_DATA_HOME/quorvane/NAME.
# Each time the data folder is unchanged byte for byte and the game noted nothing fatal. WORK is
# removed at the end, whatever the outcome.
set -euo pipefail
qvplay="$1" sampleworld="$2" inputs="$4"
. "$(dirname "$0")/preamble.sh"
game_folder "$3"
chmod 755 "$work"

data="$work/data"
sh "$(dirname "$0")/sampleworld_once.sh" "$sampleworld" "$data" >/dev/null
rm -f "$data/sampleworld.stamp" # a player's copy has none
# Readable by everyone, writable by nobody but its owner.
chmod -R a+rX,go-w "$data"

if [ "$(id -u)" = 0 ]; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  owner=65534:65534
else
  as=()
  owner=""
  chmod -R a-w "$data"
fi
# The user's own folders.
mine() {
  mkdir -p "$@"
  if [ -n "$owner" ]; then chown "$owner" "$@"; fi
}

digest() {
  (cd "$data" && find . -printf '%p %y %m\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
before="$(digest)"

# A run as the user with HOME and the XDG folders in HOME; prints nothing, leaves WORK/NAME-trace.txt.
play() {
  local name="$1" home="$2"
  shift 2
  mine "$home" "$work/out"
  if ! env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_PICTURES_DIR="$home/Pictures" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "${as[@]}" "$qvplay" --data "${shown:-$data}" --seed 1 --trace "$work/out/$name-trace.txt" "$@" \
    >"$work/out/$name-out.txt" 2>&1; then
    cat "$work/out/$name-out.txt" >&2
    fail "$name: qvplay failed"
  fi
  if grep -q " box " "$work/out/$name-trace.txt"; then
    grep " box " "$work/out/$name-trace.txt" >&2
    fail "$name: the game showed a message box"
  fi
  [ "$(digest)" = "$before" ] || fail "$name: the data folder changed"
}
expect() {
  local name="$1" line="$2"
  grep -qxF "$line" "$work/out/$name-trace.txt" || {
    grep -E " (save|load) " "$work/out/$name-trace.txt" >&2 || true
    fail "$name: no trace line '$line'"
  }
}

# A new game of one human and one computer; in the human's first turn the system menu (F), its
# save tab, slot 1, then back to the board.
cat >"$work/save1.input" <<'EOF'
1 mouse 700 500
379 key 33 down
380 key 33 up
392 mouse 180 186
393 button 0 down
394 button 0 up
400 mouse 391 259
401 button 0 down
402 button 0 up
408 key 1 down
409 key 1 up
EOF
# The in-game menus' load from the title without its scroll to slots 3-4: slot 1, yes.
grep -vE '^(28|29|30) ' "$inputs/load.input" >"$work/load1.input"
chmod a+r "$work/save1.input" "$work/load1.input"

# 1. The player's folder below XDG_DATA_HOME.
home="$work/home-xdg"
play xdg-save "$home" --new-game hc --step 0.05 --frames 412 --input "$work/save1.input"
player="$(find "$home/.local/share/quorvane" -mindepth 1 -maxdepth 1 -type d -name 'data-*')"
[ -n "$player" ] || fail "no player's folder in $home/.local/share/quorvane"
expect xdg-save "401 save $player/Saves/Save0001.sav ok"
[ -f "$player/Saves/Save0001.sav" ] || fail "slot 1 is not in $player"
play xdg-load "$home" --frames 50 --input "$work/load1.input"
expect xdg-load "41 load $player/Saves/Save0001.sav ok"
expect xdg-load "41 state 5"

# 2. --save-dir: a folder of the user's that is made by the game.
home="$work/home-save-dir"
mine "$work/mine"
play dir-save "$home" --save-dir "$work/mine/saves" --new-game hc --step 0.05 --frames 412 \
  --input "$work/save1.input"
expect dir-save "401 save $work/mine/saves/Saves/Save0001.sav ok"
[ ! -e "$home/.local/share/quorvane" ] || fail "--save-dir: a player's folder was made in XDG_DATA_HOME"
play dir-load "$home" --save-dir "$work/mine/saves" --frames 50 --input "$work/load1.input"
expect dir-load "41 load $work/mine/saves/Saves/Save0001.sav ok"

# 3. The data folder's own slot 3 (a save of run 1), offered to a player whose folder is new.
chmod u+w "$data"
mkdir -p "$data/Saves"
cp "$player/Saves/Save0001.sav" "$data/Saves/Save0003.sav"
chmod -R a+rX,go-w "$data"
if [ -z "$owner" ]; then chmod -R a-w "$data"; fi
before="$(digest)"
home="$work/home-slot3"
play slot3 "$home" --frames 70 --input "$inputs/load.input"
third="$(find "$home/.local/share/quorvane" -mindepth 1 -maxdepth 1 -type d -name 'data-*')"
expect slot3 "41 load $third/Saves/Save0003.sav ok"
expect slot3 "41 state 5"
# 4. A read-only mount: the folder is refused for writing by the file system alone. The game runs as
# root (in a mount namespace of its own, or a user namespace of the user's), who may write whatever
# the modes say, so only the mount stands in the way.
if [ -n "$owner" ]; then ns=(unshare -m); else ns=(unshare -rm); fi
if "${ns[@]}" true 2>/dev/null; then
  shown="$work/mounted"
  mkdir -p "$shown"
  cat >"$work/mounted.sh" <<'EOF'
#!/bin/sh
# mounted.sh FROM TO COMMAND...: COMMAND run with FROM mounted read-only at TO.
from="$1" to="$2"
shift 2
mount --bind "$from" "$to" && mount -o remount,bind,ro "$to" && exec "$@"
EOF
  chmod a+rx "$work/mounted.sh"
  saved_as=("${as[@]}")
  as=("${ns[@]}" sh "$work/mounted.sh" "$data" "$shown")
  home="$work/home-mounted"
  play mounted-save "$home" --new-game hc --step 0.05 --frames 412 --input "$work/save1.input"
  as=("${saved_as[@]}")
  unset shown
  mounted="$(find "$home/.local/share/quorvane" -mindepth 1 -maxdepth 1 -type d -name 'mounted-*')"
  [ -n "$mounted" ] || fail "read-only mount: no player's folder in $home/.local/share/quorvane"
  expect mounted-save "401 save $mounted/Saves/Save0001.sav ok"
  [ -z "$(ls -A "$work/mounted")" ] || fail "read-only mount: something was written at the mount point"
else
  echo "own_copy: no mount namespace here; the read-only mount is not tried"
fi
echo "own_copy: the read-only copy played, saved and loaded as $(if [ -n "$owner" ]; then echo nobody; else id -un; fi)"
