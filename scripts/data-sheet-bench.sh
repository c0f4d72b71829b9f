#!/usr/bin/env bash
# The chara data sheet under Wine and Xvfb: in a fresh demo project, opens
# the sheet on an entry of a common palette of 1,000 characters (10 flows
# of 20 commands each) and presses OK in mode 2 with the 256 x 256 large
# stage edited; prints the medians in milliseconds.
# Usage: scripts/data-sheet-bench.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
cmake --build "$build" --target data_sheet_bench game_demo_project >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$root/scripts/wine-run.sh" "$build/wineprefix-bench" "$@"; }
cd "$work"
run "$build/bin/game_demo_project.exe" . >/dev/null 2>&1
run "$build/bin/data_sheet_bench.exe" 2>/dev/null | tr -d '\r'
