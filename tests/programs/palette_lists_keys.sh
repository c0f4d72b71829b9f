#!/usr/bin/env bash
# The palette record lists' test dialog driven by xdotool, as a user drives
# it: runs the real-keys test of editor_sheets_tests
# (PaletteListsTest.RealKeysModelessThenModal) under Wine and Xvfb: the
# page modeless (Ctrl+C, Ctrl+V, Ctrl+I, Delete, "新規挿入" from the popup
# menu), closed, then reopened modal as "フローデータ". Each request of the
# test holds one action a line: an xdotool command, "sleep S", or
# "shot NAME" for a screenshot kept as BUILD_DIR/artifacts/NAME.png.
# Usage: palette_lists_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/driven_test.sh
. "$2/tests/programs/lib/driven_test.sh"
driven_test_open "$@"

driven_test "$build" "$src" PaletteListsTest.RealKeysModelessThenModal 90 driven_actions 7 editor_sheets_tests ||
  status=1
expect_shots IDD_PAL_LISTS IDD_PAL_LISTS_MODAL
[ $status = 0 ] && echo "ok: palette record lists driven by xdotool keys and clicks ($DRIVEN_REQUESTS requests)"
exit $status
