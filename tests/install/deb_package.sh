#!/usr/bin/env bash
# deb_package.sh BUILD APP_ID: packs BUILD as a .deb and checks its dependencies (the run-time
# libraries and fonts the game needs, never a -dev package) and that it holds the installed files.
set -euo pipefail
build="$1" id="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/qv-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# zstd: the quickest of the compressions dpkg reads; the package itself is packed as Debian packs.
(cd "$build" && cpack -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd >"$work/cpack.log") || { tail -n 20 "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libmpg123-0 'libavformat[0-9]+' \
               'libavcodec[0-9]+' 'libswscale[0-9]+' fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "missing dependency: $package"; exit 1; }
done
if grep -qE -- '-dev( |,|$)' <<<"$depends"; then echo "a -dev package among the dependencies"; exit 1; fi
[ "$(dpkg-deb -f "$deb" Section)" = games ]
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for file in ./usr/games/quorvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/man/man6/quorvane.6.gz \
            ./usr/share/games/quorvane/sampleworld/orv.hst ./usr/share/games/quorvane/sampleworld/Flags.dat; do
  grep -qxF "$file" "$work/contents" || { echo "not in the package: $file"; exit 1; }
done
