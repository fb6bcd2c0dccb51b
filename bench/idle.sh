#!/usr/bin/env bash
# Idle cost of the demo's scene on Xvfb: CPU time, voluntary context switches (wakeups) and
# frames over 10 s with no input, without and with one virtual joystick attached, in all
# and per thread.
#   bench/idle.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
build=$(cd "$1" && pwd)
seconds=10
trap 'xvfb_stop' EXIT
xvfb_start 800 600
ticks=$(getconf CLK_TCK)

# One line per thread: id, name, CPU ticks, voluntary context switches.
threads() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s %s %s\n' "$(basename "$task")" "$(tr ' ' '_' <"$task/comm")" \
      "$(awk '{print $14 + $15}' "$task/stat")" "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")"
  done | sort
}

for mode in "" --joystick; do
  log=$(mktemp)
  (cd "$build" && exec ./bench_demo_app $mode) >"$log" 2>&1 &
  pid=$!
  for i in $(seq 100); do grep -q "RenderFactory::CreateRenderer" "$log" && break; sleep 0.1; done
  sleep 2
  threads $pid >"$log.t0"
  sleep $seconds
  threads $pid >"$log.t1"
  kill -TERM $pid
  wait $pid || true
  frames=$(grep -o 'frames=[0-9]*' "$log" | cut -d= -f2)
  join "$log.t0" "$log.t1" | awk -v ticks="$ticks" -v seconds=$seconds -v pid=$pid -v mode="${mode:-no joystick}" \
    -v frames="$frames" '
    { cpu = ($6 - $3) * 1000 / ticks; wake = $7 - $4; total_cpu += cpu; total_wake += wake
      name = ($1 == pid) ? "main (event loop)" : $2
      if (cpu > 0 || wake > 0 || $1 == pid) lines = lines sprintf("    thread %-20s cpu_ms=%d wakeups=%d\n", name, cpu, wake) }
    END {
      printf "idle, %s: cpu_ms=%d over %ds (%.2f ms per second), wakeups=%d (%.1f per second), frames=%s in all (%d at start-up)\n",
        mode, total_cpu, seconds, total_cpu / seconds, total_wake, total_wake / seconds, frames, 2
      printf "%s", lines }'
  rm -f "$log" "$log.t0" "$log.t1"
done
