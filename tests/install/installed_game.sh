#!/usr/bin/env bash
# installed_game.sh BUILD APP_ID CHECKS: installs BUILD into a temporary prefix and checks what a
# desktop finds there (the menu entry, the description and its screenshots, the icons and the
# manual pages, each as its validator wants it), then starts the installed game on a virtual X
# display from a folder that holds no data, without --data: it must find its own sample world and
# show the title. An install under /usr (into a DESTDIR) lays the program out as Debian does, in
# games/.
set -euo pipefail
build="$1" id="$2" checks="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../e2e/checks/preamble.sh"
game_folder
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
python3 -B "$here/screenshots.py" "$prefix/share/metainfo/$id.metainfo.xml" "$prefix/share/games/quorvane/screenshots" \
  "$checks"
grep -qx "Exec=$prefix/bin/quorvane" "$entry"
grep -qx "Icon=$id" "$entry"
grep -qx "StartupWMClass=$id" "$entry"
for key in 'Name\[zh_TW\]' 'Comment\[zh_TW\]' GenericName 'Keywords\[zh_TW\]'; do
  grep -qE "^$key=." "$entry" || { echo "the menu entry has no $key"; exit 1; }
done
for page in man/man6/quorvane.6.gz man/zh_TW/man6/quorvane.6.gz; do
  zcat "$prefix/share/$page" | grep -q '^\.TH QUORVANE 6'
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$prefix/share/$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
test -x "$prefix/bin/quorvane"
test -f "$prefix/share/games/quorvane/sampleworld/orv.hst"
test -f "$prefix/share/doc/quorvane/copyright"
# Each icon is a PNG of the size its folder names, not blank.
python3 - "$prefix/share/icons/hicolor" "$id" <<'PY'
import os, struct, sys
root, id = sys.argv[1], sys.argv[2]
sizes = sorted(os.listdir(root), key=lambda s: int(s.split("x")[0]))
for folder in sizes:
    data = open(os.path.join(root, folder, "apps", id + ".png"), "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", folder
    width, height = struct.unpack(">II", data[16:24])
    assert f"{width}x{height}" == folder, (folder, width, height)
print("icons:", " ".join(sizes))
assert {"16x16", "32x32", "48x48", "256x256"} <= set(sizes), sizes
PY

# Under /usr: the program in games/, and the entry names it there.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install-usr.log"
test -x "$work/root/usr/games/quorvane" && test ! -e "$work/root/usr/bin"
grep -qx "Exec=/usr/games/quorvane" "$work/root/usr/share/applications/$id.desktop"

# A player's home of its own, and a folder with nothing of the game in it.
player_home
mkdir -p "$work/empty"
cd "$work/empty"
virtual_display 800x600
python3 -B "$here/installed_window.py" "$prefix/bin/quorvane" "$work" "$checks" ||
  fail "the installed game did not show its title"
# Nothing was written into the folder it was started in.
[ -z "$(ls -A "$work/empty")" ] || { echo "the game wrote into its working folder:"; ls -A "$work/empty"; exit 1; }
