#!/usr/bin/env bash
# The value controls' test dialog typed into by xdotool, as a user types:
# runs the real-keys test of editor_controls_tests under Wine and Xvfb with
# KV_XKEYS set; each time the test asks for keys (keys.req) this script
# types them on the X display and answers with keys.done. The test's own
# screenshot is kept as BUILD_DIR/artifacts/IDD_CTRL_VALUES.bmp.
# Usage: controls_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export KV_XKEYS="Z:${work//\//\\}"
"$src/scripts/wine-run.sh" "$build/wineprefix" "$build/tests/editor_controls_tests.exe" \
  --gtest_filter=ValueControlsTest.RealKeys >"$work/out.txt" 2>&1 &
pid=$!

requests=0
for _ in $(seq 1 1200); do  # at most 60 s
  if [ -f "$work/keys.req" ]; then
    keys=$(cat "$work/keys.req")
    rm -f "$work/keys.req"
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
    sleep 0.1
    touch "$work/keys.done"
    requests=$((requests + 1))
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done

status=0
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the test did not end"; status=1
else
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; status=1; }
fi
pid=
tr -d '\r' <"$work/out.txt" | grep -E '^\[ +(OK|FAILED|PASSED) |Failure|Expected|Which|actual|Value of' || true
[ "$requests" -ge 5 ] || { echo "FAIL: only $requests key requests"; status=1; }
tr -d '\r' <"$work/out.txt" | grep -q '^\[  PASSED  \] 1 test' || { echo "FAIL: the real-keys test did not pass"; status=1; }
[ $status = 0 ] && echo "ok: real keys typed by xdotool into the value controls ($requests requests)"
exit $status
