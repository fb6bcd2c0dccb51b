#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Installs the build into a scratch prefix, then, as applications outside the project would:
# compiles every installed header on its own, builds and runs a small application through
# find_package(padui) and through pkg-config with make, and runs the installed demo from
# another directory.
#   run_install_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
source "$here/consumer_checks.sh"

check_headers_stand_alone "$prefix/include/padui"
check_no_folder_clash "$prefix/include/padui"
for archive in $(find "$prefix" -name 'libpadui*.a' | sort); do
  check_own_symbol_names "$archive"
done
build_with_cmake "$prefix" "$scratch/cmake"
build_with_pkg_config "$(dirname "$(find "$prefix" -name padui.pc)")" "$scratch"

# The installed demo finds its font from any working directory: its first frame draws the
# label without a font failure.
cd "$scratch"
run_to_first_frame "$prefix/bin/padui-demo" "$scratch/demo.out"
if grep -q "could not find font file" "$scratch/demo.out"; then
  echo "FAIL: the installed demo found no font"; cat "$scratch/demo.out"; exit 1
fi
echo "PASS: installed demo found its font from $scratch"

for face in Arimo-Regular Arimo-Bold; do
  [ -s "$prefix/share/padui/fonts/$face.ttf" ] || { echo "FAIL: $face.ttf is not installed"; exit 1; }
done
echo "PASS: the default font and its bold face are installed"

for sound in intro ok cancel scrollh scrollv scrollend; do
  file="$prefix/share/padui/sounds/$sound.wav"
  [ "$(head -c 4 "$file" 2>/dev/null)" = "RIFF" ] || { echo "FAIL: $file is not installed as a WAV file"; exit 1; }
done
echo "PASS: the six default sounds are installed"

glyphs=$(find "$prefix/share/padui/glyphs" -name '*.svg' 2>/dev/null | wc -l)
[ "$glyphs" -eq "$(find "$here/../../glyphs" -name '*.svg' | wc -l)" ] && [ "$glyphs" -gt 20 ] ||
  { echo "FAIL: $glyphs button pictures installed in $prefix/share/padui/glyphs"; exit 1; }
grep -q '<svg ' "$prefix/share/padui/glyphs/face.svg" || { echo "FAIL: face.svg is no SVG file"; exit 1; }
echo "PASS: the $glyphs button pictures of the prompts are installed"
