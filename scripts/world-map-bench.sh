#!/usr/bin/env bash
# The world map editor's view under Wine and Xvfb: in a fresh demo project,
# makes a 200 x 150 world map with an event on every fourth cell, opens the
# world map window and prints the median milliseconds of OnPaint of its
# 640 x 480 view at three scroll positions, beside the 16.7 ms of a 60-fps
# frame.
# Usage: scripts/world-map-bench.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
cmake --build "$build" --target world_map_driver game_demo_project >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$root/scripts/wine-run.sh" "$build/wineprefix" "$@"; }
cd "$work"
run "$build/bin/game_demo_project.exe" . >/dev/null 2>&1
run "$build/bin/world_map_driver.exe" bench 2>/dev/null | tr -d '\r'
