#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The soak: 1,000,000 scripted actions through the menu example and a 100,000-entry list on
# each back end (the two back ends side by side, one per core), memory and textures sampled;
# prints each back end's summary and redraws docs/soak-memory.png. About 40 minutes.
#   bench/soak.sh BUILD_DIR [ACTIONS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
actions=${2:-1000000}
out="$build/bench-results/soak"
mkdir -p "$out"
for backend in SDL2 SDLGPU; do
  (cd "$build" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./bench_soak "$actions" "$backend" >"$out/$backend.txt" 2>&1) &
done
status=0
wait -n || status=1
wait -n || status=1
for backend in SDL2 SDLGPU; do
  grep '^soak summary' "$out/$backend.txt"
  grep '^soak backend' "$out/$backend.txt" | sed -E 's/.*action=([0-9]+) rss_kib=([0-9]+).*/\1 \2/' >"$out/$backend.dat"
done
gnuplot -e "sdl2='$out/SDL2.dat'; sdlgpu='$out/SDLGPU.dat'; output='$here/../docs/soak-memory.png'" \
  "$here/soak_memory.gnuplot"
echo "chart: docs/soak-memory.png"
exit $status
