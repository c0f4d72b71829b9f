#!/usr/bin/env bash
# Times the Game's frames on the demo project under Wine and Xvfb:
#  1. The frame period at 60 and at 120 frames a second (printed).
#  2. With the Game's real threads, neither the main thread nor the game
#     thread spins while a stage plays (CPU time per second of play); with
#     vertical sync on, the frames still keep the stage's rate.
# Its checks are timings: scripts/test.sh runs it alone (label "alone").
# Usage: game_pacing.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

enter_demo_project

# bench PROGRAM ARGS...: runs a benchmark program; when it fails, prints its
# exit code and the end of the report log before returning 1.
bench() {
  local rc=0
  run "$@" >/dev/null 2>&1 || rc=$?
  [ "$rc" = 0 ] && return 0
  echo "$(basename "$1") ended with $rc; the report log ends:"
  [ -f Report_Game.txt ] && log_text Report_Game.txt | tail -n 12
  return 1
}

# ---- 1. Frame period ----
: >bench.txt
for s in Stage01 Stage02; do
  bench "$bin/game_frame_bench.exe" bench.txt "data\\vesk\\$s.vesk_421" 3 || fail "frame bench $s"
done
while read -r _ rate _ frames _ mean _ median _ min _ max; do
  echo "frame period at $rate frames a second: mean $mean ms, median $median ms (min $min, max $max, $frames frames)"
  target=$((1000 / rate))
  awk -v m="$median" -v t="$target" 'BEGIN { exit !(m >= t * 0.8 && m <= t * 1.25) }' ||
    fail "median frame period $median ms at $rate frames a second"
done <bench.txt

# ---- 2. Waiting, not spinning ----
# The Game's real threads play Stage01 for 3 s: the main thread only waits
# for messages and the game thread sleeps between frames.
: >pacing.txt
bench "$bin/game_pacing_bench.exe" pacing.txt 'data\vesk\Stage01.vesk_421' 3 60 || fail "pacing bench"
while read -r _ rate _ frames _ mean _ p99 _ cpu _ main _ game; do
  echo "at $rate frames a second: mean $mean ms, 99th percentile $p99 ms; CPU per second of play:" \
    "process $cpu s, main thread $main s, game thread $game s"
  awk -v m="$main" 'BEGIN { exit !(m < 0.1) }' || fail "the main thread used $main s of CPU a second"
  awk -v g="$game" 'BEGIN { exit !(g < 0.6) }' || fail "the game thread used $g s of CPU a second"
done <pacing.txt

# With vertical sync asked for (a new project's default) the frame timer
# paces too: a window's present here does not wait for the display, and the
# frames would otherwise come as fast as they can be drawn.
sed -i 's/^VSync=0/VSync=2/' System.ini
: >pacing.txt
bench "$bin/game_pacing_bench.exe" pacing.txt 'data\vesk\Stage01.vesk_421' 3 60 || fail "pacing bench with VSync"
while read -r _ rate _ frames _ mean _; do
  echo "with vertical sync at $rate frames a second: mean $mean ms ($frames frames)"
  awk -v m="$mean" 'BEGIN { exit !(m >= 15.5) }' || fail "with vertical sync the frames came every $mean ms"
done <pacing.txt
sed -i 's/^VSync=2/VSync=0/' System.ini

exit $status
