#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Idle cost on Xvfb: CPU time and voluntary context switches (wakeups) over 10 s with no
# input, in all and per thread, for the bare SDL program and the demo's scene, without and
# with one virtual joystick, with the audio device kept open and after it went to standby, and
# with a screensaver waiting (its one wake is the idle deadline: none while it waits).
# The window starts 6 s after the program: the start-up sound (under 1 s) has ended and the
# 3 s standby delay has passed.
#   bench/idle.sh BUILD_DIR [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
build=$(cd "$1" && pwd)
seconds=${2:-10}
trap 'xvfb_stop' EXIT
xvfb_start 800 600
ticks=$(getconf CLK_TCK)

# One line per thread: id, name, CPU ticks, voluntary context switches.
threads() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s %s %s\n' "$(basename "$task")" "$(tr ' ' '_' <"$task/comm")" \
      "$(awk '{print $14 + $15}' "$task/stat")" "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")"
  done 2>/dev/null | sort
}

measure() {
  local label=$1
  shift
  local log
  log=$(mktemp)
  (cd "$build" && exec "$@") >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do grep -q "RenderFactory::CreateRenderer\|bench first frame presented" "$log" && break; sleep 0.1; done
  sleep 6
  threads $pid >"$log.t0"
  sleep "$seconds"
  threads $pid >"$log.t1"
  kill -TERM $pid
  wait $pid || true
  # Threads that started or ended inside the window count from zero or up to their end.
  join -a 2 -e 0 -o 0,1.2,1.3,1.4,2.2,2.3,2.4 "$log.t0" "$log.t1" | awk -v ticks="$ticks" -v seconds="$seconds" \
    -v pid=$pid -v label="$label" '
    { name = ($5 != "0") ? $5 : $2
      cpu = ($6 - $3) * 1000 / ticks; wake = $7 - $4; total_cpu += cpu; total_wake += wake
      if ($1 == pid) name = "main (event loop)"
      if (cpu > 0 || wake > 0 || $1 == pid) lines = lines sprintf("    thread %-20s cpu_ms=%d wakeups=%d\n", name, cpu, wake) }
    END {
      printf "idle, %s: cpu_ms=%d over %ds (%.2f ms per second), wakeups=%d (%.1f per second)\n",
        label, total_cpu, seconds, total_cpu / seconds, total_wake, total_wake / seconds
      printf "%s", lines }'
  rm -f "$log" "$log.t0" "$log.t1"
}

measure "bare SDL program, no joystick" ./bench_bare_app --wait
measure "bare SDL program, one virtual joystick" ./bench_bare_app --wait --joystick
measure "demo, no joystick, audio kept open" ./bench_demo_app --no-standby
measure "demo, no joystick, after audio standby" ./bench_demo_app
measure "demo, one virtual joystick, after audio standby" ./bench_demo_app --joystick
measure "demo with a screensaver due after the window (idle 60 s), after audio standby" \
  ./bench_demo_app --screensaver 60000
measure "demo with a screensaver that dims inside the window (idle 11 s: about 5 s in), after audio standby" \
  ./bench_demo_app --screensaver 11000
measure "demo, one virtual joystick, SDL polling it, audio kept open" \
  ./bench_demo_app --joystick --sdl-polls-joysticks --no-standby
