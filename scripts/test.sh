#!/usr/bin/env bash
# Runs every test of the project on a fresh Debian 12 machine: installs what
# is missing, builds the three trees, runs the native tests under the
# sanitizers, the Windows tests under Wine and Xvfb, and each fuzz target
# briefly. Prints the time of every stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fuzz_seconds=${FUZZ_SECONDS:-10}
total_start=$(date +%s)

stage() {  # stage NAME COMMAND...
  local name=$1; shift
  local start=$(date +%s)
  echo "== $name"
  "$@"
  echo "== $name: $(( $(date +%s) - start )) s"
}

stage "install packages" scripts/install-deps.sh
# No benchmark runs here: the native tree is built without them.
stage "build native" env KV_BENCH=OFF scripts/build.sh native
stage "build windows" scripts/build.sh windows
stage "build fuzz" scripts/build.sh fuzz

stage "native tests" ctest --test-dir build/native --output-on-failure -j "$(nproc)"

# The Windows tests run in KV_WINE_LANES lanes side by side (2 by default on
# 4 cores or more, 1 below: on 2 cores two lanes slow each test's programs
# so much that the key presses and screenshots of the tests miss frames):
# each lane has its own Wine prefix (KV_WINE_LANE, see wine-run.sh) and each
# test its own Xvfb display, so focus, keys and single-instance locks never
# meet another test's programs; a lane takes the next test from one queue
# when its last one ends. Most of a Wine test's time is spent waiting on the
# programs. The tests labelled "alone" check timings or frame pacing: they
# run afterwards, one at a time.
default_lanes=1
[ "$(nproc)" -lt 4 ] || default_lanes=2
lanes=${KV_WINE_LANES:-$default_lanes}
export KV_ARTIFACTS=$root/build/windows/artifacts
mkdir -p "$KV_ARTIFACTS"
# lane_prefixes [N]: the Wine prefixes of lane N (KV_WINE_LANE when not
# given; lane 1 has none): the tests' own and those of the full-screen and
# depth tests, which wine-run.sh moves to PREFIX-laneN alike.
lane_prefixes() {
  local lane=${1-${KV_WINE_LANE:-}} p
  for p in "$root"/build/windows/wineprefix "$root"/build/windows/wineprefix-*; do
    [ -d "$p" ] || continue
    case $p in
      *-bench | *-bench-lane*) ;;
      *-lane[0-9]*) [ -z "$lane" ] || [ "${p##*-lane}" != "$lane" ] || echo "$p" ;;
      *) [ -n "$lane" ] || echo "$p" ;;
    esac
  done
}
stop_wine() {
  local p
  for p in $(lane_prefixes "") $(for l in $(seq 2 "$lanes"); do lane_prefixes "$l"; done); do
    WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
  return 0
}
trap stop_wine EXIT
wine_test_names() {  # wine_test_names CTEST-FILTER...: the names the filter selects
  ctest --test-dir build/windows -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p'
}
# run_on_own_display NAME: runs the test NAME on an Xvfb display of its own,
# started for it and stopped after it, as each test had before the lanes: no
# key a test left held, no window or focus of an earlier test carries over.
# -displayfd lets the server choose a free number, so lanes never race for one.
run_on_own_display() {
  local display_file xvfb rc=0
  display_file=$(mktemp)
  # Its output goes elsewhere: the display outlives the reads below.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  DISPLAY=:$(head -n 1 "$display_file") ctest --test-dir build/windows --output-on-failure -R "^$1\$" || rc=1
  # The lane's Wine sessions end before its display goes, so the next test
  # starts a session of its own on its own display.
  local prefix
  for prefix in $(lane_prefixes); do
    WINEPREFIX=$prefix timeout 30 wineserver -w 2>/dev/null || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
  return $rc
}
# run_wine_test NAME: a test that fails runs once more, on a fresh display:
# a program driven by keys and screenshots under a loaded machine now and
# then misses a moment that a second run meets. A test that passes only the
# second time is named in the summary (retried_list), with its first output
# above; one that fails twice fails the stage.
# A test that fails twice is named, with its FAIL lines, at the end of the
# stage (failed_list): the last lines of a long run are the ones read first.
retried_list=$(mktemp)
failed_list=$(mktemp)
run_wine_test() {
  run_on_own_display "$1" && return 0
  echo "-- $1 failed; running it once more"
  local out rc
  out=$(mktemp)
  run_on_own_display "$1" 2>&1 | tee "$out"
  rc=${PIPESTATUS[0]}
  if [ "$rc" != 0 ]; then
    { echo "$1"; grep -a -E '^(FAIL|not ok)' "$out" | head -n 20 | sed 's/^/    /'; } >>"$failed_list"
  else
    echo "$1" >>"$retried_list"
  fi
  rm -f "$out"
  return "$rc"
}
run_lane() {  # run_lane N QUEUE: runs tests taken from QUEUE until it is empty
  local lane=$1 queue=$2 name rc=0
  [ "$lane" -gt 1 ] && export KV_WINE_LANE=$lane
  while :; do
    name=$(flock "$queue.lock" sh -c 'head -n 1 "$1"; sed -i 1d "$1"' _ "$queue")
    [ -n "$name" ] || break
    run_wine_test "$name" 2>&1 | sed -u "s/^/[lane $lane] /" || rc=1
  done
  return $rc
}
run_wine_tests() {
  local lane queue pids=() rc=0 p
  queue=$(mktemp)
  wine_test_names -LE alone >"$queue"
  for lane in $(seq 1 "$lanes"); do
    run_lane "$lane" "$queue" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  wine_test_names -L alone >"$queue"
  run_lane 1 "$queue" || rc=1
  rm -f "$queue" "$queue.lock"
  if [ -s "$retried_list" ]; then
    echo "== passed only when run a second time: $(sort "$retried_list" | tr '\n' ' ')"
  fi
  if [ -s "$failed_list" ]; then
    echo "== failed twice:"
    cat "$failed_list"
  fi
  rm -f "$retried_list" "$failed_list"
  return $rc
}
stage "windows tests (Wine)" run_wine_tests

# Each fuzz target briefly (FUZZ_SECONDS), with its inputs per second;
# scripts/fuzz.sh SECONDS runs them longer.
run_fuzzers() { scripts/fuzz.sh "$fuzz_seconds"; }
stage "fuzz targets" run_fuzzers

echo "== all tests passed in $(( $(date +%s) - total_start )) s"
