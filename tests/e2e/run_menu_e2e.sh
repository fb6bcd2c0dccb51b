#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# End to end: the menu example in a real window on Xvfb, driven by keys (xdotool) and by a
# virtual game controller plugged in after start, with no configuration; the focus is checked by the pixels of the focus look. With a second
# argument, the screenshots are also kept there (docs/ takes them from here).
#   run_menu_e2e.sh XWD_TOOL DRIVER [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tool=$1 driver=$2 keep=${3:-}
out=$(mktemp -d)
trap 'exec 7>&- || true; [ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null; xvfb_stop; rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

xvfb_start 800 600
mkfifo "$out/pad"
SDL_AUDIODRIVER=dummy "$driver" <"$out/pad" >"$out/stdout" 2>&1 &
pid=$!
exec 7>"$out/pad"
for _ in $(seq 100); do
  grep -q "RenderFactory::CreateRenderer" "$out/stdout" && break
  sleep 0.1
done
# Until the first frame shows (the focused first entry), for slow runs under sanitizers.
for _ in $(seq 40); do
  sleep 0.5
  xwd -root -silent -out "$out/first.xwd"
  [ "$("$tool" "$out/first.xwd" - probe 210 154)" = 1D5FB4 ] && break
done

shot() {  # name: a screenshot now, as PNG too
  sleep "${PADUI_E2E_SETTLE:-0.6}"
  xwd -root -silent -out "$out/$1.xwd"
  "$tool" "$out/$1.xwd" "$out/$1.png"
  [ -z "$keep" ] || cp "$out/$1.png" "$keep/$1.png"
}
expect_pixel() {  # screenshot x y RRGGBB what
  local got
  got=$("$tool" "$out/$1.xwd" - probe "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) of $1 is $got, expected $4"
}
pad() { echo "$*" >&7; sleep 0.05; }  # held for less than the repeat delay
fill=1D5FB4        # the theme's focus fill
entry_y() { echo $((136 + $1 * 42 + 18)); }  # the middle of main-menu entry N

shot main
expect_pixel main 210 "$(entry_y 0)" $fill "the first entry has the focus at start"
expect_pixel main 210 "$(entry_y 1)" 000000 "the second entry is not focused"

xdotool key Down
shot key-down
expect_pixel key-down 210 "$(entry_y 1)" $fill "Down moves to the second entry"
expect_pixel key-down 210 "$(entry_y 0)" 000000 "the first entry lost the focus"

pad plug
sleep 0.5
grep -q "SDL Game controller .* added" "$out/stdout" || fail "the controller plugged in was not reported"
pad button dpdown press
pad button dpdown release
shot pad-down
expect_pixel pad-down 210 "$(entry_y 2)" $fill "the controller plugged in after start moves to the third entry"

pad button a press
pad button a release
shot library
ring=FFC832        # the theme's focus ring, around a focused cover's picture
details=142        # the grid starts below the focused cover's details: 130 px and the spacing
expect_pixel library 40 $((100 + details)) $ring "Select on the controller opens the library with its first cover focused"
xdotool key Right Down
shot library-moved
expect_pixel library-moved 186 $((230 + details)) $ring "Right and Down move through the grid"
expect_pixel library-moved 40 $((100 + details)) 000000 "the first cover lost the focus"

xdotool key Escape
shot back
expect_pixel back 210 "$(entry_y 2)" $fill "Back returns to the main menu, focus where it was"

xdotool key Down Return
shot options
expect_pixel options 300 120 $fill "Options opens with the first choice row focused"
chip=5A5A5A        # a choice row's chosen value
expect_pixel options 492 104 $chip "the focused row shows its chosen value apart from the focus"
expect_pixel options 615 245 $chip "the third row marks its chosen value without the focus"

# Back to the main menu, down to its last entry: Quit ends the program as closing its window does.
xdotool key Escape Down Down Return
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the Quit entry did not end the program"
  kill -TERM "$pid"
fi
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" -eq 0 ] || fail "exit status $status after Quit"
if grep -q "Mix_LoadWAV" "$out/stdout"; then fail "the default sounds were not all found"; fi
[ "$failures" -eq 0 ] || { cat "$out/stdout"; exit 1; }
echo "PASS"
