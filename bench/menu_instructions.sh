#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Instructions per frame, counted by Valgrind's callgrind: the 100,000-entry list with 12 showing
# next to 12 plain labels, and the 40-cover grid's frame after a move next to its plain frame,
# on each back end.
#   bench/menu_instructions.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_frame() {
  local name=$1
  PADUI_BENCH_ITERATIONS=200 valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" --compress-strings=no \
    --toggle-collect="*MenuFrame*" "$build/bench/bench_menu" \
    --benchmark_filter="^BM_${name}(/.*)?$" >/dev/null 2>&1
  awk '
    /^summary:/ { total = $2 }
    /^cfn=/ { counting = index($0, "MenuFrame") > 0 }
    /^calls=/ { if (counting) { split($1, c, "="); calls += c[2] } counting = 0 }
    END { if (calls > 0) printf "%.0f\n", total / calls; else print "nan" }' "$work/$name.out"
}

for backend in SDL2 SDLGPU; do
  labels=$(per_frame "MenuLabels_$backend")
  list=$(per_frame "MenuList_$backend")
  printf '%s: instructions per frame: 12 labels=%s  list of 100000=%s (%.3f of the labels)\n' \
    "$backend" "$labels" "$list" "$(echo "$list / $labels" | bc -l)"
done
for backend in SDL2 SDLGPU; do
  frame=$(per_frame "CoversFrame_$backend")
  move=$(per_frame "CoversMove_$backend")
  printf '%s: instructions per frame: 40 covers=%s  after a move=%s (%.3f of the plain frame)\n' \
    "$backend" "$frame" "$move" "$(echo "$move / $frame" | bc -l)"
done
