#!/usr/bin/env bash
# Closes the Game under Wine and Xvfb while it is busy, as the window's
# close button does (game_close_request posts WM_CLOSE to its window):
#  1. during the start-up load of a crowded stage (the demo generator's
#     data\vesk\Crowded, 16,000 placed characters, seen open in the Game's
#     process, so that the load lasts well beyond the close): the reader is
#     stopped at its next entry, no stage is set up and nothing started
#     after the close, and the Game ends within 2 s, without a crash.
#  2. while a demo stage plays: the Game ends within 2 s, its set-up
#     markers complete.
#  3. during the play scene's set-up of the crowded stage, once its load is
#     done: the set-up stops, and the Game ends within 2 s without a crash.
# (A close while the game thread is blocked in a sound request is driven
# exactly by tests/game_shell/game_wnd_close_win32_test.cpp.)
# Usage: game_close.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# The Game processes of this test's Wine prefix (the background jobs are
# the wrappers, the Game runs in a process of its own).
prefix_games() {
  local p
  for p in $(pgrep -f 'Game\.exe' 2>/dev/null); do
    { tr '\0' '\n' <"/proc/$p/environ" | grep -qx "WINEPREFIX=$prefix"; } 2>/dev/null && echo "$p"
  done
  return 0
}
wine_test_on_exit() {
  local p
  for p in $(prefix_games); do kill -KILL "$p" 2>/dev/null || true; done
  run reg delete 'HKCU\Software\Wine\AppDefaults\Game.exe\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
}
close_game() { run "$bin/game_close_request.exe" >/dev/null 2>&1; }
# Starts the close request at once; it posts the close when the file
# close.now appears.
close_game_on_trigger() {
  rm -f close.now
  run "$bin/game_close_request.exe" close.now >/dev/null 2>&1 &
  pids+=("$!")
}
# Tenths of a second until process $1 ends (waits at most $2 tenths; 9999
# when it did not end).
ends_within() {
  local t0 now
  t0=$(date +%s%N)
  while kill -0 "$1" 2>/dev/null; do
    now=$(date +%s%N)
    [ $(((now - t0) / 100000000)) -gt "$2" ] && { echo 9999; return; }
    sleep 0.05
  done
  now=$(date +%s%N)
  echo $(((now - t0) / 100000000))
}
# Waits up to 2 s for the Game (the job $game) to end after a close made
# $1, and checks that it ended without a crash.
expect_closed() {
  local took
  took=$(ends_within "$game" 100)
  if [ "$took" -le 20 ]; then
    wait "$game" && echo "ok: closed $1 in $took tenths of a second" ||
      fail "the Game ended with status $? after a close $1"
  else
    fail "the Game did not end within 2 s of a close $1 ($took tenths)"
  fi
}
markers_ok() {
  local m
  m=$(tr -d '\r' <Report_Game.txt | grep -xE 'In SetStage|Out SetStage' | tr '\n' ' ')
  [ -z "$m" ] || [ "$m" = "In SetStage Out SetStage " ]
}

# Without a window manager in Xvfb, Wine waits 2 s for the manager's answer
# whenever it hides a managed window (the close hides and destroys the main
# window); the Game's windows are left unmanaged here, as the framework
# test leaves its own (only for this test: the key is removed at its end).
run reg add 'HKCU\Software\Wine\AppDefaults\Game.exe\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

enter_demo_project --crowded-stage
[ -f 'data/vesk/Crowded.vesk_421' ] || { echo "FAIL: no crowded stage"; exit 1; }

# ---- 1. During the start-up load ----
rm -f Report_Game.txt
run "$bin/Game.exe" 'data\vesk\Crowded.vesk_421' >/dev/null 2>&1 &
game=$!
pids+=("$game")
close_game_on_trigger
# The load runs while the Game holds the stage file open; the test looks
# every 10 ms.
game_pid=
wait_until 'game_pid=$(prefix_games | head -n 1); [ -n "$game_pid" ]' 3000 0.01 || fail "no Game process"
wait_until 'ls -l "/proc/$game_pid/fd" 2>/dev/null | grep -q "Crowded\.vesk_421"' 18000 0.01 ||
  fail "the crowded stage was never read"
touch close.now
expect_closed "during the start-up load"
grep -q "In SetStage" Report_Game.txt && fail "a stage was set up after a close during its load"

# ---- 2. While a stage plays, with the pause sound asked for at once ----
rm -f Report_Game.txt
run "$bin/Game.exe" 'data\vesk\Stage01.vesk_421' >/dev/null 2>&1 &
game=$!
pids+=("$game")
wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 900 || fail "Stage01 was not set up"
sleep 1
close_game || fail "no Game window to close"
expect_closed "while playing"
markers_ok || fail "set-up markers after a close while playing"

# ---- 3. During the stage's set-up ----
rm -f Report_Game.txt
run "$bin/Game.exe" 'data\vesk\Crowded.vesk_421' >/dev/null 2>&1 &
game=$!
pids+=("$game")
close_game_on_trigger
wait_until 'grep -q "In SetStage" Report_Game.txt 2>/dev/null' 9000 0.01 || fail "the crowded stage was not set up"
touch close.now
expect_closed "during the stage's set-up"

exit $status
