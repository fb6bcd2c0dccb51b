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

# compare BASE OTHER WHAT_BASE WHAT_OTHER WHAT_THE_RATIO_IS_OF: both per frame on each back end.
compare() {
  local backend base other
  for backend in SDL2 SDLGPU; do
    base=$(per_frame "$1_$backend")
    other=$(per_frame "$2_$backend")
    printf '%s: instructions per frame: %s=%s  %s=%s (%.3f of %s)\n' \
      "$backend" "$3" "$base" "$4" "$other" "$(echo "$other / $base" | bc -l)" "$5"
  done
}
compare MenuLabels MenuList "12 labels" "list of 100000" "the labels"
compare CoversFrame CoversMove "40 covers" "after a move" "the plain frame"
