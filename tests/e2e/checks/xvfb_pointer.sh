#!/usr/bin/env bash
# The real game on a virtual X display of another size than its screen, driven with xdotool as a
# person drives it: the pointer moved over a button and tapped (xvfb_pointer.py says what must be
# seen). SIZE is the X screen's size; WM, when given, is a window manager started first.
set -euo pipefail
game="$1" sampleworld="$2" work="$3" size="${4:-1280x1024}" wm="${5:-}"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work" && mkdir -p "$work"
"$sampleworld" "$work/world" >/dev/null
cd "$work/world"
cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -u
if [ -n "$wm" ]; then "$wm" >"$work/wm.log" 2>&1 & sleep 1; fi
python3 "$here/xvfb_pointer.py" "$game" "$work"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 ${size}x24" "$work/inner.sh" || { tail -n 20 "$work/game.log"; exit 1; }
