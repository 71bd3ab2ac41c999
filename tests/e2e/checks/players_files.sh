#!/usr/bin/env bash
# What the game writes for the player, through the real game on the sample world:
# - a start removes what writers of the player's files left when a game died (and nothing else);
# - a console font that cannot be found ends the start with the one fatal report;
# - a save on a full disk tells the console why (a small tmpfs; root only);
# - a settings file the player may not read is left as it is (setpriv to an unprivileged user;
#   root only).
#   players_files.sh QVPLAY SAMPLEWORLD WORK INPUTS
set -euo pipefail
qvplay="$1" sampleworld="$2" inputs="$4"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/preamble.sh"
game_folder "$3"
chmod 755 "$work"
full="$work/full"
at_exit 'mountpoint -q "$full" 2>/dev/null && umount "$full"'
player_home
sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
world="$work/world"

# Leftovers of a game killed while it wrote, an hour old; beside them files of the same look that
# are not the door's.
mkdir -p "$world/Saves"
gone=(".Tevrin.ini.Ab12Cd" ".photo.dat.x9Y8z7" "Saves/.Save0004.sav.Qq11Ww")
kept=(".mine.txt.Ab12Cd" ".Tevrin.ini.Ab1" "Saves/.Save0004.sav.Qq11W" "Saves/.notes.Qq11Ww")
for name in "${gone[@]}" "${kept[@]}"; do echo x >"$world/$name" && touch -d '1 hour ago' "$world/$name"; done
"$qvplay" --data "$world" --frames 2 >"$work/out.txt" 2>"$work/err.txt" || fail "the start failed: $(tail -5 "$work/err.txt")"
for name in "${gone[@]}"; do [ ! -e "$world/$name" ] || fail "$name was left"; done
for name in "${kept[@]}"; do [ -e "$world/$name" ] || fail "$name, not the door's, was removed"; done

# No console font: the start ends with exit 1 and nothing but the fatal report.
printf '<?xml version="1.0"?>\n<fontconfig/>\n' >"$work/fonts.conf"
code=0
FONTCONFIG_FILE="$work/fonts.conf" "$qvplay" --data "$world" --frames 3 >"$work/out.txt" 2>"$work/err.txt" || code=$?
[ "$code" -eq 1 ] || fail "without fonts the start ended with $code: $(tail -5 "$work/err.txt")"
! grep -q "Sanitizer" "$work/err.txt" || fail "without fonts: $(grep -m3 -A8 Sanitizer "$work/err.txt")"

if [ "$(id -u)" -ne 0 ]; then
  echo "players_files: not root: the full disk and the unreadable settings file are skipped"
  echo "players_files: ok"
  exit 0
fi

# A full disk under the player's folder: the save fails and the console says why.
mkdir -p "$full"
if mount -t tmpfs -o size=256k tmpfs "$full" 2>/dev/null; then
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || :
  "$qvplay" --data "$world" --save-dir "$full" --seed 1 --new-game cc --frames 30 --save "$full/Saves/Save0001.sav" \
    --trace "$work/full-trace.txt" >"$work/out.txt" 2>"$work/err.txt" || :
  grep -q "save $full/Saves/Save0001.sav failed" "$work/full-trace.txt" || fail "the save on a full disk was not failed"
  grep -q "console .*Save0001.sav.*No space left on device" "$work/full-trace.txt" ||
    fail "no console line with the reason: $(grep console "$work/full-trace.txt" | tail -3)"
  umount "$full"
else
  echo "players_files: tmpfs cannot be mounted here: the full disk is skipped"
fi

# The player's settings file, which the player may not read: the run's settings changes are not
# written over it, and the player is told once.
player="$work/player"
mkdir -p "$player"
printf 'MusicVolumn=3\0' >"$player/Tevrin.ini"
chmod 000 "$player/Tevrin.ini"
chown -R nobody:nogroup "$player"
chmod -R a+rX "$world"
cp "$player/Tevrin.ini" "$work/ini.before"
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$player" XDG_CONFIG_HOME="$player/.config" \
  XDG_DATA_HOME="$player/.data" XDG_CACHE_HOME="$player/.cache" XDG_STATE_HOME="$player/.state" "$qvplay" --data "$world" --save-dir "$player" \
  --seed 1 --new-game hc --step 0.05 --frames 404 --input "$inputs/change.input" --trace "$player/ini-trace.txt" \
  >"$work/out.txt" 2>"$work/err.txt" || fail "the run as nobody failed: $(tail -5 "$work/err.txt")"
[ "$(stat -c %a "$player/Tevrin.ini")" = 0 ] || fail "the settings file's mode changed: $(stat -c %a "$player/Tevrin.ini")"
cmp -s "$player/Tevrin.ini" "$work/ini.before" || fail "the settings file was written over"
[ "$(grep -c "console Tevrin.ini: cannot be read: Permission denied: it is left as it is" "$player/ini-trace.txt")" -eq 1 ] ||
  fail "the player was not told once: $(grep 'console Tevrin' "$player/ini-trace.txt")"
echo "players_files: ok"
