# SPDX-License-Identifier: Zlib
# Helpers for running a program of ours on a virtual X display (Xvfb), taking a
# screenshot of it and ending it with SIGTERM. Sourced by scripts/demo and the
# end-to-end tests.

# Starts Xvfb on a free display (screen of $1 x $2) and exports DISPLAY.
xvfb_start() {
  local width=${1:-800} height=${2:-600}
  XVFB_DIR=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$XVFB_DIR/display" \
    >"$XVFB_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$XVFB_DIR/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$XVFB_DIR/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$XVFB_DIR/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$XVFB_DIR/display")"
  export DISPLAY
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  [ -n "${XVFB_DIR:-}" ] && rm -rf "$XVFB_DIR"
  XVFB_PID=
  XVFB_DIR=
}

# run_capture_and_terminate LOG XWD READY_TEXT -- PROGRAM [ARGS...]
# Runs the program with its standard output in LOG, waits until LOG holds READY_TEXT
# (then a little more for the first frame), dumps the screen to XWD, sends SIGTERM and
# sets RUN_STATUS to the program's exit status. With FRAME_PROBE="TOOL X Y RRGGBB" set, the
# screen is dumped again (for up to 20 s) until that pixel shows, for slow runs (sanitizers).
run_capture_and_terminate() {
  local log=$1 xwd=$2 ready=$3
  shift 4
  "$@" >"$log" 2>&1 &
  local pid=$! i
  for i in $(seq 200); do
    grep -qF "$ready" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep "${PADUI_FIRST_FRAME_WAIT:-1}"
  xwd -root -silent -out "$xwd" || true
  if [ -n "${FRAME_PROBE:-}" ]; then
    local probe
    read -r -a probe <<<"$FRAME_PROBE"
    for i in $(seq 40); do
      [ "$("${probe[0]}" "$xwd" - probe "${probe[1]}" "${probe[2]}" 2>/dev/null)" = "${probe[3]}" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.5
      xwd -root -silent -out "$xwd" || true
    done
  fi
  kill -TERM "$pid" 2>/dev/null || true
  set +e
  wait "$pid"
  RUN_STATUS=$?
  set -e
}
