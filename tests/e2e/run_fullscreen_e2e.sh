#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# End to end: the menu example full screen on a 1280 x 720 display (Xvfb) asked for 1920 x
# 1080, in the TV look, which turns Settings.fullscreenAtDisplaySize on: the window is made at
# the display's size (one made larger than its display draws a part of itself on Xvfb). The screens are laid out at the display's size, whole: the
# focused first entry's fill lies in the home screen's menu column on the left, where the
# 720p layout puts it and at the size it gives it (a layout at 1920 x 1080 would put it wider
# and further right, and be cut at the right and bottom).
#   run_fullscreen_e2e.sh XWD_TOOL MENU_EXAMPLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tool=$1 example=$2
out=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null; xvfb_stop; rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

xvfb_start 1280 720
SDL_AUDIODRIVER=dummy "$example" --fullscreen --size 1920x1080 --theme dark >"$out/stdout" 2>&1 &
pid=$!
fill=1F5FD6  # the dark variant's focus fill
count() { "$tool" "$out/shot.xwd" - count "$1" "$2" "$3" "$4" $fill; }
left=0
for _ in $(seq 40); do
  sleep 0.5
  xwd -root -silent -out "$out/shot.xwd"
  left=$(count 0 0 640 720)
  [ "$left" -gt 0 ] && break
done
sleep "${PADUI_E2E_SETTLE:-0.6}"
xwd -root -silent -out "$out/shot.xwd"
left=$(count 0 0 640 720)
right=$(count 640 0 640 720)
echo "focus fill: $left pixels left of the middle, $right right of it"
[ "$left" -gt 2000 ] || fail "no focused entry on the left half ($left pixels)"
[ "$right" -eq 0 ] || fail "the focused entry reaches the right half ($right pixels)"
# Full screen at 720p the menu column spans x 128 to 501 (the action-safe area's 64 pixels, then
# the screen's inset); at the 1080p layout it would reach x 752.
past=$(count 520 0 120 720)
[ "$past" -eq 0 ] || fail "the focused entry reaches past the 720p menu column ($past pixels)"
# At 720p the entry is 373 x 51 pixels less its text; at the 1080p layout it would be 560 x 76.
total=$((left + right))
[ "$total" -lt 27234 ] || fail "the entry has the 1080p layout's size ($total pixels)"
grep -q "RenderFactory::CreateRenderer, renderer=SDLGPU, size(1280, 720), title=padui menu, fullscreen=yes" \
  "$out/stdout" || fail "the window was not made at the display's size, full screen"
kill -TERM "$pid"
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
[ "$failures" -eq 0 ] || { cat "$out/stdout"; exit 1; }
echo "PASS"
