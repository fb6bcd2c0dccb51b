#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Idle after motion, measured from outside the process: bench_motion --idle-after-motion moves
# the focus, holds Down through a glide and then does nothing; from the moment it says the last
# animation ended, this script reads every thread's CPU ticks (utime + stime, /proc/PID/task/*/stat)
# and voluntary context switches (/proc/PID/task/*/status) over SECONDS, leaving out the bench's
# own driver thread. RUNS runs without sound files and RUNS with the default sounds, on SDL's
# dummy audio driver (a real device thread, as a program on a machine with sound has), on Xvfb.
# The window starts once the animation has ended and the audio device stood by: a sound played
# by the last move keeps the device open for AudioSettings.standbyAfterMs after it (the run
# line gives when it stood by, measured in the process every 10 ms).
# Prints one line per run, then the runs with 0 wakeups and 0 ticks of each kind.
#   bench/idle_after_motion.sh BUILD_DIR [RUNS] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
build=$(cd "$1" && pwd)
runs=${2:-10}
seconds=${3:-10}
trap 'xvfb_stop' EXIT
xvfb_start 800 600
ticks=$(getconf CLK_TCK)

# One line per thread but the driver: id, CPU ticks, voluntary context switches.
threads() {
  local task
  for task in /proc/"$1"/task/*; do
    [ "$(cat "$task/comm" 2>/dev/null)" = "bench-driver" ] && continue
    printf '%s %s %s\n' "$(basename "$task")" "$(awk '{print $14 + $15}' "$task/stat")" \
      "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")"
  done 2>/dev/null | sort
}

# Ticks and wakeups over the window, summed; a thread that started counts from zero, and one that
# ended in the window (its last figures cannot be read) is counted as one wakeup at least.
cost() {
  join -a 1 -a 2 -e 0 -o 0,1.2,1.3,2.2,2.3 "$1" "$2" | awk '
    { if ($4 == 0 && $5 == 0 && ($2 > 0 || $3 > 0)) { ended++; next }
      ticks += $4 - $2; wakes += $5 - $3 }
    END { print ticks + 0, wakes + ended, ended + 0 }'
}

measure() {
  local label=$1
  shift
  local quiet=0 run log pid fps
  for run in $(seq "$runs"); do
    log=$(mktemp)
    (cd "$build" && SDL_AUDIODRIVER=dummy exec ./bench_motion --idle-after-motion "$@") >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do grep -q "motion-idle: last animation ended" "$log" && break; sleep 0.05; done
    threads $pid >"$log.t0"
    sleep "$seconds"
    threads $pid >"$log.t1"
    wait $pid || true
    read -r dticks wakes ended < <(cost "$log.t0" "$log.t1")
    fps=$(sed -n 's/.*holding Down through a glide, \([0-9.]*\) frames a second.*/\1/p' "$log")
    standby=$(sed -n 's/.*audio device in standby \([0-9]*\) ms after the last move.*/\1/p' "$log")
    local cpu_ms=$((dticks * 1000 / ticks)) note=""
    grep -q "last animation ended (NOT" "$log" && note=" (animation still running!)"
    [ "$ended" -gt 0 ] && note="$note ($ended thread(s) ended in the window)"
    printf 'idle after motion, %s, run %d: wakeups=%d cpu_ms=%d over %ds; %s frames a second holding Down; standby %s ms after the last move%s\n' \
      "$label" "$run" "$wakes" "$cpu_ms" "$seconds" "${fps:-?}" "${standby:-?}" "$note"
    [ "$wakes" -eq 0 ] && [ "$dticks" -eq 0 ] && quiet=$((quiet + 1))
    rm -f "$log" "$log.t0" "$log.t1"
  done
  printf 'idle after motion, %s: %d of %d runs with 0 wakeups and no CPU tick\n' "$label" "$quiet" "$runs"
}

measure "no sound files"
measure "default sounds" --sounds
