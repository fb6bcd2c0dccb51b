#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Instructions per frame, counted by Valgrind's callgrind (repeatable on a noisy machine,
# unlike time): the toolkit's frame on each back end next to the bare SDL frame.
#   bench/frame_instructions.sh BUILD_DIR [KIND] [COUNT]     (default: Labels 1000)
set -euo pipefail
build=$(cd "$1" && pwd)
kind=${2:-Labels}
count=${3:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_frame() {
  local variant=$1 function=$2
  valgrind --tool=callgrind --callgrind-out-file="$work/$variant.out" --compress-strings=no \
    --toggle-collect="*${function}*" "$build/bench/bench_frames" \
    --benchmark_filter="^BM_${kind}_${variant}/${count}\$" --benchmark_min_time=0.05 >/dev/null 2>&1
  awk -v fn="$function" '
    /^summary:/ { total = $2 }
    /^cfn=/ { counting = index($0, fn) > 0 }
    /^calls=/ { if (counting) { split($1, c, "="); calls += c[2] } counting = 0 }
    END { if (calls > 0) printf "%.0f\n", total / calls; else print "nan" }' "$work/$variant.out"
}

bare=$(per_frame Bare BareFrame)
printf '%s %s: instructions per frame: bare=%s' "$kind" "$count" "$bare"
for backend in SDL2 SDLGPU; do
  toolkit=$(per_frame "$backend" DrawFrame)
  printf '  %s=%s (%.3f of bare)' "$backend" "$toolkit" "$(echo "$toolkit / $bare" | bc -l)"
done
echo
