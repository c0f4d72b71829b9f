#!/usr/bin/env bash
# Drives the framework test program (tests/framework_app) under Wine and
# Xvfb: the program runs its own scenario of windows, dialogs, the window
# list and a property sheet, this script types into its dialog with xdotool
# (real keys through the keyboard hook and the text limiter), takes a
# screenshot at the program's screenshot point and checks the program's log.
# The screenshot is kept as BUILD_DIR/artifacts/framework.png.
# Usage: framework.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
program=$bin/framework_app.exe
pid=

# Without a window manager Wine draws the captions itself only for windows
# it does not leave to a manager; this program's windows are not managed.
run reg add 'HKCU\Software\Wine\AppDefaults\framework_app.exe\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

cd "$work"
log=framework_log.txt
run "$program" /auto /shot /xkeys >stdout.txt 2>stderr.txt &
pid=$!

# Waits until the log has a line equal to $1 (or the program ends).
wait_for() {
  for _ in $(seq 1 600); do
    if [ -f "$log" ] && grep -qx "$1" <(tr -d '\r' <"$log"); then return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

status=0
if wait_for KEYS; then
  xdotool type --delay 30 "abcdefghij"
  sleep 0.5
  touch keys.done
else
  echo "FAIL: the program never asked for keys"; status=1
fi
if wait_for KEYS2; then
  xdotool key --delay 50 Down Return x
  sleep 0.5
  touch keys2.done
else
  echo "FAIL: the program never asked for the second keys"; status=1
fi
if wait_for SHOT; then
  sleep 1
  import -window root "$artifacts/framework.png"
  touch shot.done
else
  echo "FAIL: the program never reached its screenshot point"; status=1
fi

rc=0
for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end"; status=1
else
  wait "$pid" || rc=$?
fi
pid=

if [ -f "$log" ]; then
  tr -d '\r' <"$log"
  cp "$log" "$artifacts/framework_log.txt"
else
  echo "FAIL: no log"; status=1
fi
grep -q '^FAIL' "$log" 2>/dev/null && status=1
tr -d '\r' <"$log" 2>/dev/null | grep -qx 'DONE failures=0' || { echo "FAIL: the scenario did not finish cleanly"; status=1; }
[ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; status=1; }

# The screenshot holds more than a blank screen.
if [ -f "$artifacts/framework.png" ]; then
  colours=$(identify -format '%k' "$artifacts/framework.png" 2>/dev/null || echo 0)
  [ "$colours" -gt 16 ] || { echo "FAIL: screenshot looks blank ($colours colours)"; status=1; }
else
  echo "FAIL: no screenshot"; status=1
fi
[ $status = 0 ] && echo "ok: framework scenario passed, screenshot in $artifacts/framework.png"
exit $status
