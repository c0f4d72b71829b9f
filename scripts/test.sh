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

# The Windows tests can run in KV_WINE_LANES lanes side by side (1 by
# default). Each lane has its own Xvfb display and Wine prefix (KV_WINE_LANE,
# see wine-run.sh) and runs every lane-th test, one at a time: focus and
# timing checks must not see the windows of another test. Two lanes on two
# cores slow the Game's start enough to miss the 10 s bounds of the timed
# tests, so one lane stays the default until those run on their own.
lanes=${KV_WINE_LANES:-1}
export KV_ARTIFACTS=$root/build/windows/artifacts
mkdir -p "$KV_ARTIFACTS"
xvfb_pids=()
stop_wine() {
  [ ${#xvfb_pids[@]} -eq 0 ] || kill "${xvfb_pids[@]}" 2>/dev/null || true
  local p
  for p in "$root"/build/windows/wineprefix "$root"/build/windows/wineprefix-lane*; do
    [ ! -d "$p" ] || WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
  return 0
}
trap stop_wine EXIT
run_wine_tests() {
  local lane display_file pids=() rc=0 p
  for lane in $(seq 1 "$lanes"); do
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pids+=($!)
    for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
    (
      export DISPLAY=:$(head -n 1 "$display_file")
      [ "$lane" -gt 1 ] && export KV_WINE_LANE=$lane
      ctest --test-dir build/windows --output-on-failure -j 1 -I "$lane,,$lanes" 2>&1 |
        sed -u "s/^/[lane $lane] /"
    ) &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  return $rc
}
stage "windows tests (Wine)" run_wine_tests

# Each fuzz target briefly (FUZZ_SECONDS), with its inputs per second;
# scripts/fuzz.sh SECONDS runs them longer.
run_fuzzers() { scripts/fuzz.sh "$fuzz_seconds"; }
stage "fuzz targets" run_fuzzers

echo "== all tests passed in $(( $(date +%s) - total_start )) s"
