#!/usr/bin/env bash
# installed_game.sh BUILD APP_ID XVFB_SCREEN_PY: installs BUILD into a temporary prefix and checks
# what a desktop finds there, then starts the installed game on a virtual X display from a folder
# that holds no data, without --data: it must find its own sample world and show the title.
set -euo pipefail
build="$1" id="$2" screen_py="$3"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/qv-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=quorvane" "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
zcat "$prefix/share/man/man6/quorvane.6.gz" | grep -q '^\.TH QUORVANE 6'
test -x "$prefix/games/quorvane"
test -f "$prefix/share/games/quorvane/sampleworld/orv.hst"
# Each icon is a PNG of the size its folder names, not blank.
python3 - "$prefix/share/icons/hicolor" "$id" <<'PY'
import os, struct, sys, zlib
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

# A player's home of its own, and a folder with nothing of the game in it.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_PICTURES_DIR="$work/home/Pictures"
mkdir -p "$HOME" "$work/empty"
cd "$work/empty"
xvfb-run -a -s "-screen 0 800x600x24" python3 -B "$here/installed_title.py" "$prefix/games/quorvane" "$work" \
  "$(dirname "$screen_py")" || { tail -n 20 "$work/game.log"; exit 1; }
# Nothing was written into the folder it was started in.
[ -z "$(ls -A "$work/empty")" ] || { echo "the game wrote into its working folder:"; ls -A "$work/empty"; exit 1; }
