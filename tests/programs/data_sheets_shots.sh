#!/usr/bin/env bash
# Screenshots of the data sheets' pages (137, 140, 200, 143), the character
# group window (271) and the graphic picker (276), for review: runs
# DataSheetsTest.ScreenshotsOfEveryWindow of editor_sheets_tests under Wine
# and Xvfb and keeps BUILD_DIR/artifacts/IDD_<id>.png.
# Usage: data_sheets_shots.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
# shellcheck source=lib/driven_test.sh
. "$src/tests/programs/lib/driven_test.sh"

artifacts=$build/artifacts
mkdir -p "$artifacts"
DRIVEN_ARTIFACTS=$artifacts

status=0
driven_test "$build" "$src" DataSheetsTest.ScreenshotsOfEveryWindow 90 driven_actions 6 editor_sheets_tests ||
  status=1
for shot in IDD_137 IDD_140 IDD_200 IDD_143 IDD_271 IDD_276; do
  [ -s "$artifacts/$shot.png" ] || { echo "FAIL: no screenshot $shot"; status=1; }
done
[ $status = 0 ] && echo "ok: screenshots of the data sheets, the group window and the picker"
exit $status
