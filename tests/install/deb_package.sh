#!/usr/bin/env bash
# deb_package.sh BUILD APP_ID: packs BUILD (the release build of package_build.sh) as its .debs and
# checks them as Debian would take them: lintian --pedantic finds no error and no warning in either
# (the information tags it leaves are printed); quorvane holds the stripped program, its licence and
# its changelog, and depends on run-time packages only, each named once, among them
# quorvane-sampleworld, which holds the sample world (the same on every architecture).
set -euo pipefail
build="$1" id="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/qv-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { tail -n 20 "$work/cpack.log"; exit 1; }
game="$work/quorvane_1.0.0_$(dpkg --print-architecture).deb" world="$work/quorvane-sampleworld_1.0.0_all.deb"
[ -f "$game" ] && [ -f "$world" ] || { echo "not the two packages:"; ls "$work"; exit 1; }

for deb in "$game" "$world"; do
  lintian --pedantic --display-info --no-cfg "$deb" >"$work/lintian.log" 2>&1 || true
  sed "s|^|$(basename "$deb"): |" "$work/lintian.log"
  if grep -qE '^[EW]: ' "$work/lintian.log"; then echo "lintian: an error or a warning"; exit 1; fi
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  package="$(dpkg-deb -f "$deb" Package)"
  for file in ./usr/share/doc/$package/copyright ./usr/share/doc/$package/changelog.gz; do
    grep -qxF "$file" "$work/contents" || { echo "not in $package: $file"; exit 1; }
  done
  [ "$(dpkg-deb -f "$deb" Section)" = games ]
done

depends="$(dpkg-deb -f "$game" Depends)"
echo "Depends: $depends"
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libmpg123-0 'libavformat[0-9]+' \
               'libavcodec[0-9]+' 'libavutil[0-9]+' 'libswscale[0-9]+' 'libswresample[0-9]+' fonts-arphic-ukai \
               fonts-arphic-uming fonts-dejavu-core 'quorvane-sampleworld \(= 1\.0\.0\)'; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "missing dependency: $package"; exit 1; }
done
if grep -qE -- '-dev( |,|$)' <<<"$depends"; then echo "a -dev package among the dependencies"; exit 1; fi
named="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort)"
[ -z "$(uniq -d <<<"$named")" ] || { echo "named more than once: $(uniq -d <<<"$named" | tr '\n' ' ')"; exit 1; }
[ "$(dpkg-deb -f "$world" Architecture)" = all ] && [ -z "$(dpkg-deb -f "$world" Depends)" ]

# The program in quorvane, stripped; the sample world in quorvane-sampleworld only.
dpkg-deb -c "$game" | awk '{print $6}' >"$work/game"
dpkg-deb -c "$world" | awk '{print $6}' >"$work/world"
for file in ./usr/games/quorvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/man/man6/quorvane.6.gz \
            ./usr/share/man/zh_TW/man6/quorvane.6.gz ./usr/share/games/quorvane/screenshots/title.png \
            ./usr/share/games/quorvane/screenshots/board.png; do
  grep -qxF "$file" "$work/game" || { echo "not in quorvane: $file"; exit 1; }
done
for file in ./usr/share/games/quorvane/sampleworld/orv.hst ./usr/share/games/quorvane/sampleworld/Flags.dat; do
  grep -qxF "$file" "$work/world" || { echo "not in quorvane-sampleworld: $file"; exit 1; }
done
if grep -q '/sampleworld/' "$work/game"; then echo "the sample world in quorvane"; exit 1; fi
dpkg-deb -x "$game" "$work/root"
sections="$(readelf -S -W "$work/root/usr/games/quorvane")"
if grep -qE '\.(symtab|debug_[a-z]+) ' <<<"$sections"; then echo "the program is not stripped"; exit 1; fi
