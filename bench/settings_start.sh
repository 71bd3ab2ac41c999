#!/usr/bin/env bash
# Start-up with a settings file of 1 MB against the sample world's own, through qvplay (a Release
# build is meant): each run starts the game and ends after its first frame.
#   bench/settings_start.sh BUILD_DIR [RUNS]
# RUNS runs of each (default 5), alternated in one loop. Prints the median wall time of each and
# their ratio (the large file's over the sample world's own).
set -euo pipefail
build=$(cd "${1:?usage: bench/settings_start.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
"$build/qv-sampleworld" "$work/own" >/dev/null
cp -a "$work/own" "$work/large"
# Short records of distinct keys after the world's own, just under the reader's 1 MB cap.
python3 - "$work/large/Tevrin.ini" <<'PY'
import sys
path = sys.argv[1]
data = open(path, 'rb').read()
n = 0
while len(data) < (1 << 20) - 32:
    data += b'K%d=%d\0' % (n, n % 10)
    n += 1
open(path, 'wb').write(data)
print('%d records, %d bytes' % (n, len(data)))
PY
declare -A times
for ((i = 0; i < runs; i++)); do
  for world in own large; do
    start=$(date +%s.%N)
    "$build/qvplay" --data "$work/$world" --frames 1 >/dev/null 2>&1
    end=$(date +%s.%N)
    times[$world]+="$(echo "$end - $start" | bc) "
  done
done
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
own=$(median "${times[own]}")
large=$(median "${times[large]}")
echo "start to first frame, median of $runs: own settings ${own} s, 1 MB settings ${large} s"
echo "ratio $(echo "scale=2; $large / $own" | bc)"
