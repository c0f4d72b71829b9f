# Runs one test of editor_controls_tests under Wine with KV_XKEYS set and
# serves its requests: each time the test writes keys.req into the folder
# KV_XKEYS names, the caller's handler acts on the file (types keys, clicks,
# takes screenshots) and the test is answered with keys.done. Sourced by the
# scripts of tests/programs/ that drive test dialogs with xdotool.
#
# driven_test BUILD_DIR SOURCE_DIR GTEST_FILTER SECONDS HANDLER MIN_REQUESTS [PROGRAM]
# prints the test's result lines and returns non-zero on any failure.
# PROGRAM is the test program in BUILD_DIR/tests (editor_controls_tests by
# default); it runs in the caller's working folder.
driven_test() {
  local build=$1 src=$2 filter=$3 seconds=$4 handler=$5 min_requests=$6 program=${7:-editor_controls_tests}
  local work pid requests=0 status=0 rc=0
  work=$(mktemp -d)
  KV_XKEYS="Z:${work//\//\\}" "$src/scripts/wine-run.sh" "$build/wineprefix" \
    "$build/tests/$program.exe" --gtest_filter="$filter" >"$work/out.txt" 2>&1 &
  pid=$!
  DRIVEN_PID=$pid
  trap 'kill "$DRIVEN_PID" 2>/dev/null || true' EXIT
  local polls=$((seconds * 20)) _
  for _ in $(seq 1 "$polls"); do
    if [ -f "$work/keys.req" ]; then
      mv "$work/keys.req" "$work/keys.run"
      "$handler" "$work/keys.run"
      touch "$work/keys.done"
      requests=$((requests + 1))
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the test did not end"
    kill "$pid" 2>/dev/null || true
    status=1
  else
    wait "$pid" || rc=$?
    [ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; status=1; }
  fi
  tr -d '\r' <"$work/out.txt" | grep -E '^\[ +(OK|FAILED|PASSED|SKIPPED) |Failure|Expected|Which|actual|Value of' || true
  [ "$requests" -ge "$min_requests" ] || { echo "FAIL: only $requests requests"; status=1; }
  tr -d '\r' <"$work/out.txt" | grep -q '^\[  PASSED  \] 1 test' || { echo "FAIL: $filter did not pass"; status=1; }
  rm -rf "$work"
  DRIVEN_REQUESTS=$requests
  return $status
}

# The usual handler: runs the request's actions one a line (converted from
# the test program's code page): an xdotool command, "sleep S", or
# "shot NAME" for a screenshot of the screen kept as
# $DRIVEN_ARTIFACTS/NAME.png.
driven_actions() {
  local line
  while IFS= read -r line; do
    line=${line%$'\r'}
    case $line in
      "") ;;
      sleep\ *) sleep "${line#sleep }" ;;
      shot\ *) import -window root "$DRIVEN_ARTIFACTS/${line#shot }.png" 2>/dev/null || echo "no screenshot ${line#shot }" ;;
      # shellcheck disable=SC2086
      *) xdotool $line; sleep 0.15 ;;
    esac
  done < <(iconv -f CP932 -t UTF-8 "$1")
}

# driven_test_open BUILD_DIR SOURCE_DIR: the common opening of a driven
# test. Starts the test again in an Xvfb display of its own when there is no
# display; sets build, src, artifacts (made, and DRIVEN_ARTIFACTS) and
# status 0.
driven_test_open() {
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
  fi
  build=$1 src=$2
  artifacts=$build/artifacts
  mkdir -p "$artifacts"
  DRIVEN_ARTIFACTS=$artifacts
  status=0
}

# expect_shots NAME...: fails the test (status 1) for each screenshot
# artifacts/NAME.png the test did not keep.
expect_shots() {
  local shot
  for shot in "$@"; do
    [ -s "$artifacts/$shot.png" ] || { echo "FAIL: no screenshot $shot"; status=1; }
  done
}
