#!/usr/bin/env bash
# Builds the toolkit inside an application, through add_subdirectory and through FetchContent,
# and runs the application each time.
#   run_subproject_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for via in subdirectory fetchcontent; do
  cmake -S "$here/subproject" -B "$scratch/$via" -DPADUI_SOURCE="$source_dir" -DPADUI_VIA="$via" >/dev/null
  cmake --build "$scratch/$via" -j 2 >/dev/null
  "$scratch/$via/consumer"
  echo "PASS: built through $via and ran"
done
