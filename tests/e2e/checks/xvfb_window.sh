#!/usr/bin/env bash
# Starts the real game in the sample world on a virtual X display, takes a picture of the screen
# after a few seconds and checks that the game's window drew something other than black.
set -euo pipefail
game="$1" sampleworld="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"
"$sampleworld" "$work/world" >/dev/null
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

cat >"$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -u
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
exit 0
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 800x600x24" "$work/inner.sh"
python3 "$work/check.py" "$work/screen.xwd" "$work/screen.png" || { tail -n 20 "$work/game.log"; exit 1; }
# Without its videos (as when each is skipped) the game goes on to the title.
rm -rf "$work/world/anm"
xvfb-run -a -s "-screen 0 800x600x24" "$work/inner.sh" title
python3 "$work/check.py" "$work/screen.xwd" "$work/title.png" title || { tail -n 20 "$work/game.log"; exit 1; }
