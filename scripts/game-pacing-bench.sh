#!/usr/bin/env bash
# Frame pacing of the Game under Wine and Xvfb: plays the demo stage Stage01
# with the Game's real threads for SECONDS (10) at 60 and at 120 frames a
# second and prints the mean and 99th-percentile frame period and the CPU
# time per second of play of the process and of its main and game threads.
# While the play is measured, the CPU time of every thread of the Wine
# process is read from /proc (and that of the prefix's wineserver): the
# threads Wine names (its Direct3D command-stream thread "wined3d_cs", the
# software renderer's "llvmpipe-N", the sound threads) apart from the
# program's own (named after the program; Wine's unnamed helpers among them).
# Each rate runs twice: with Wine's defaults, and with Wine's Direct3D
# command-stream thread off (that thread polls between frames and costs
# about one core by itself; the registry value is set in the benchmark's
# own Wine prefix only). The machine's load is printed with each line.
# Usage: scripts/game-pacing-bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
seconds=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$seconds"
fi
cmake --build "$build" --target game_pacing_bench game_demo_project >/dev/null
prefix=$build/wineprefix-bench
work=$(mktemp -d)
bench= pid=
cleanup() {
  for p in $bench $pid; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
run() { "$root/scripts/wine-run.sh" "$prefix" "$@"; }

# The process of this prefix whose command line names $1.
prefix_process() {
  local p
  for p in $(pgrep -f "$1" 2>/dev/null); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$prefix" && { echo "$p"; return 0; }
  done
  return 1
}
# "tid name ticks" for each thread of process $1 (CPU clock ticks, user +
# system), read in one go: the reading must not take long itself. A thread
# may end while it is read.
thread_ticks() {
  cat /proc/"$1"/task/*/stat 2>/dev/null | awk '{
    o = index($0, "("); c = index($0, ") ")
    name = substr($0, o + 1, c - o - 1); gsub(/ /, "_", name)
    split(substr($0, c + 2), f, " ")
    print $1, name, f[12] + f[13] }' || true
}
# CPU seconds per second of each thread between two thread_ticks outputs
# taken $3 seconds apart, grouped: "wined3d_cs 0.950 llvmpipe(8) 0.310 ...".
thread_figures() {
  awk -v secs="$3" -v hz="$(getconf CLK_TCK)" -v own="$4" '
    FNR == NR { before[$1] = $3; next }
    { d = ($3 - ($1 in before ? before[$1] : 0)) / hz / secs
      name = $2; sub(/-[0-9]+$/, "", name)
      if ($2 == own) { ours += d; if (d > 0.005) mine = mine sprintf(" %.3f", d); next }
      sum[name] += d; count[name]++ }
    END {
      line = sprintf("program threads %.3f (%s)", ours, mine == "" ? " idle" : substr(mine, 2))
      for (n in sum) if (sum[n] >= 0.005) line = line sprintf(", %s%s %.3f", n, count[n] > 1 ? "(" count[n] ")" : "", sum[n])
      print line }' "$1" "$2"
}

cd "$work"
run "$build/bin/game_demo_project.exe" . >/dev/null 2>&1
own=game_pacing_ben  # the thread name Linux gives the program's threads (15 characters)
for csmt in ${KV_CSMT:-default off}; do
  if [ $csmt = off ]; then
    run reg add 'HKCU\Software\Wine\Direct3D' /v csmt /t REG_DWORD /d 0 /f >/dev/null 2>&1
  else
    run reg delete 'HKCU\Software\Wine\Direct3D' /v csmt /f >/dev/null 2>&1 || true
  fi
  for rate in ${KV_RATES:-60 120}; do
    : >pacing.txt
    rm -f pacing.txt.play
    run "$build/bin/game_pacing_bench.exe" pacing.txt 'data\vesk\Stage01.vesk_421' "$seconds" "$rate" \
      >/dev/null 2>&1 &
    bench=$!
    pid= server= t0= t1=
    for _ in $(seq 1 600); do
      pid=$(prefix_process 'game_pacing_bench\.exe') && break
      kill -0 "$bench" 2>/dev/null || break
      sleep 0.1
    done
    server=$(prefix_process wineserver) || server=
    snapshot() { thread_ticks "$pid"; [ -z "$server" ] || thread_ticks "$server"; }
    # Thread times when the measured play begins and, read every 0.1 s,
    # until its line is written (the last reading is at most 0.1 s late).
    for _ in $(seq 1 $((50 * (seconds + 120)))); do
      [ -n "$pid" ] && kill -0 "$bench" 2>/dev/null && [ ! -f pacing.txt.play ] || break
      sleep 0.02
    done
    if [ -n "$pid" ] && [ -f pacing.txt.play ]; then
      snapshot >before.txt
      t0=$(date +%s%N)
      for _ in $(seq 1 $((10 * (seconds + 60)))); do
        kill -0 "$bench" 2>/dev/null && [ ! -s pacing.txt ] || break
        snapshot >after.txt
        t1=$(date +%s%N)
        sleep 0.1
      done
    fi
    wait "$bench" || echo "the benchmark at $rate frames a second failed"
    bench= pid=
    load=$(cut -d' ' -f1 /proc/loadavg)
    while read -r _ r _ frames _ mean _ p99 _ cpu _ main _ game; do
      echo "Stage01 at $r frames a second (command-stream thread $csmt, load $load on $(nproc) cores):" \
        "frame period mean $mean ms (due every $(awk -v r="$r" 'BEGIN { printf "%.2f", 1000 / r }') ms)," \
        "99th percentile $p99 ms, $frames frames; CPU per second of play: process $cpu s," \
        "main thread $main s, game thread $game s"
    done <pacing.txt
    if [ -n "$t1" ]; then
      echo "  threads (CPU s per s): $(thread_figures before.txt after.txt \
        "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')" "$own")"
    fi
  done
done
run reg delete 'HKCU\Software\Wine\Direct3D' /v csmt /f >/dev/null 2>&1 || true
echo "(load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores)"
