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

# One Xvfb display and one Wine server for all the Windows tests.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; WINEPREFIX=$root/build/windows/wineprefix wineserver -k 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display_file")
export KV_ARTIFACTS=$root/build/windows/artifacts
mkdir -p "$KV_ARTIFACTS"
# One at a time: the programs share one display, and focus or timing checks
# must not see the windows of another test.
stage "windows tests (Wine)" ctest --test-dir build/windows --output-on-failure -j 1

# Each fuzz target briefly (FUZZ_SECONDS), with its inputs per second;
# scripts/fuzz.sh SECONDS runs them longer.
run_fuzzers() { scripts/fuzz.sh "$fuzz_seconds"; }
stage "fuzz targets" run_fuzzers

echo "== all tests passed in $(( $(date +%s) - total_start )) s"
