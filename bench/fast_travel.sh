#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Fast travel through a list sorted by title: the presses from the first to the last of 5,000
# titles, and the instructions of one NextLetter jump at 1,000 and at 100,000 titles, counted
# by Valgrind's callgrind (the same count on every run of the same binary).
#   bench/fast_travel.sh BUILD_DIR [CORPUS]     (default corpus: the GPL-3 text of base-files)
set -euo pipefail
build=$(cd "$1" && pwd)
corpus=${2:-/usr/share/common-licenses/GPL-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy

"$build/bench/bench_fast_travel" presses "$corpus"

jump() {
  local count=$1
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --compress-strings=no \
    --toggle-collect='*JumpOnce*' "$build/bench/bench_fast_travel" jump "$count" "$corpus" >"$work/said" 2>/dev/null
  printf '%s; instructions %s\n' "$(cat "$work/said")" "$(awk '/^summary:/ { print $2 }' "$work/out")"
}
jump 1000
jump 100000
