#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# End to end: the pause-menu example (a game that owns its loop, window and renderer) in a
# real window on Xvfb, driven by keys (xdotool): Escape tapped opens the menu over the frozen,
# darkened game and it stays open; the focus moves; the options dialog opens and closes;
# Escape at the root resumes; Quit to desktop ends the game with status 0. With a third
# argument, the paused screenshot is also kept there as PNG (docs/ takes it from here).
#   run_pause_menu_e2e.sh XWD_TOOL GAME [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
tool=$1 game=$2 keep=${3:-}
out=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null; xvfb_stop; rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

xvfb_start 800 450   # the game's window fills the screen
SDL_AUDIODRIVER=dummy "$game" >"$out/stdout" 2>&1 &
pid=$!
pixel() { "$tool" "$out/$1.xwd" - probe "$2" "$3"; }
shot() {
  sleep "${PADUI_E2E_SETTLE:-0.6}"
  xwd -root -silent -out "$out/$1.xwd"
}
expect_pixel() {  # screenshot x y RRGGBB what
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) of $1 is $got, expected $4"
}
expect_near() {  # screenshot x y RRGGBB what: each channel within 2
  local got i a b
  got=$(pixel "$1" "$2" "$3")
  for i in 0 2 4; do
    a=$((16#${got:$i:2})) b=$((16#${4:$i:2}))
    [ $((a - b)) -le 2 ] && [ $((b - a)) -le 2 ] || { fail "$5: pixel ($2, $3) of $1 is $got, expected about $4"; return; }
  done
}
game_colour=101840   # the game's background
panel=202020         # a dialog's panel
fill=1D5FB4          # the theme's focus fill

for _ in $(seq 60); do
  sleep 0.5
  xwd -root -silent -out "$out/start.xwd"
  [ "$(pixel start 20 20)" = $game_colour ] && break
done
expect_pixel start 20 20 $game_colour "the game draws its frame"

xdotool key Escape   # pressed and released at once: the release must not close what the press opened
shot paused
expect_pixel paused 255 118 $panel "Escape opens the pause menu's panel"
expect_near paused 20 20 080C20 "the game shows darkened by half around the panel"
expect_pixel paused 280 190 $fill "the menu starts on Resume"
[ -z "$keep" ] || "$tool" "$out/paused.xwd" "$keep/paused.png"

xdotool key Down
shot down
expect_pixel down 280 240 $fill "Down moves to Options"
expect_pixel down 280 190 $panel "Resume lost the focus"

xdotool key Return
shot options
expect_pixel options 212 160 $fill "Options opens on its first row"
expect_pixel options 195 90 $panel "the options panel, wider than the pause menu"

xdotool key Escape
shot back
expect_pixel back 280 240 $fill "Back returns to the pause menu, on Options"

xdotool key Escape
shot resumed
expect_pixel resumed 255 118 $game_colour "Back at the root resumes the game"

xdotool key Escape Down Down Return
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "Quit to desktop did not end the game"
  kill -TERM "$pid"
fi
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" -eq 0 ] || fail "exit status $status after Quit to desktop"
if grep -q "Mix_LoadWAV\|Error" "$out/stdout"; then fail "the sounds were not all found, or an error was logged"; fi
[ "$failures" -eq 0 ] || { cat "$out/stdout"; exit 1; }
echo "PASS"
