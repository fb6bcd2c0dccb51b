#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Instructions per frame, counted by Valgrind's callgrind: the pause menu drawn into a
# program's own renderer next to the same screens in a window the toolkit owns (SDL2 back
# end), as a plain frame and with a focus move before each frame.
#   bench/overlay_instructions.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_frame() {  # benchmark frame-function
  PADUI_BENCH_ITERATIONS=200 valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" --compress-strings=no \
    --toggle-collect="*$2*" "$build/bench/bench_overlay" --benchmark_filter="^BM_$1(/.*)?$" >/dev/null 2>&1
  awk -v fn="$2" '
    /^summary:/ { total = $2 }
    /^cfn=/ { counting = index($0, fn) > 0 }
    /^calls=/ { if (counting) { split($1, c, "="); calls += c[2] } counting = 0 }
    END { if (calls > 0) printf "%.0f\n", total / calls; else print "nan" }' "$work/$1.out"
}

for kind in PauseMenu PauseMenuMove; do
  owned=$(per_frame "${kind}_OwnedWindow_SDL2" OwnedFrame)
  overlay=$(per_frame "${kind}_ProgramsRenderer" OverlayFrame)
  printf '%s: instructions per frame: owned window=%s  program'"'"'s renderer=%s (%.3f of the owned window)\n' \
    "$kind" "$owned" "$overlay" "$(echo "$overlay / $owned" | bc -l)"
done
