#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Start-up to the first presented frame and peak resident memory: the demo's scene against a
# bare SDL + SDL_ttf program drawing the same text in the same window, on Xvfb.
#   bench/startup.sh BUILD_DIR RUNS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
build=$(cd "$1" && pwd)
runs=${2:-10}
trap 'xvfb_stop' EXIT
xvfb_start 800 600
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

declare -A first wall rss
for program in "bench_demo_app --first-frame" "bench_bare_app"; do
  name=${program%% *}
  : >"/tmp/startup-$name"
  for i in $(seq "$runs"); do
    t0=$(date +%s%N)
    line=$(cd "$build" && ./$program 2>/dev/null | grep '^bench ')
    t1=$(date +%s%N)
    presented=$(echo "$line" | grep -o 'first_frame_epoch_ms=[0-9.]*' | cut -d= -f2)
    echo "$line exec_to_first_frame_ms=$(echo "$presented - $t0 / 1000000" | bc -l) $(( (t1 - t0) / 1000 ))" \
      >>"/tmp/startup-$name"
  done
  first[$name]=$(grep -o 'exec_to_first_frame_ms=[0-9.]*' "/tmp/startup-$name" | cut -d= -f2 | median)
  rss[$name]=$(grep -o 'maxrss_kb=[0-9]*' "/tmp/startup-$name" | cut -d= -f2 | median)
  wall[$name]=$(awk '{print $NF / 1000}' "/tmp/startup-$name" | median)
  [ -n "${PADUI_BENCH_VERBOSE:-}" ] && cat "/tmp/startup-$name"
  rm -f "/tmp/startup-$name"
  printf '%-15s first_frame_ms=%.1f (exec to first present)  process_ms=%.1f (exec to exit)  peak_rss_kb=%d\n' \
    "$name" "${first[$name]}" "${wall[$name]}" "${rss[$name]}"
done
printf 'ratios toolkit/bare: first_frame=%.2f process=%.2f peak_rss=%.2f\n' \
  "$(echo "${first[bench_demo_app]} / ${first[bench_bare_app]}" | bc -l)" \
  "$(echo "${wall[bench_demo_app]} / ${wall[bench_bare_app]}" | bc -l)" \
  "$(echo "${rss[bench_demo_app]} / ${rss[bench_bare_app]}" | bc -l)"
