#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The library of 2,000 covers: makes the covers in the build folder (once), runs bench_library
# there on the X display in DISPLAY, and draws docs/library-frames.png.
#   bench/library.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
covers="$build/library-covers"
out="$build/bench-results"
mkdir -p "$out"
if [ ! -f "$covers/cover1999.jpg" ]; then
  "$build/bench_library" --make-covers "$covers"
fi
(cd "$build" && env -u SDL_AUDIODRIVER ./bench_library "$covers" "$out/library-frames.dat" 2>/dev/null | grep '^library:')
gnuplot -e "frames='$out/library-frames.dat'; output='$here/../docs/library-frames.png'" "$here/library_frames.gnuplot"
echo "chart: docs/library-frames.png"
