#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Instructions per frame, counted by Valgrind's callgrind: the menu's options screen at 1080p
# switched to another theme with sdl::ApplyTheme and drawn, a focus move and its frame, and the
# screen stack rebuilt in another theme and drawn (bench_theme_switch, 12 rounds: each change
# of the cycle four times a kind).
#   bench/theme_switch_instructions.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_frame() {  # frame-function
  valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" --compress-strings=no \
    --toggle-collect="*$1*" "$build/bench/bench_theme_switch" 12 >/dev/null 2>&1
  awk -v fn="$1" '
    /^summary:/ { total = $2 }
    /^cfn=/ { counting = index($0, fn) > 0 }
    /^calls=/ { if (counting) { split($1, c, "="); calls += c[2] } counting = 0 }
    END { if (calls > 0) printf "%.0f\n", total / calls; else print "nan" }' "$work/$1.out"
}

move=$(per_frame MoveFrame)
switch=$(per_frame SwitchFrame)
rebuild=$(per_frame RebuildFrame)
printf 'instructions per frame: focus move=%s  theme switch=%s (%.3f of the move)  rebuild=%s (%.3f of the switch)\n' \
  "$move" "$switch" "$(echo "$switch / $move" | bc -l)" "$rebuild" "$(echo "$rebuild / $switch" | bc -l)"
