#!/usr/bin/env bash
# Screenshots of the data sheets' pages (137, 140, 200, 143), the character
# group window (271) and the graphic picker (276), for review: runs
# DataSheetsTest.ScreenshotsOfEveryWindow of editor_sheets_tests under Wine
# and Xvfb and keeps BUILD_DIR/artifacts/IDD_<id>.png.
# Usage: data_sheets_shots.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/driven_test.sh
. "$2/tests/programs/lib/driven_test.sh"
driven_test_open "$@"

driven_test "$build" "$src" DataSheetsTest.ScreenshotsOfEveryWindow 90 driven_actions 6 editor_sheets_tests ||
  status=1
expect_shots IDD_137 IDD_140 IDD_200 IDD_143 IDD_201 IDD_271 IDD_276
[ $status = 0 ] && echo "ok: screenshots of the data sheets, the group window and the picker"
exit $status
