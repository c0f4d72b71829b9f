#!/usr/bin/env bash
# The record lists' test dialogs driven by xdotool, as a user drives them:
# runs the real-keys test of editor_controls_tests (CtrlListTest) under Wine
# and Xvfb. Each request of the test holds one action a line: an xdotool
# command, "sleep S", or "shot NAME" for a screenshot of the screen, kept as
# BUILD_DIR/artifacts/NAME.png.
# Usage: record_list_keys.sh BUILD_DIR SOURCE_DIR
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
driven_test "$build" "$src" CtrlListTest.RealKeysAndClicks 90 driven_actions 10 || status=1
for shot in IDD_LIST_MULTI IDR_LIST_MENU_T1_S0 IDD_LIST_SINGLE; do
  [ -s "$artifacts/$shot.png" ] || { echo "FAIL: no screenshot $shot"; status=1; }
done
[ $status = 0 ] && echo "ok: record lists driven by xdotool keys and clicks ($DRIVEN_REQUESTS requests)"
exit $status
