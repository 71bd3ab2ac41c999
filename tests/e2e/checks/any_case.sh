#!/usr/bin/env bash
# any_case.sh QVPLAY SAMPLEWORLD WORK PART: the game's data with its names in another letter case,
# played as it comes off a disc: read-only, by an unprivileged user (CI runs as root: the runs go
# through setpriv to the user nobody; a user who is not root runs them as itself).
#   PART=names: copies of the sample world with every file and folder name in capitals, and in
#     mixed case.
#   PART=disc: an ISO 9660 image (Joliet, every name in capitals) of the sample world, mounted
#     read-only through FUSE; where FUSE is not to be had the part says why and is skipped (77).
# Each copy is played twice: a new game of a human and a computer saved in slot 1 from the system
# menu, then a start from the videos and the title that loads slot 1. Both traces must be those of
# the copy spelled as the game spells its names, line for line, apart from the folders' paths, and
# nothing may be noted missing. WORK is removed at the end, whatever the outcome.
set -euo pipefail
qvplay="$1" sampleworld="$2" part="$4"
mounted=""
. "$(dirname "$0")/preamble.sh"
game_folder "$3"
at_exit 'if [ -n "$mounted" ]; then fusermount -u "$mounted" 2>/dev/null || umount "$mounted" 2>/dev/null || true; fi'
chmod 755 "$work"

if [ "$(id -u)" = 0 ]; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  owner=65534:65534
  who=nobody
else
  as=()
  owner=""
  who="$(id -un) (not root: no other user to switch to)"
fi
mine() {
  mkdir -p "$@"
  if [ -n "$owner" ]; then chown "$owner" "$@"; fi
}

# The copy as the game spells its names, the reference of every other.
exact="$work/exact"
sh "$(dirname "$0")/sampleworld_once.sh" "$sampleworld" "$exact" >/dev/null
rm -f "$exact/sampleworld.stamp" # a player's copy has none

# respell FOLDER upper|mixed: every name below FOLDER spelled anew, the deepest first.
respell() {
  python3 - "$1" "$2" <<'EOF'
import os, sys
root, how = sys.argv[1], sys.argv[2]
def spelled(name):
    if how == "upper":
        return name.upper()
    # Every other letter in capitals, starting with the first: "orv.hst" becomes "OrV.HsT".
    return "".join(c.upper() if i % 2 == 0 else c.lower() for i, c in enumerate(name))
for folder, dirs, files in os.walk(root, topdown=False):
    for name in dirs + files:
        new = spelled(name)
        if new != name:
            os.rename(os.path.join(folder, name), os.path.join(folder, new))
EOF
}

# The two inputs. A new game: in the human's first turn the system menu (F), its save tab, slot 1,
# then back to the board. A start from the videos (each skipped with Escape) to the title, whose
# Load opens the load-only system menu: slot 1, yes. Keys and buttons are held for 4 frames.
cat >"$work/save.input" <<'EOF'
1 mouse 700 500
379 key 33 down
383 key 33 up
392 mouse 180 186
393 button 0 down
397 button 0 up
404 mouse 391 259
405 button 0 down
409 button 0 up
416 key 1 down
420 key 1 up
EOF
cat >"$work/load.input" <<'EOF'
3 key 1 down
7 key 1 up
10 key 1 down
14 key 1 up
17 key 1 down
21 key 1 up
24 key 1 down
28 key 1 up
40 mouse 400 385
41 button 0 down
45 button 0 up
55 mouse 391 259
56 button 0 down
60 button 0 up
70 mouse 390 380
71 button 0 down
75 button 0 up
EOF
chmod a+r "$work/save.input" "$work/load.input"

