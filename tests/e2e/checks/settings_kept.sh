#!/usr/bin/env bash
# The settings a player changes on the adjust page come back in the next run, written into the
# settings file over its own records; a settings file that cannot be written shows the message box
# of a failed save. F12 writes the frame on the screen into the pictures folder, equal to the
# headless screenshot of that frame. PART is one of these, a case of its own: kept (the settings
# changed and seen again), refused (the settings changed, then a file that cannot be written) or
# shot (F12).
#   settings_kept.sh QVPLAY SAMPLEWORLD WORK INPUTS PART
set -euo pipefail
qvplay="$1" sampleworld="$2" inputs="$4" part="$5"
case "$part" in kept | refused | shot) ;; *) echo "settings_kept.sh: no part '$part'" >&2 && exit 2 ;; esac
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/preamble.sh"
game_folder "$3"
# Nothing of the run may land in a real home.
player_home
sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
world="$work/world"
# A player's name record, which the game never changes, ahead of the sample world's own records.
printf 'Player1=\xa4\x70 \xa9\xfa \xac\x4f\0' >"$work/player1"
cat "$work/player1" "$world/Tevrin.ini" >"$work/ini" && mv "$work/ini" "$world/Tevrin.ini"
play() { "$qvplay" --data "$world" --seed 1 "$@" >"$work/out.txt" 2>"$work/err.txt" || fail "qvplay: $(tail -5 "$work/err.txt")"; }

# The first run changes three settings (the page as it leaves it is what the others are judged
# against); the second only looks at the page.
if [ "$part" = kept ] || [ "$part" = refused ]; then
play --new-game hc --step 0.05 --frames 404 --input "$inputs/change.input" --shot "403:$work/changed.png" \
  --trace "$work/change-trace.txt"
tr '\0' '\n' <"$world/Tevrin.ini" >"$work/ini.txt"
for record in LastSavePos=0 MusicVolumn=8 SoundVolumn=8 TextSpeed=6 WalkSpeed=4 MusicVolume=82 TextSpeedLevel=4 \
  WalkSpeedLevel=4; do
  grep -qx "$record" "$work/ini.txt" || fail "no record $record in the settings file: $(cat "$work/ini.txt")"
done
cmp -n "$(stat -c %s "$work/player1")" "$work/player1" "$world/Tevrin.ini" || fail "Player1 was not kept byte for byte"
fi
if [ "$part" = kept ]; then
play --new-game hc --step 0.05 --frames 391 --input "$inputs/look.input" --shot "390:$work/again.png"
# The four sliders as the first run left them.
python3 "$here/pngcompare.py" "$work/changed.png" "$work/again.png" 340 215 520 400 ||
  fail "the adjust page does not show the settings the player left"
fi

if [ "$part" = refused ]; then
# A settings file that cannot be replaced (a folder stands at its name): the step is refused with
# the box and the sound of a failed save, and the menu stays open.
rm "$world/Tevrin.ini" && mkdir -p "$world/Tevrin.ini/kept"
play --new-game hc --step 0.05 --frames 392 --input "$inputs/change.input" --shot "391:$work/refused.png" \
  --trace "$work/refused-trace.txt"
grep -qx "386 sound 8005.wav" "$work/refused-trace.txt" || fail "no refusal sound: $(grep sound "$work/refused-trace.txt" | tail -4)"
[ -d "$world/Tevrin.ini/kept" ] || fail "the folder at the settings file's name was changed"
python3 "$here/pngcompare.py" "$work/changed.png" "$work/refused.png" 287 304 522 369 >/dev/null &&
  fail "no message box over the adjust page"
rm -rf "$world/Tevrin.ini"
fi

if [ "$part" = shot ]; then
# F12 on the title, pressed before frame 60: the screenshot is frame 59 as the headless driver saw it.
play --frames 62 --input "$inputs/shot.input" --shot "59:$work/title.png"
shots=("$XDG_PICTURES_DIR"/Quorvane/*.png)
[ ${#shots[@]} -eq 1 ] && [ -f "${shots[0]}" ] || fail "no screenshot in $XDG_PICTURES_DIR/Quorvane"
grep -qF "screenshot: ${shots[0]}" "$work/err.txt" || fail "no note naming the screenshot: $(cat "$work/err.txt")"
python3 "$here/pngcompare.py" "${shots[0]}" "$work/title.png" || fail "the screenshot is not the frame on the screen"
# A second one in the same second is written beside it, never over it.
play --frames 62 --input "$inputs/shot.input"
shots=("$XDG_PICTURES_DIR"/Quorvane/*.png)
[ ${#shots[@]} -eq 2 ] || [ "$(ls "$XDG_PICTURES_DIR/Quorvane" | wc -l)" -eq 2 ] || fail "the second screenshot was not written beside the first"
fi
echo "settings_kept $part: ok"
