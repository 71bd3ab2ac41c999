#!/usr/bin/env bash
# package_build.sh SOURCE OUT [LAUNCHER]: the build the .debs are made from, as the README makes it
# (a release build with Debian's hardening flags), of the program and the files it installs only;
# the compiler launcher of the build under test (a cache) is used when it has one.
set -euo pipefail
source="$1" out="$2" launcher="${3:-}"
options=(-DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF -DQV_DEBIAN_BUILDFLAGS=ON
         -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
[ -z "$launcher" ] || options+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher")
mkdir -p "$out"
log="$out/package-build.log"
cmake -S "$source" -B "$out" -G Ninja "${options[@]}" >"$log" 2>&1 || { tail -n 20 "$log"; exit 1; }
cmake --build "$out" -j "${QV_PACKAGE_JOBS:-4}" --target quorvane qv_install_files >>"$log" 2>&1 \
  || { tail -n 40 "$log"; exit 1; }
