#!/usr/bin/env bash
# Idle cost of the demo's scene on Xvfb: CPU time, voluntary context switches (wakeups) and
# frames over 10 s with no input, without and with one virtual joystick attached.
#   bench/idle.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
build=$(cd "$1" && pwd)
seconds=10
trap 'xvfb_stop' EXIT
xvfb_start 800 600
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }

for mode in "" --joystick; do
  log=$(mktemp)
  (cd "$build" && exec ./bench_demo_app $mode) >"$log" 2>&1 &
  pid=$!
  for i in $(seq 100); do grep -q "RenderFactory::CreateRenderer" "$log" && break; sleep 0.1; done
  sleep 2
  cpu0=$(cpu_ticks $pid); wake0=$(wakeups $pid)
  sleep $seconds
  cpu1=$(cpu_ticks $pid); wake1=$(wakeups $pid)
  kill -TERM $pid; wait $pid || true
  frames=$(grep -o 'frames=[0-9]*' "$log" | cut -d= -f2)
  cpu_ms=$(( (cpu1 - cpu0) * 1000 / ticks ))
  printf 'idle%-11s cpu_ms=%d over %ds (%.2f ms per second)  wakeups=%d (%.1f per second)  frames_total=%s (%s after start-up)\n' \
    "${mode:- no-joystick}" "$cpu_ms" $seconds "$(echo "$cpu_ms / $seconds" | bc -l)" $((wake1 - wake0)) \
    "$(echo "($wake1 - $wake0) / $seconds" | bc -l)" "$frames" "$((frames - 2))"
  rm -f "$log"
done
