#!/usr/bin/env bash
# The value controls' test dialog typed into by xdotool, as a user types:
# runs the real-keys test of editor_controls_tests under Wine and Xvfb with
# KV_XKEYS set; each time the test asks for keys (keys.req) this script
# types them on the X display and answers with keys.done. The test's own
# screenshot is kept as BUILD_DIR/artifacts/IDD_CTRL_VALUES.bmp.
# Usage: controls_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/driven_test.sh
. "$2/tests/programs/lib/driven_test.sh"
driven_test_open "$@"

type_keys() {
  # shellcheck disable=SC2046
  xdotool key --delay 30 $(tr -d '\r' <"$1")
  sleep 0.1
}

driven_test "$build" "$src" ValueControlsTest.RealKeys 60 type_keys 5
echo "ok: real keys typed by xdotool into the value controls ($DRIVEN_REQUESTS requests)"
