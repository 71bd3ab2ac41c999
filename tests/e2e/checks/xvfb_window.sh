#!/usr/bin/env bash
# Starts the real game in the sample world on a virtual X display, takes a picture of the screen
# after a few seconds and checks that the game's window drew something other than black.
# The title is shown on a desktop larger than the game's screen and with no window manager: the
# window must show the whole frame letterboxed (two corners of it compared with the headless
# screenshot of the same frame), and it must be mapped once only (no window made twice).
set -euo pipefail
game="$1" sampleworld="$2" work="$3" qvplay="${4:-}"
rm -rf "$work" && mkdir -p "$work"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
# Nothing lands in a real home: the game's folders, and the caches of the libraries it loads (the
# emulated OpenGL keeps its shaders in XDG_CACHE_HOME), live in WORK.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_PICTURES_DIR="$work/pictures"
mkdir -p "$HOME"
# A copy of the world the ctest run wrote once (or a new one outside ctest).
sh "$(dirname "$0")/sampleworld_once.sh" "$sampleworld" "$work/world" >/dev/null
cd "$work/world"

cat >"$work/check.py" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
header_size, width, height, bpp, bpl, ncolors = header[0], header[4], header[5], header[11], header[12], header[19]
pixels = data[header_size + 12 * ncolors:]
lit = sum(1 for i in range(0, min(len(pixels), bpl * height), 4) if pixels[i:i + 3] != b"\0\0\0")
print(f"screen {width}x{height}, {bpp} bits: {lit} pixels not black")
# A copy for a person to look at.
import zlib
rows = b"".join(b"\0" + bytes(c for i in range(0, width * 4, 4) for c in (pixels[y * bpl + i + 2], pixels[y * bpl + i + 1], pixels[y * bpl + i])) for y in range(height))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
open(sys.argv[2], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
if len(sys.argv) > 3:
    # The title: its golden lettering must be on the screen.
    gold = sum(1 for i in range(0, min(len(pixels), bpl * height), 4)
               if pixels[i + 2] > 0xD8 and pixels[i + 1] > 0xC8 and 0x70 < pixels[i] < 0xC8)
    print(f"{gold} pixels of the title's lettering")
    sys.exit(0 if gold > 1000 else 1)
sys.exit(0 if lit > width * height // 10 else 1)
PY

# The letterboxed frame on the screen against the headless screenshot PNG: the bars must be black
# and two corners of the frame (around the lettering and the buttons, away from the cursor) must be
# the screenshot's pixels, scaled.
cat >"$work/letterbox.py" <<'PY'
import struct, sys, zlib
def xwd(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    px = data[h[0] + 12 * h[19]:]
    return h[4], h[5], lambda x, y: (px[y * h[12] + x * 4 + 2], px[y * h[12] + x * 4 + 1], px[y * h[12] + x * 4])
def png(path):
    data = open(path, "rb").read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            p = a + b - c
            pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else (b if abs(p - b) <= abs(p - c) else c)][f]
            line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        prev = line
    return lambda x, y: tuple(rows[y][x * channels:x * channels + 3])
width, height, screen = xwd(sys.argv[1])
frame = png(sys.argv[2])
# The rectangle the game shows its 800 x 600 screen in.
w, h = (height * 800 // 600, height) if width * 600 > height * 800 else (width, width * 600 // 800)
left, top = (width - w) // 2, (height - h) // 2
bars = [(x, y) for x in range(0, width, 7) for y in list(range(0, top)) + list(range(top + h, height))]
bars += [(x, y) for y in range(0, height, 7) for x in list(range(0, left)) + list(range(left + w, width))]
dark = sum(1 for x, y in bars if screen(x, y) == (0, 0, 0))
samples = [(x, y) for x in range(0, 380, 3) for y in range(0, 280, 3)] + [(x, y) for x in range(480, 800, 3) for y in range(380, 600, 3)]
same = sum(1 for x, y in samples
           if max(abs(a - b) for a, b in zip(screen(left + (2 * x + 1) * w // 1600, top + (2 * y + 1) * h // 1200), frame(x, y))) <= 6)
print(f"frame at {left},{top} {w}x{h} on {width}x{height}: {same} of {len(samples)} corner samples match, {dark} of {len(bars)} bar samples black")
sys.exit(0 if same >= len(samples) * 99 // 100 and dark == len(bars) else 1)
PY

cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -u
# Every window mapped on the screen (there is no window manager: only the game maps windows).
xev -root -event substructure >"$work/\${1:-screen}-xev.log" 2>&1 &
xev=\$!
sleep 0.2
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
pid=\$!
# A few tries: the sanitizer build starts slowly. The test run sets the dummy video driver for
# the headless tests; this one wants the real window.
for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
  sleep 1
  xwd -root -silent -out "$work/screen.xwd" && python3 "$work/check.py" "$work/screen.xwd" "$work/\${1:-screen}.png" \${1:-} && break
done
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
kill \$xev 2>/dev/null
exit 0
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 800x600x24" "$work/inner.sh"
python3 "$work/check.py" "$work/screen.xwd" "$work/screen.png" || { tail -n 20 "$work/game.log"; exit 1; }
# Without its videos (as when each is skipped) the game goes on to the title, here on a desktop of
# another shape and twice the size, with no window manager to make the window full screen.
rm -rf "$work/world/anm"
xvfb-run -a -s "-screen 0 1600x1280x24" "$work/inner.sh" title
python3 "$work/check.py" "$work/screen.xwd" "$work/title.png" title || { tail -n 20 "$work/game.log"; exit 1; }
if [ -n "$qvplay" ]; then
  "$qvplay" --data "$work/world" --frames 60 --shot "60:$work/title-headless.png" >/dev/null
  python3 "$work/letterbox.py" "$work/screen.xwd" "$work/title-headless.png" || { tail -n 20 "$work/game.log"; exit 1; }
fi
maps="$(grep -c '^MapNotify' "$work/title-xev.log" || true)"
echo "windows mapped: $maps"
[ "$maps" -eq 1 ] || { grep -A1 -E '^(Create|Destroy|Map|Unmap)Notify' "$work/title-xev.log"; exit 1; }
