#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# How faithfully the toolkit draws real icon themes: a seeded sample of icons of the Adwaita,
# Papirus and Breeze themes drawn at 64 x 64 by the toolkit and by rsvg-convert (the renderer
# those themes are made for), compared in premultiplied RGBA. Prints
#   svg fidelity: N of M faithful (P %)
# per theme and in all, the time the toolkit spent drawing, and the tolerance check (the
# reference's own antialiasing differences pass, a 2-pixel shift fails). Side-by-side pictures
# of failures (ours | reference) land in <out>/failures. Then the sample is drawn with and
# without the preparation step, alternating, in one process (SVG_TIME_ROUNDS rounds, default 9).
# Last, every icon of the themes is drawn once: none may be refused.
#   bench/svg_fidelity.sh [sample-size]        (default 3000; BUILD_DIR=build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
sample_size=${1:-3000}
build=${BUILD_DIR:-build/release}
out=$build/svg-fidelity
seed=29

# Bench-only packages (the themes are large, so they are not part of scripts/setup).
packages=(librsvg2-bin adwaita-icon-theme papirus-icon-theme breeze-icon-theme)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "svg_fidelity: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target bench_svg_fidelity >/dev/null
tool=$(find "$build" -name bench_svg_fidelity -type f -perm -u+x | head -1)

mkdir -p "$out/ref64" "$out/ref256" "$out/failures"
rm -f "$out"/failures/*.png

# Every icon file of the three themes (links are the same pictures under other names).
list_theme() { # theme-label folders...
  local label=$1
  shift
  find "$@" -name '*.svg' -type f 2>/dev/null | LC_ALL=C sort | sed "s|^|$label\t|"
}
{
  list_theme Adwaita /usr/share/icons/Adwaita
  list_theme Papirus /usr/share/icons/Papirus* /usr/share/icons/ePapirus*
  list_theme Breeze /usr/share/icons/breeze /usr/share/icons/breeze-dark
} >"$out/all.tsv"
echo "icons in the themes: $(wc -l <"$out/all.tsv")"

# The seeded sample: the same icons on every run and machine.
shuf -n "$sample_size" --random-source=<(yes "$seed") "$out/all.tsv" >"$out/sample.tsv"

# Reference pictures, drawn once and kept.
# A picture is named by its icon's path, slashes made underscores.
references() { # size, then the icons without a picture of that size
  local size=$1
  shift
  for svg; do
    rsvg-convert -w "$size" -h "$size" -o "$OUT/ref$size/${svg//\//_}.png" "$svg" 2>/dev/null ||
      rm -f "$OUT/ref$size/${svg//\//_}.png"
  done
}
export -f references
export OUT=$out
without_picture() { # size
  while IFS=$'\t' read -r _ svg; do
    [ -s "$out/ref$1/${svg//\//_}.png" ] || printf '%s\0' "$svg"
  done
}
without_picture 64 <"$out/sample.tsv" | xargs -0 -r -n 50 -P "$(nproc)" bash -c 'references 64 "$@"' _
head -n 300 "$out/sample.tsv" | without_picture 256 | xargs -0 -r -n 50 -P "$(nproc)" bash -c 'references 256 "$@"' _

: >"$out/compare.tsv"
: >"$out/calibrate.tsv"
n=0
while IFS=$'\t' read -r theme svg; do
  key=${svg//\//_}
  printf '%s\t%s\t%s\n' "$theme" "$svg" "$out/ref64/$key.png" >>"$out/compare.tsv"
  if [ $n -lt 300 ]; then
    printf '%s\t%s\t%s\n' "$theme" "$out/ref64/$key.png" "$out/ref256/$key.png" >>"$out/calibrate.tsv"
  fi
  n=$((n + 1))
done <"$out/sample.tsv"

export SDL_VIDEODRIVER=dummy
"$tool" calibrate "$out/calibrate.tsv"
"$tool" compare "$out/compare.tsv" "$out/failures" | grep -E '^svg (fidelity|draw time)'
"$tool" time "$out/sample.tsv" "${SVG_TIME_ROUNDS:-9}" | grep -E '^svg draw time'
"$tool" all "$out/all.tsv" | grep -E '^(svg all icons|refused)'
echo "failures: $out/failures (failures.tsv lists them with their scores)"
