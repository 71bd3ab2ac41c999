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
. "$here/../e2e/checks/preamble.sh"
game_folder
player_home
mkdir -p "$work/empty"
cmake --install "$build" --prefix "$HOME/.local" >"$work/install.log"
virtual_display 800x600

entry="$HOME/.local/share/applications/$id.desktop"
key() { sed -n "s/^$1=//p" "$entry"; }
exec_line="$(key Exec)" class="$(key StartupWMClass)" icon="$(key Icon)"
echo "Exec=$exec_line StartupWMClass=$class Icon=$icon"
# The program stands where the prefix's PATH looks, and the entry names it by that full path.
[ "$exec_line" = "$HOME/.local/bin/quorvane" ] || { echo "Exec is not the installed program's path"; exit 1; }
[ -x "$HOME/.local/bin/quorvane" ] && [ ! -e "$HOME/.local/games" ]
[ "$class" = "$id" ] && [ "$icon" = "$id" ]
window_manager
cd "$work/empty"
PATH=/usr/bin:/bin python3 -B "$here/installed_window.py" "$exec_line" "$work" "$checks" \
  "$class" "$HOME/.local/share/icons/hicolor/64x64/apps/$icon.png" || fail "the menu entry's start failed"
PATH="$HOME/.local/bin:/usr/bin:/bin" python3 -B "$here/installed_window.py" quorvane "$work" \
  "$checks" || fail "the start by name failed"
[ -z "$(ls -A "$work/empty")" ] || fail "the game wrote into its working folder"
