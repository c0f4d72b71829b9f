#!/usr/bin/env bash
# The Editor as a user meets it, under Wine and Xvfb, in the demo project
# with Game.exe and Vox.dll:
#  1. A folder without data\ and default\: the Editor ends without making
#     any folder.
#  2. Start-up: report log, the folder tree, the stage editor window
#     "Kelvane  data\vesk\Stage01.vesk_421" (screenshot stage_editor_104.png);
#     a second start shows "二重起動" and ends within 2 s of the answer,
#     leaving the running Editor's report log as it was.
#  3. Test play: stray and malformed WM_COPYDATA from another program change
#     nothing; F5 starts the Game on the stage (the time to its start notice
#     is printed); after Escape in the Game the stage editor is active and
#     F5 works again, also after the Game is killed; F7 starts the whole
#     game (no command line), and F5 meanwhile is refused with an error box.
#  4. Closing leaves the stage path in e_data\EditConfig.dat and rewrites
#     data\GValInfo.dat.
#  5. A configured Game path naming a text file or a program without "GAME"
#     is refused.
#  Keys reach the Editor and the Game as window messages posted by
#  editor_shell_driver (the window brought to the foreground first): without
#  a window manager, keys typed into the X display do not always reach a
#  Game the Editor has just started. Every wait is bounded, and every
#  program the test started (the Editor's Games among them) is killed at
#  its end, so that no single-instance lock outlives it.
# Usage: editor_test_play.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

# The Game processes started in this test's project folder.
game_pids() { pgrep -f "${tag}.project.Game\.exe" || true; }
game_args() { pgrep -af "${tag}.project.Game\.exe" | head -n 1 | sed 's/.*Game\.exe//'; }
driver() { run "$bin/editor_shell_driver.exe" "$@" >/dev/null 2>&1; }
# Posts key $2 to the window named $1 (exactly).
post_key() { driver key "$1" "$2"; }
# The Editor traces the Game's notices into the file KV_TRACE_LOG names
# (in its project folder); the report log holds failures only.
export KV_TRACE_LOG=Trace_Editor.txt
notices() {
  if [ -f Trace_Editor.txt ]; then log_text Trace_Editor.txt | grep -c "^Game notice : type $1, 4 bytes" || true; else echo 0; fi
}
# Waits for an error box, answers it; 1 when none came.
answer_error_box() {
  wait_until '[ -n "$(window_named "^エラー$")" ]' 100 || return 1
  post_key "エラー" Return
  wait_until '[ -z "$(window_named "^エラー$")" ]' 50
}
stage_title='Kelvane  data\vesk\Stage01.vesk_421'
stage_pattern='^Kelvane  data.vesk.Stage01.vesk_421$'
start_editor() {
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  editor=$!
  pids+=("$editor")
  wait_until '[ -n "$(window_named "$stage_pattern")" ]' 600
}
close_editor() {
  driver close "$stage_title"
  wait_until '! kill -0 $editor 2>/dev/null' 100
}
# Presses $1 in the stage editor and waits for a new start notice of the
# Game; prints the milliseconds from the key to the notice.
start_game() {
  local before t0
  before=$(notices 1)
  t0=$(date +%s%N)
  post_key "$stage_title" "$1"
  wait_until '[ "$(notices 1)" -gt "$before" ]' 300 || return 1
  echo $((($(date +%s%N) - t0) / 1000000))
}
wait_game_gone() { wait_until '[ -z "$(game_pids)" ]' 100; }
# Escape in the Game's window once it shows; waits until the Game has ended.
escape_game() {
  wait_until 'driver key-game Escape' 30 || return 1
  wait_game_gone
}

# ---- 1. No project ----
mkdir "$work/empty"
cd "$work/empty"
timeout -s KILL 60 env KV_WINE_TEST="$tag" "$src/scripts/wine-run.sh" "$prefix" "$bin/Editor.exe" >/dev/null 2>&1 || true
[ -f Report_Editor.txt ] || fail "no report log without a project"
if [ -n "$(find . -mindepth 1 -type d)" ]; then fail "folders made without a project: $(find . -type d)"; else echo "ok: no project, no folders"; fi

