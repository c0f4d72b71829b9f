#!/usr/bin/env bash
# Saves replays with F1 while Game.exe plays Stage01 of the demo project
# under Wine and Xvfb, as a user does it:
#  1. With Right held, F1 opens the save dialog "保存先のファイル選択" proposing
#     Stage01_00.qorn_421 (screenshot kept as artefact game_replay_save.png);
#     Return writes it to user_data\qorn\, and the file loads whole with the
#     held direction in its key log (game_replay_check.exe).
#  2. The next F1 proposes Stage01_01.qorn_421.
#  3. A save that cannot be written (a folder stands where its temporary
#     file goes) gives a message; play goes on and Escape ends the Game.
# Usage: game_replay.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
dialog=
# Holds F1 in the Game's window until a save dialog shows (up to 10 s).
open_save_dialog() {
  dialog=
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool keydown F1
  wait_until 'dialog=$(window_named "保存先のファイル選択"); [ -n "$dialog" ]' 100 || true
  xdotool keyup F1
  [ -n "$dialog" ]
}
# Return in the save dialog; waits until it has closed.
confirm_dialog() {
  xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || xdotool key Return
  wait_until '[ -z "$(window_named "保存先のファイル選択")" ]' 100
}

enter_demo_project

start_game_on 'data\vesk\Stage01.vesk_421' || { echo "FAIL: the stage was not set up"; exit 1; }
[ -n "$win" ] || { echo "FAIL: no Game window"; exit 1; }
# The STAGE and READY banners (80 frames each) come before the play frames.
sleep 3.5

# ---- 1. F1 with Right held ----
xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
sleep 1
if open_save_dialog; then
  xdotool keyup Right
  import -window root "$artifacts/game_replay_save.png" 2>/dev/null || true
  confirm_dialog || fail "the save dialog did not close"
  first='user_data/qorn/Stage01_00.qorn_421'
  if wait_until "[ -s $first ]" 50; then
    check=$(run "$bin/game_replay_check.exe" 'user_data\qorn\Stage01_00.qorn_421' 2>/dev/null | tr -d '\r' || true)
    echo "$check" | grep -qE '^frames [1-9]' || fail "the replay does not load whole: $check"
    echo "$check" | grep -qE '^directions.* 2( |$)' || fail "no Right in the key log: $check"
    echo "$check" | grep -qx 'stem data\\vesk\\Stage01\.' || fail "start state: $check"
    echo "ok: F1 saved Stage01_00.qorn_421 with Right in its key log"
  else
    fail "no Stage01_00.qorn_421 after Return"
  fi
else
  xdotool keyup Right
  fail "F1 opened no save dialog"
fi

# ---- 2. The next name ----
if open_save_dialog; then
  confirm_dialog || fail "the second save dialog did not close"
  wait_until '[ -s user_data/qorn/Stage01_01.qorn_421 ]' 50 && echo "ok: the next F1 proposed Stage01_01" ||
    fail "no Stage01_01.qorn_421"
else
  fail "the second F1 opened no save dialog"
fi

# ---- 3. A save that cannot be written ----
# Folders at every name the temporary file could take.
mkdir -p user_data/qorn/Stage01_02.qorn_421.tmp user_data/qorn/Stage01_02.qorn_421.{2..999}.tmp
if open_save_dialog; then
  confirm_dialog || fail "the third save dialog did not close"
  box=
  if wait_until 'box=$(window_named "エラー"); [ -n "$box" ]' 100; then
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
    wait_until '[ -z "$(window_named "エラー")" ]' 100 || fail "the message stayed"
  else
    fail "no message for a replay that cannot be written"
  fi
  [ -e user_data/qorn/Stage01_02.qorn_421 ] && fail "a replay was written in spite of the failure"
  sleep 0.5
  kill -0 "$game" 2>/dev/null && echo "ok: a failed save gave a message and play went on" ||
    fail "the Game ended after a failed save"
else
  fail "the third F1 opened no save dialog"
fi

xdotool windowfocus --sync "$win" key Escape 2>/dev/null || xdotool key Escape
if wait_until '! kill -0 $game 2>/dev/null' 300; then
  wait "$game" || fail "the Game ended with status $?"
  game=
else
  fail "Escape did not close the Game"
fi
exit $status
