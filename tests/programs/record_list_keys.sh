#!/usr/bin/env bash
# The record lists' test dialogs driven by xdotool, as a user drives them:
# runs the real-keys test of editor_controls_tests (CtrlListTest) under Wine
# and Xvfb. Each request of the test holds one action a line: an xdotool
# command, "sleep S", or "shot NAME" for a screenshot of the screen, kept as
# BUILD_DIR/artifacts/NAME.png.
# Usage: record_list_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/driven_test.sh
. "$2/tests/programs/lib/driven_test.sh"
driven_test_open "$@"

driven_test "$build" "$src" CtrlListTest.RealKeysAndClicks 90 driven_actions 10 || status=1
expect_shots IDD_LIST_MULTI IDR_LIST_MENU_T1_S0 IDD_LIST_SINGLE
[ $status = 0 ] && echo "ok: record lists driven by xdotool keys and clicks ($DRIVEN_REQUESTS requests)"
exit $status
