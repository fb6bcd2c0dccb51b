#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# End to end: runs a toolkit program in a real window on Xvfb, checks what it reported,
# what it drew, and that SIGTERM ends it with status 0.
#   run_e2e.sh XWD_TOOL WORK_DIR EXPECTED_RENDERER SCENE PROGRAM [ARGS...]
# SCENE "demo" checks the demo's label; "box" also checks the focused box of the test program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

tool=$1 work=$2 renderer=$3 scene=$4
shift 4
out=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_line() { grep -qxF -- "$1" "$out/stdout" || fail "missing line: $1"; }
expect_pixel() {
  local got
  got=$("$tool" "$out/screen.xwd" - probe "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2) is $got, expected $3"
}
# expect_count X Y W H RRGGBB MIN MAX: pixels of that colour in the area
expect_count() {
  local got
  got=$("$tool" "$out/screen.xwd" - count "$1" "$2" "$3" "$4" "$5")
  { [ "$got" -ge "$6" ] && [ "$got" -le "$7" ]; } || fail "$got pixels of $5 in ($1, $2, $3, $4), expected $6..$7"
}

xvfb_start 800 600
cd "$work"
# The label's red outline at the top left says the first frame is on the screen.
FRAME_PROBE="$tool 0 0 FF0000" run_capture_and_terminate "$out/stdout" "$out/screen.xwd" \
  "RenderFactory::CreateRenderer" -- "$@"
echo "--- program output"
cat "$out/stdout"
echo "---"

[ "$RUN_STATUS" -eq 0 ] || fail "exit status $RUN_STATUS after SIGTERM, expected 0"
expect_line "SDL, video driver list:"
expect_line "SDL: using video driver=x11"
expect_line "SDL: number of joysticks=0"
expect_line "RenderFactory::CreateRenderer, renderer=$renderer, size(800, 600), title=test, fullscreen=no"
if [ "$renderer" = "SDL2" ]; then
  expect_line "SDL rendering info:"
  grep -qE '^  renderer=[a-z0-9_]+$' "$out/stdout" || fail "no renderer line"
fi
if [ -s "$out/screen.xwd" ]; then
  "$tool" "$out/screen.xwd" "$out/screen.png"
  cp "$out/screen.png" "$work/e2e-$scene-$renderer.png"
  # The label: a red outline on its 200 x 100 rectangle, white text at its top left
  # inside it, black elsewhere.
  expect_count 0 0 200 1 FF0000 200 200
  expect_count 0 99 200 1 FF0000 200 200
  expect_count 0 0 1 100 FF0000 100 100
  expect_count 199 0 1 100 FF0000 100 100
  expect_count 1 1 198 98 FFFFFF 40 4000
  expect_count 1 1 198 98 FF0000 0 0
  expect_count 1 40 198 59 000000 11682 11682
  expect_count 200 0 600 200 000000 120000 120000
  if [ "$scene" = "box" ]; then
    expect_pixel 350 250 C0C0C0
    expect_pixel 300 200 FF0000
    expect_pixel 499 299 FF0000
    expect_pixel 700 500 000000
  fi
else
  fail "no screenshot"
fi
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
