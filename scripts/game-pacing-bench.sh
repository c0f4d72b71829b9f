#!/usr/bin/env bash
# Frame pacing of the Game under Wine and Xvfb: plays the demo stage Stage01
# with the Game's real threads for SECONDS (10) at 60 and at 120 frames a
# second and prints the mean and 99th-percentile frame period and the CPU
# time per second of play of the process and of its main and game threads.
# Each rate runs twice: with Wine's defaults, and with Wine's Direct3D
# command-stream thread off (that thread polls between frames and costs
# about one core by itself; the registry value is set in the benchmark's
# own Wine prefix only).
# Usage: scripts/game-pacing-bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows}
seconds=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$seconds"
fi
cmake --build "$build" --target game_pacing_bench game_demo_project >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$root/scripts/wine-run.sh" "$build/wineprefix-bench" "$@"; }
cd "$work"
run "$build/bin/game_demo_project.exe" . >/dev/null 2>&1
for csmt in default off; do
  if [ $csmt = off ]; then
    run reg add 'HKCU\Software\Wine\Direct3D' /v csmt /t REG_DWORD /d 0 /f >/dev/null 2>&1
  else
    run reg delete 'HKCU\Software\Wine\Direct3D' /v csmt /f >/dev/null 2>&1 || true
  fi
  : >pacing.txt
  for rate in 60 120; do
    run "$build/bin/game_pacing_bench.exe" pacing.txt 'data\vesk\Stage01.vesk_421' "$seconds" "$rate" \
      >/dev/null 2>&1 || echo "the benchmark at $rate frames a second failed"
  done
  while read -r _ rate _ frames _ mean _ p99 _ cpu _ main _ game; do
    echo "Stage01 at $rate frames a second (command-stream thread $csmt): frame period mean $mean ms" \
      "(due every $((1000 / rate)) ms), 99th percentile $p99 ms, $frames frames;" \
      "CPU per second of play: process $cpu s, main thread $main s, game thread $game s"
  done <pacing.txt
done
run reg delete 'HKCU\Software\Wine\Direct3D' /v csmt /f >/dev/null 2>&1 || true
echo "(load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores)"
