#!/usr/bin/env bash
# The real game's window on a Wayland desktop names itself by the menu entry's id: a Wayland
# compositor (weston on a virtual X display, as a desktop without a GPU has it) and the game with
# the Wayland client's protocol log on (WAYLAND_DEBUG=client); every app id its toplevel sets must
# be the desktop entry's id (the entry's file name), which is also the entry's StartupWMClass.
#   wayland_app_id.sh GAME SAMPLEWORLD WORK ENTRY (the menu entry as the build writes it: ID.desktop.in)
set -euo pipefail
game="$1" sampleworld="$2" work="$3" entry="$4"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_window_lib.sh"
if [ -z "${QV_ON_THE_DISPLAY:-}" ]; then
  window_world "$game" "$sampleworld" "$work"
  on_a_display 1024x768 "$@"
fi

id="$(basename "$entry" .desktop.in)"
grep -qx "StartupWMClass=$id" "$entry" || fail "the entry's StartupWMClass is not its id $id"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --width=800 --height=600 --shell=kiosk-shell.so --no-config --idle-time=0 \
  --socket=qv-wayland >"$work/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true' EXIT
for _ in $(seq 40); do [ -S "$XDG_RUNTIME_DIR/qv-wayland" ] && break; sleep 0.25; done
[ -S "$XDG_RUNTIME_DIR/qv-wayland" ] || { cat "$work/weston.log"; fail "no Wayland compositor"; }

(cd "$work/world" && exec env -u DISPLAY WAYLAND_DEBUG=client SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=qv-wayland \
  SDL_AUDIODRIVER=dummy "$game") >"$work/game.log" 2>&1 &
pid=$!
# The toplevel is made with the window; its first frame drawn, its app id has long been set.
for _ in $(seq 60); do
  grep -q 'wl_surface@[0-9]*\.commit()' "$work/game.log" && grep -q 'set_app_id(' "$work/game.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
sleep 1
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
ids="$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/game.log" | sort -u)"
[ -n "$ids" ] || fail "the window set no app id: $(grep -v '^\[' "$work/game.log" | tail -n 3 | tr '\n' ' ')"
[ "$ids" = "$id" ] || fail "the window's app id is '$(echo $ids)', the menu entry's id is $id"
echo "wayland_app_id: the toplevel's app id is the menu entry's, $id"
