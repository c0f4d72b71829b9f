#!/usr/bin/env bash
# The record lists' test dialogs driven by xdotool, as a user drives them:
# runs the real-keys test of editor_controls_tests (CtrlListTest) under Wine
# and Xvfb with KV_XKEYS set. Each time the test asks (keys.req, one action
# a line: an xdotool command, "sleep S", or "shot NAME" for a screenshot of
# the screen kept as BUILD_DIR/artifacts/NAME.png) this script does it and
# answers with keys.done.
# Usage: record_list_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
artifacts=$build/artifacts
mkdir -p "$artifacts"
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export KV_XKEYS="Z:${work//\//\\}"
"$src/scripts/wine-run.sh" "$build/wineprefix" "$build/tests/editor_controls_tests.exe" \
  --gtest_filter=CtrlListTest.RealKeysAndClicks >"$work/out.txt" 2>&1 &
pid=$!

requests=0
for _ in $(seq 1 1800); do  # at most 90 s
  if [ -f "$work/keys.req" ]; then
    mv "$work/keys.req" "$work/keys.run"
    while IFS= read -r line; do
      line=${line%$'\r'}
      case $line in
        "") ;;
        sleep\ *) sleep "${line#sleep }" ;;
        shot\ *) import -window root "$artifacts/${line#shot }.png" 2>/dev/null || echo "no screenshot ${line#shot }" ;;
        # shellcheck disable=SC2086
        *) xdotool $line; sleep 0.15 ;;
      esac
    done <"$work/keys.run"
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
tr -d '\r' <"$work/out.txt" | grep -E '^\[ +(OK|FAILED|PASSED|SKIPPED) |Failure|Expected|Which|actual|Value of' || true
[ "$requests" -ge 10 ] || { echo "FAIL: only $requests requests"; status=1; }
tr -d '\r' <"$work/out.txt" | grep -q '^\[  PASSED  \] 1 test' || { echo "FAIL: the real-keys test did not pass"; status=1; }
for shot in IDD_LIST_MULTI IDR_LIST_MENU_T1_S0 IDD_LIST_SINGLE; do
  [ -s "$artifacts/$shot.png" ] || { echo "FAIL: no screenshot $shot"; status=1; }
done
[ $status = 0 ] && echo "ok: record lists driven by xdotool keys and clicks ($requests requests)"
exit $status