# play NAME DATA MODE: one run as the user, the player's folder WORK/NAME-saves; the trace in
# WORK/out/NAME-MODE.txt with the two folders' paths written as DATA and SAVES.
play() {
  local name="$1" data="$2" mode="$3" home="$work/home-$1" saves="$work/$1-saves"
  local trace="$work/out/$name-$mode-raw.txt"
  mine "$home" "$saves" "$work/out"
  local run=(--frames 430 --step 0.05 --new-game hc --input "$work/save.input")
  [ "$mode" = load ] && run=(--frames 90 --input "$work/load.input")
  if ! env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_PICTURES_DIR="$home/Pictures" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "${as[@]}" "$qvplay" --data "$data" --save-dir "$saves" --seed 1 --trace "$trace" "${run[@]}" \
    >"$work/out/$name-$mode-out.txt" 2>&1; then
    cat "$work/out/$name-$mode-out.txt" >&2
    fail "$name $mode: qvplay failed"
  fi
  # Console notes reach the trace and the output alike.
  if grep -i "missing" "$trace" "$work/out/$name-$mode-out.txt" >&2; then
    fail "$name $mode: something was noted missing"
  fi
  sed -e "s|$saves|SAVES|g" -e "s|$data|DATA|g" "$trace" >"$work/out/$name-$mode.txt"
}
# same NAME DATA: both runs of the copy at DATA, each the exact copy's trace.
same() {
  local name="$1" data="$2" mode
  for mode in save load; do
    play "$name" "$data" "$mode"
    if ! diff "$work/out/exact-$mode.txt" "$work/out/$name-$mode.txt" >"$work/out/$name-$mode.diff"; then
      head -20 "$work/out/$name-$mode.diff" >&2
      fail "$name $mode: the trace is not the exact copy's"
    fi
  done
  grep -qE "^[0-9]+ save SAVES/Saves/Save0001.sav ok$" "$work/out/$name-save.txt" || fail "$name: slot 1 not saved"
  grep -qE "^[0-9]+ load SAVES/Saves/Save0001.sav ok$" "$work/out/$name-load.txt" || fail "$name: slot 1 not loaded"
  grep -qE "^[0-9]+ state 5$" "$work/out/$name-load.txt" || fail "$name: the loaded game never reached the board"
}

# Readable by everyone, writable by no one.
readonly_copy() {
  chmod -R a+rX "$1"
  chmod -R a-w "$1"
}

case "$part" in
names)
  for how in upper mixed; do
    cp -R "$exact" "$work/$how"
    respell "$work/$how" "$how"
    readonly_copy "$work/$how"
  done
  readonly_copy "$exact"
  # The copies are what they claim to be: the archive and the templates are not there as the game
  # spells them.
  [ -f "$work/upper/ORV.HST" ] && [ -f "$work/upper/DATA/TEMPLATE/TEMPLATE.BIN" ] || fail "no capitals in the copy"
  [ ! -e "$work/mixed/orv.hst" ] && [ -f "$work/mixed/OrV.HsT" ] || fail "no mixed case in the copy"
  same exact "$exact"
  same upper "$work/upper"
  same mixed "$work/mixed"
  echo "any_case: the copies in capitals and in mixed case played as the exact one, as $who"
  ;;
disc)
  if [ ! -c /dev/fuse ]; then
    echo "any_case: no /dev/fuse here; the disc image is not tried"
    exit 77
  fi
  for tool in xorriso fuseiso fusermount; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
  done
  cp -R "$exact" "$work/upper"
  respell "$work/upper" upper
  xorriso -as mkisofs -J -joliet-long -V QUORVANE -o "$work/disc.iso" "$work/upper" >"$work/xorriso.txt" 2>&1 ||
    { cat "$work/xorriso.txt" >&2; fail "xorriso could not make the image"; }
  rm -rf "$work/upper"
  mkdir -p "$work/disc"
  # Readable by the user the game runs as.
  other=()
  if [ -n "$owner" ]; then other=(-o allow_other); fi
  if ! fuseiso "$work/disc.iso" "$work/disc" "${other[@]}" >"$work/fuseiso.txt" 2>&1; then
    echo "any_case: FUSE would not mount the image ($(tr '\n' ' ' <"$work/fuseiso.txt")); the disc image is not tried"
    exit 77
  fi
  mounted="$work/disc"
  [ -f "$work/disc/ORV.HST" ] || fail "the mounted image holds no ORV.HST"
  readonly_copy "$exact"
  same exact "$exact"
  same disc "$work/disc"
  echo "any_case: the disc image played as the exact copy, as $who"
  ;;
*) fail "no part $part" ;;
esac
