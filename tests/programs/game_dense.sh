#!/usr/bin/env bash
# The drawing benchmark on the demo stage Dense (a view full of blocks, three
# layers, 200 characters, about 500 shots, the status window and a wave)
# under Wine and Xvfb, in Direct3D 9 and in DirectDraw, unpaced: 600
# frames of the stage, of an empty frame (E: fill and present) and of as
# many whole-screen copies as the stage writes pixels (their excess over E:
# P), each from the start of its drawing to the end of its present. Prints
# the median and 99th percentile of the stage's frames and whether they
# meet median <= 1.5 x E + P and 99th percentile <= 8.3 ms (120 frames a
# second), then each mode's frame step by step (layers, blocks, objects,
# shots, screen effect, status window: milliseconds and blits and fills).
# Fails only when the stage was not what it should be or a run failed: the
# figures depend on the machine's load. KV_DENSE_FRAMES sets the frames
# timed per kind (600 when unset; the test run times fewer). KV_DENSE_TRACE=1
# keeps every frame's times as dense_trace.txt among the artefacts and
# prints where the stage's slow frames spent their time.
# Usage: game_dense.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

enter_demo_project
: >bench.txt
for d3d in 1 0; do
  write_system_ini $d3d 0
  run "$bin/game_dense_bench.exe" bench.txt 'data\vesk\Dense.vesk_421' "${KV_DENSE_FRAMES:-600}" >/dev/null 2>&1 ||
    fail "the benchmark did not run (Direct3D=$d3d)"
done
while read -r _ mode _ charas _ shots _ effect _ frames _ median _ p99 _ empty _ copies _ copied _ plain _ drawing; do
  [ "$charas" -eq 200 ] || fail "$mode: $charas characters"
  [ "$shots" -ge 450 ] || fail "$mode: $shots shots"
  [ "$effect" -eq 1 ] || fail "$mode: no screen effect"
  verdict=$(awk -v m="$median" -v q="$p99" -v e="$empty" -v c="$copied" 'BEGIN {
    p = c - e; if (p < 0) p = 0; limit = 1.5 * e + p
    printf "P %.2f ms, median target %.2f ms: %s; 99th percentile target 8.3 ms: %s", p, limit,
      (m <= limit ? "met" : "missed"), (q <= 8.3 ? "met" : "missed") }')
  echo "dense $mode: $charas characters, $shots shots, $frames frames: median $median ms (drawing $drawing ms), 99th percentile $p99 ms;" \
    "empty frame E $empty ms; $copies whole-screen copies $copied ms; without the screen effect $plain ms; $verdict"
done <bench.txt
[ "$(wc -l <bench.txt)" -eq 2 ] || fail "expected two runs, got $(wc -l <bench.txt)"
# Each mode's frame step by step: milliseconds and blits and fills a frame.
[ -f bench.txt.steps ] && sed 's/^/  /' bench.txt.steps
if [ -f bench.txt.trace ]; then
  cp bench.txt.trace "$artifacts/dense_trace.txt"
  # The stage's frames over 8.33 ms in each mode: how many, and the mean of
  # each part of theirs beside the mean of all frames.
  awk '/^# / { mode = $2; sub(":", "", mode); next }
    $1 == "dense" {
      n[mode]++; for (i = 4; i <= 9; i++) all[mode, i] += $i
      if ($9 > 8.33) { s[mode]++; for (i = 4; i <= 9; i++) slow[mode, i] += $i }
    }
    END {
      for (m in n) {
        printf "  trace %s: %d of %d frames over 8.33 ms; mean ms all / slow:", m, s[m], n[m]
        split("draw finish wait polls present total", name, " ")
        for (i = 4; i <= 9; i++)
          printf " %s %.2f / %.2f", name[i - 3], all[m, i] / n[m], (s[m] ? slow[m, i] / s[m] : 0)
        printf "\n"
      }
    }' bench.txt.trace
fi
exit $status