# ---- 2. Start-up ----
enter_demo_project
cp "$bin/Game.exe" "$bin/Vox.dll" .
start_editor || { echo "FAIL: no stage editor window"; exit 1; }
import -window root "$artifacts/stage_editor_104.png"
[ "$(log_text Report_Editor.txt | head -n 1)" = "App : ver 421" ] || fail "report log: $(head -n 1 Report_Editor.txt)"
for d in e_data e_bmp user_data/qorn data/vesk/old_ver data/work bmp/hbt wave bgm; do
  [ -d "$d" ] || fail "no folder $d"
done
echo "ok: stage editor window on Stage01"
# The refused copy leaves the running one's report log whole (what it held
# is still its head) and ends within 2 s of the answer.
cp Report_Editor.txt "$work/report_before.txt"
run "$bin/Editor.exe" >/dev/null 2>&1 &
second=$!
pids+=("$second")
if wait_until '[ -n "$(window_named "^二重起動$")" ]' 300; then
  post_key "二重起動" Return
  refused_copy_ends "$second" "the second Editor"
else
  fail "no 二重起動 box"
fi
cmp -s -n "$(stat -c %s "$work/report_before.txt")" "$work/report_before.txt" Report_Editor.txt ||
  fail "the second start changed the running Editor's report log: $(log_text Report_Editor.txt | head -n 3 | tr '\n' '|')"
touch -d '1 minute ago' start.mark

# ---- 3. Test play ----
driver copydata || fail "stray notices not sent"
[ "$(notices 1)" = 1 ] || fail "stray start notice not logged"
! grep -aq "Game notice" Report_Editor.txt || fail "the report log holds the notices' trace"
ms=$(start_game F5) || fail "F5 started no Game"
echo "F5 to the Game's start notice: ${ms:-?} ms"
case "$(game_args)" in *'data\vesk\Stage01.vesk_421'*) echo "ok: Game on the stage" ;; *) fail "Game args: $(game_args)" ;; esac
driver copydata || fail "malformed notices not sent"
[ "$(game_pids | wc -l)" = 1 ] || fail "the notices started or ended a Game"
escape_game || fail "Game did not end on Escape"
driver foreground "$stage_title" &&
  echo "ok: stage editor active" || fail "stage editor not active after the Game"
ms2=$(start_game F5) && echo "ok: F5 after Escape (${ms2} ms)" || fail "F5 after Escape started no Game"
kill -9 $(game_pids) 2>/dev/null || true
wait_game_gone || fail "killed Game still runs"
ms3=$(start_game F5) && echo "ok: F5 after the Game was killed (${ms3} ms)" || fail "F5 after kill started no Game"
escape_game || fail "Game did not end on Escape"
start_game F7 >/dev/null && [ -z "$(game_args | tr -d ' ')" ] && echo "ok: F7 whole game" || fail "F7: $(game_args)"
# A second F5 while the Game runs (the driver brings the Editor back to
# the foreground, as a click would with a window manager).
post_key "$stage_title" F5 || fail "cannot press F5 in the Editor"
answer_error_box && echo "ok: F5 refused while the Game runs" || fail "F5 not refused while the Game runs"
[ "$(game_pids | wc -l)" = 1 ] || fail "a second Game runs"
kill -KILL $(game_pids) 2>/dev/null || true
wait_game_gone || fail "whole-game Game still runs"

# ---- 4. Closing ----
close_editor || fail "Editor did not end on close"
grep -aq 'data\\vesk\\Stage01.vesk_421' e_data/EditConfig.dat || fail "stage path not in EditConfig.dat"
[ data/GValInfo.dat -nt start.mark ] || fail "GValInfo.dat not rewritten"
echo "ok: closing saved settings"

# ---- 5. Configured Game path ----
echo "GAME" >notes.exe
cp "$bin/Editor.exe" Other.exe
for configured in notes.exe Other.exe; do
  driver game-path "$configured" || fail "cannot set $configured"
  start_editor || { fail "no stage editor window"; continue; }
  post_key "$stage_title" F5
  answer_error_box && [ -z "$(game_pids)" ] && echo "ok: $configured refused" || fail "$configured not refused"
  close_editor || fail "Editor did not end"
done
exit $status
