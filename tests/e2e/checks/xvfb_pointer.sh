#!/usr/bin/env bash
# The real game on a virtual X display of another size than its screen, driven with xdotool as a
# person drives it. SIZE is the X screen's size; DRIVER the check run in the X session with the game
# and the work folder, then ARGs (xvfb_pointer.py, which moves the pointer over buttons and taps,
# by default); XVFB_WM, when set, a window manager started first.
set -euo pipefail
game="$1" sampleworld="$2" work="$3" size="${4:-1280x1024}" driver="${5:-xvfb_pointer.py}"
shift $(($# < 5 ? $# : 5))
wm="${XVFB_WM:-}" args=""
if [ $# -gt 0 ]; then args="$(printf '%q ' "$@")"; fi
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work" && mkdir -p "$work"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
# Nothing lands in a real home: the game's folders, and the caches of the libraries it loads (the
# emulated OpenGL keeps its shaders in XDG_CACHE_HOME), live in WORK.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_PICTURES_DIR="$work/pictures"
mkdir -p "$HOME"
# A copy of the world the ctest run wrote once (or a new one outside ctest).
sh "$here/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
cd "$work/world"
# python3 -B: the drivers import xvfb_screen.py from the checkout, which must not gain its byte code.
cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -u
if [ -n "$wm" ]; then "$wm" >"$work/wm.log" 2>&1 & sleep 1; fi
python3 -B "$here/$driver" "$game" "$work" $args
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 ${size}x24" "$work/inner.sh" || { tail -n 20 "$work/game.log"; exit 1; }
