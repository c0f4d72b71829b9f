#!/usr/bin/env bash
# Frame benchmark of the Game's display under Wine and Xvfb: a full frame
# (20 x 15 blocks, 200 keyed sprites, text) in Direct3D 9 and DirectDraw 7
# (surfaces as the standard table asks, and with the sheets in system memory).
# Usage: scripts/display-bench.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)  # absolute: Wine takes no relative prefix
frames=${2:-120}
cmake --build "$build" --target display_bench >/dev/null
for mode in d3d9 ddraw ddraw-sysmem; do
  xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/wine-run.sh" "$build/wineprefix-bench" \
    "$build/game/platform/display_bench.exe" "$mode" "$frames"
done
