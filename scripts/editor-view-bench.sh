#!/usr/bin/env bash
# The stage editor's map view under Wine and Xvfb: in a fresh demo project,
# paints the 640 x 480 view of the 256 x 256 large stage (every cell of the
# measured views filled on all three layers) at several scroll positions
# and records, undoes and redoes a step of all three layers; prints the
# medians in milliseconds beside the 16.7 ms of a 60-fps frame.
# Usage: scripts/editor-view-bench.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
cmake --build "$build" --target editor_view_bench game_demo_project >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$root/scripts/wine-run.sh" "$build/wineprefix-bench" "$@"; }
cd "$work"
run "$build/bin/game_demo_project.exe" . >/dev/null 2>&1
run "$build/bin/editor_view_bench.exe" 2>/dev/null | tr -d '\r'
