#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Rows of cards: makes the library's covers in the build folder (once, with bench_library), then
# runs bench_card_rows there on SDL's dummy video driver (the software renderer), five runs at
# each size, and prints each run's figures.
#   bench/card_rows.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
covers="$build/library-covers"
if [ ! -f "$covers/cover1999.jpg" ]; then
  "$build/bench_library" --make-covers "$covers"
fi
for size in 1920x1080 1280x720; do
  for _ in $(seq "$runs"); do
    (cd "$build" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./bench_card_rows "$covers" "$size" 2>/dev/null |
      grep '^card rows:')
  done
done
