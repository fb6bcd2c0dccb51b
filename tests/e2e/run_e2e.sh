#!/usr/bin/env bash
# End to end: runs a toolkit program in a real window on Xvfb, checks what it reported,
# what it drew, and that SIGTERM ends it with status 0.
#   run_e2e.sh XWD_TOOL WORK_DIR EXPECTED_RENDERER PROGRAM [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

tool=$1 work=$2 renderer=$3
shift 3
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

xvfb_start 800 600
cd "$work"
run_capture_and_terminate "$out/stdout" "$out/screen.xwd" "RenderFactory::CreateRenderer" -- "$@"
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
  cp "$out/screen.png" "$work/e2e-$renderer.png"
  expect_pixel 150 150 C0C0C0
  expect_pixel 100 100 FF0000
  expect_pixel 299 199 FF0000
  expect_pixel 50 50 000000
  expect_pixel 400 400 000000
else
  fail "no screenshot"
fi
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
