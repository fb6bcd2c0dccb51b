#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Instructions per label texture, counted by Valgrind's callgrind (repeatable on a noisy
# machine): a Latin label and a mixed-script label of the same length, fonts open, and the
# first use of the fallback fonts (found and opened). With a second build directory (the
# same program built from an older tree), its Latin and mixed counts are printed beside this one's.
#   bench/text_instructions.sh BUILD_DIR [OLD_BUILD_DIR] [COUNT]     (default COUNT 200)
set -euo pipefail
build=$(cd "$1" && pwd)
old=${2:-}
count=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy

# Instructions inside MakeLabelTextures over the run, divided by the labels made in the last call.
per_label() {
  local dir=$1 kind=$2 labels=$3
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --compress-strings=no \
    --toggle-collect='*MakeLabelTextures*' "$dir/bench/bench_label_text" "$kind" "$labels" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$work/out"
}

# The first call (fonts opened) is counted too: the difference of two counts removes it.
steady() {
  local dir=$1 kind=$2
  local one many
  one=$(per_label "$dir" "$kind" 1)
  many=$(per_label "$dir" "$kind" "$count")
  echo "($many - $one) / ($count - 1) / 2" | bc -l
}

latin=$(steady "$build" latin)
mixed=$(steady "$build" mixed)
first=$(per_label "$build" first-fallback 1)
printf 'instructions per label texture: latin=%.0f mixed=%.0f (%.2f x latin); first label with fallback fonts found and opened=%.0f\n' \
  "$latin" "$mixed" "$(echo "$mixed / $latin" | bc -l)" "$first"
if [ -n "$old" ]; then
  old_latin=$(steady "$(cd "$old" && pwd)" latin)
  printf 'latin label, older tree=%.0f, this tree=%.0f (%.4f x)\n' "$old_latin" "$latin" "$(echo "$latin / $old_latin" | bc -l)"
  old_mixed=$(steady "$(cd "$old" && pwd)" mixed)
  printf 'mixed label, older tree=%.0f, this tree=%.0f (%.4f x)\n' "$old_mixed" "$mixed" "$(echo "$mixed / $old_mixed" | bc -l)"
fi
