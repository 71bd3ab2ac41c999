#!/usr/bin/env bash
# desktop_entry.sh BUILD APP_ID CHECKS: installs BUILD into a player's ~/.local as
# `cmake --install --prefix ~/.local` does, then starts the installed game as a desktop does, on a
# virtual X display under a window manager, from a folder holding no data:
#   - from its menu entry's Exec, with a session PATH of /usr/bin:/bin only: the game reaches the
#     title, and its window's WM_CLASS and _NET_WM_ICON are the entry's StartupWMClass and icon;
#   - by name, with the prefix's bin/ on the PATH: the game reaches the title.
set -euo pipefail
build="$1" id="$2" checks="$3"
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${QV_ON_THE_DISPLAY:-}" ]; then
  work="$(mktemp -d "${TMPDIR:-/tmp}/qv-entry.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
  export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" XDG_PICTURES_DIR="$work/home/Pictures"
  mkdir -p "$HOME" "$work/empty"
  cmake --install "$build" --prefix "$HOME/.local" >"$work/install.log"
  export QV_ON_THE_DISPLAY=1 QV_WORK="$work"
  xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
  [ -z "$(ls -A "$work/empty")" ] || { echo "the game wrote into its working folder"; exit 1; }
  exit 0
fi

work="$QV_WORK"
entry="$HOME/.local/share/applications/$id.desktop"
key() { sed -n "s/^$1=//p" "$entry"; }
exec_line="$(key Exec)" class="$(key StartupWMClass)" icon="$(key Icon)"
echo "Exec=$exec_line StartupWMClass=$class Icon=$icon"
# The program stands where the prefix's PATH looks, and the entry names it by that full path.
[ "$exec_line" = "$HOME/.local/bin/quorvane" ] || { echo "Exec is not the installed program's path"; exit 1; }
[ -x "$HOME/.local/bin/quorvane" ] && [ ! -e "$HOME/.local/games" ]
[ "$class" = "$id" ] && [ "$icon" = "$id" ]
openbox >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1
cd "$work/empty"
PATH=/usr/bin:/bin python3 -B "$here/installed_window.py" "$exec_line" "$work" "$checks" \
  "$class" "$HOME/.local/share/icons/hicolor/64x64/apps/$icon.png" || { tail -n 20 "$work/game.log"; exit 1; }
PATH="$HOME/.local/bin:/usr/bin:/bin" python3 -B "$here/installed_window.py" quorvane "$work" \
  "$checks" || { tail -n 20 "$work/game.log"; exit 1; }
