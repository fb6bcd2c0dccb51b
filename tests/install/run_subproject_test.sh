#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Builds the toolkit inside an application, through add_subdirectory and through FetchContent,
# and runs the application each time; then installs the first build and runs the README's
# example against the installed data.
#   run_subproject_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$here/consumer_checks.sh"
for via in subdirectory fetchcontent; do
  cmake -S "$here/subproject" -B "$scratch/$via" -DPADUI_SOURCE="$source_dir" -DPADUI_VIA="$via" \
    -DCMAKE_INSTALL_PREFIX="$scratch/$via-prefix" >/dev/null
  cmake --build "$scratch/$via" -j 2 >/dev/null
  "$scratch/$via/consumer"
  echo "PASS: built through $via and ran"
done

# The toolkit installed where its build was configured to go, and the README's example built
# beside it (not in the install's bin folder), started from another directory: it finds the
# default font and the default sounds in the installed data folder.
cmake --install "$scratch/subdirectory" >/dev/null
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
run_to_first_frame "$scratch/subdirectory/readme_app" "$scratch/readme.out"
for failure in "could not find font file" "RenderTextToTexture failed" "Mix_LoadWAV" "could not find sound file"; do
  if grep -q "$failure" "$scratch/readme.out"; then
    echo "FAIL: the README example run from $scratch/elsewhere logged: $failure"; cat "$scratch/readme.out"; exit 1
  fi
done
echo "PASS: the README example found the installed font and sounds from another directory"
