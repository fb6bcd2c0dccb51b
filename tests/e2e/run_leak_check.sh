#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The demo's whole run (start, frames, SIGTERM) under Valgrind on Xvfb: no memory error and
# nothing definitely lost, apart from the suppressed findings inside system libraries.
#   run_leak_check.sh WORK_DIR PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
work=$1 program=$2
out=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$out"' EXIT
xvfb_start 800 600
cd "$work"
export PADUI_FIRST_FRAME_WAIT=4
run_capture_and_terminate "$out/log" "$out/screen.xwd" "RenderFactory::CreateRenderer" -- \
  valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=99 --keep-debuginfo=yes \
  --suppressions="$here/valgrind.supp" --num-callers=30 "$program"
grep -E "definitely lost|indirectly lost|ERROR SUMMARY" "$out/log" || true
if [ "$RUN_STATUS" -ne 0 ]; then
  echo "FAIL: exit status $RUN_STATUS (99: Valgrind found errors or definite leaks)"
  grep -vE "driver [0-9]" "$out/log" | tail -80
  exit 1
fi
echo "PASS"
