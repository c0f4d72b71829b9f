#!/usr/bin/env bash
# Damaged files and refused stages under Wine and Xvfb, on the demo project,
# as a user meets them:
#  1. A damaged story save (Story02.dat): "つづきから" shows one message
#     naming it (game_damaged_save_box.png), the file is kept as
#     Story02.dat.bad and named in the report log, and the Game stays on the
#     slot list (game_damaged_save_list.png); a second visit shows nothing.
#  1b. A damaged story save that cannot be moved (every name it could be
#     kept under is taken): "つづきから" shows a message saying it was left
#     as it is (game_unmovable_save_box.png), the report log names it, and
#     the file keeps its bytes.
#  2. Free play of a stage without its end marker: the loader's message
#     (game_refused_free_box.png), then the title again
#     (game_refused_free_title.png), the Game running.
#  3. The world map with world 1's stage without its end marker: the step
#     onto world 1 shows the message (game_refused_map_box.png);
#     "ステージに挑む" only leaves the window and the map stays
#     (game_refused_map.png), the Game running.
#  4. Full screen through DirectDraw on a display that cannot switch to
#     640 x 480 (this Xvfb): the Game runs in the window mode instead
#     (game_full_screen_fallback.png) and the report log says so.
#  5. user_data\KeyConfig.dat of 108 random bytes and a damaged Option.dat:
#     one message at start-up names both (game_damaged_keys_box.png), the
#     key configuration is kept as KeyConfig.dat.bad with its bytes, and the
#     title answers the default keys: the arrows move the cursor to フリー
#     (game_damaged_keys_title.png) and Z opens the stage file dialog.
#  5b. A key configuration of 8 bindings in use whose unused bindings 8-11
#     say "none" (all bits set), left on the A key: Stage01 starts with no
#     message and no KeyConfig.dat.bad, and the hero walks left while A is
#     held (game_configured_keys_walk.png).
#  6. The report log cannot be made (a folder has its name): Game.exe and
#     Editor.exe each show a message box naming the folder
#     (game_no_report_box.png, editor_no_report_box.png) and end.
# Usage: game_damaged_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
# The whole screen (a message box stands beside the Game's window).
screen_shot() { import -window root "$artifacts/$1" 2>/dev/null || true; }
# Waits for a box captioned "エラー", screenshots it into $1 and closes it
# with Return. 1 when none came.
error_box() {
  local box=
  if wait_until 'box=$(window_named "エラー"); [ -n "$box" ]' 150; then
    sleep 0.5
    screen_shot "$1"
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
    wait_until '[ -z "$(window_named "エラー")" ]' 100 || fail "the message box stayed ($1)"
    return 0
  fi
  screen_shot "$1"
  return 1
}
no_box() {
  sleep 1
  [ -z "$(window_named "エラー")" ]
}
alive() { kill -0 "$game" 2>/dev/null; }
quit_game() {
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 100 || fail "Escape did not close the Game"
  wait "$game" 2>/dev/null || true
  game=
}
# A copy of a stage file without its last four bytes (the end marker).
cut_marker() {
  local size
  size=$(stat -c %s "$1")
  head -c $((size - 4)) "$1" >"$2"
}

enter_demo_project

# ---- 1. A damaged story save ----
mkdir -p user_data/story
printf '\245\001\000\000\034\000\000\000\001' >user_data/story/Story02.dat
start_game
title_row 1
key z  # つづきから
if error_box game_damaged_save_box.png; then
  echo "ok: the damaged story save gave a message"
else
  fail "no message for the damaged story save"
fi
settle || true
shot game_damaged_save_list.png
[ -f user_data/story/Story02.dat.bad ] && [ ! -e user_data/story/Story02.dat ] &&
  echo "ok: the damaged save was kept as Story02.dat.bad" || fail "Story02.dat was not kept aside"
log_text Report_Game.txt | grep -q 'Story02.dat.bad' && echo "ok: the report log names the kept copy" ||
  fail "the report log does not name Story02.dat.bad"
alive && echo "ok: the Game stays on the slot list" || fail "the Game ended"
n=$(colours "$artifacts/game_damaged_save_list.png")
[ "$n" -gt 8 ] || fail "the slot list is not shown ($n colours)"
key x  # back to the title
key z  # the list again: nothing more to report
no_box && echo "ok: reported once" || fail "the damaged save was reported again"
key x
quit_game

# ---- 1b. A damaged story save that cannot be moved ----
printf '\245\001\000\000\034\000\000\000\002' >user_data/story/Story01.dat
cp user_data/story/Story01.dat "$work/Story01.damaged"
mkdir user_data/story/Story01.dat.bad user_data/story/Story01.dat.bad.{2..999}
start_game
title_row 1
key z  # つづきから
error_box game_unmovable_save_box.png && echo "ok: the unmovable story save gave a message" ||
  fail "no message for the unmovable story save"
settle || true
log_text Report_Game.txt | grep -q 'Story01.dat could not be read and could not be kept' &&
  echo "ok: the report log names the file left in place" || fail "the report log does not name Story01.dat"
cmp -s user_data/story/Story01.dat "$work/Story01.damaged" && echo "ok: Story01.dat was not written over" ||
  fail "Story01.dat was written over"
quit_game
rm -rf user_data/story/Story01.dat*

# ---- 2. Free play of a stage without its end marker ----
cut_marker data/vesk/Stage01.vesk_421 data/vesk/Broken.vesk_421
start_game
if free_play Broken.vesk_421; then
  if error_box game_refused_free_box.png; then
    echo "ok: the refused stage gave its message"
  else
    fail "no message for the refused stage"
  fi
  settle || true
  shot game_refused_free_title.png
  if alive && ! grep -q "Out SetStage" Report_Game.txt && [ "$(cursor_row 192 240 32 7)" = 3 ]; then
    echo "ok: back on the title with the cursor on フリー"
  else
    fail "the Game did not stay on the title"
  fi
else
  fail "フリー opened no stage file dialog"
fi
quit_game

# ---- 3. The world map with world 1's stage refused ----
cp data/vesk/World01.vesk_421 "$work/World01.good"
cut_marker "$work/World01.good" data/vesk/World01.vesk_421
start_game
title_row 0
key z      # はじめから
key Right  # onto world 1: its window loads the stage
if error_box game_refused_map_box.png; then
  echo "ok: world 1's refused stage gave its message"
else
  fail "no message for world 1's refused stage"
fi
settle || true
key Up
key z  # ステージに挑む: only leaves the window
no_box || fail "a second message"
shot game_refused_map.png
if alive && ! grep -q "Out SetStage" Report_Game.txt; then
  echo "ok: the Game stays on the world map"
else
  fail "the Game left the world map"
fi
n=$(colours "$artifacts/game_refused_map.png")
[ "$n" -gt 8 ] || fail "the world map is not shown ($n colours)"
quit_game

# ---- 4. A full-screen mode the display refuses ----
cp System.ini "$work/System.ini"
write_system_ini 0 1 0
start_game
shot game_full_screen_fallback.png
if grep -q "SetDisplayMode Err" Report_Game.txt; then
  grep -q "trying the window mode" Report_Game.txt && alive &&
    [ "$(colours "$artifacts/game_full_screen_fallback.png")" -gt 8 ] &&
    echo "ok: a refused full-screen mode runs in the window mode" || fail "no window mode after the full screen failed"
else
  echo "ok: this display set the full-screen mode (nothing to fall back from)"
fi
quit_game
cp "$work/System.ini" System.ini

# ---- 5. A damaged key configuration ----
head -c 108 /dev/urandom >user_data/KeyConfig.dat
cp user_data/KeyConfig.dat "$work/KeyConfig.random"
printf '\245\001\000\000\034\000\000\000\003' >user_data/Option.dat
run "$bin/Game.exe" >/dev/null 2>&1 &
game=$!
pids+=("$game")
error_box game_damaged_keys_box.png && echo "ok: the start-up showed the damaged-files message" ||
  fail "no message for the damaged key configuration"
no_box && echo "ok: one message for KeyConfig.dat and Option.dat" || fail "a second message at start-up"
wait_until 'win=$(game_window)' 150 || { echo "FAIL: no Game window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=')"
wait_until 'shot title.png; [ "$(colours "$artifacts/title.png")" -gt 8 ]' 100 || true
rm -f "$artifacts/title.png"
[ -f user_data/KeyConfig.dat.bad ] && [ ! -e user_data/KeyConfig.dat ] &&
  cmp -s user_data/KeyConfig.dat.bad "$work/KeyConfig.random" &&
  echo "ok: KeyConfig.dat was kept as KeyConfig.dat.bad with its bytes" || fail "KeyConfig.dat was not kept aside"
log_text Report_Game.txt | grep -q 'KeyConfig.dat.bad' && log_text Report_Game.txt | grep -q 'Option.dat.bad' &&
  echo "ok: the report log names both kept copies" || fail "the report log does not name KeyConfig.dat.bad"
title_row 3  # the arrows move the cursor (go_row fails when they do not)
shot game_damaged_keys_title.png
[ "$(cursor_row 192 240 32 7)" = 3 ] && echo "ok: the arrow keys moved the cursor to フリー" ||
  fail "the arrow keys did not move the cursor"
key z
if wait_until 'chooser=$(window_named "ステージファイルの選択"); [ -n "$chooser" ]' 100; then
  echo "ok: Z chose フリー"
  xdotool windowfocus --sync "$chooser" key Escape 2>/dev/null || xdotool key Escape
  wait_until '[ -z "$(window_named "ステージファイルの選択")" ]' 100 || fail "the stage file dialog stayed"
  settle || true
else
  fail "Z did not choose フリー"
fi
quit_game

# ---- 5b. A key configuration with unused bindings "none" ----
le32() {
  local i
  for i in 0 1 2 3; do printf "\\$(printf %03o $((($1 >> (8 * i)) & 255)))"; done
}
rm -f user_data/KeyConfig.dat.bad
{
  # Keyboard bindings (device 8): left A, right, up, down, buttons Z X C V.
  for code in 65 39 38 40 90 88 67 86; do
    le32 8
    le32 "$code"
  done
  for _ in 1 2 3 4; do printf '\377\377\377\377\377\377\377\377'; done
  le32 8 # bindings in use
  le32 1 # joysticks
  le32 1 # the configured scheme
} >user_data/KeyConfig.dat
cp user_data/KeyConfig.dat "$work/KeyConfig.eight"
: >Report_Game.txt
run "$bin/Game.exe" 'data\vesk\Stage01.vesk_421' >/dev/null 2>&1 &
game=$!
pids+=("$game")
wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null || [ -n "$(window_named "エラー")" ]' 900 ||
  fail "Stage01 was not set up"
if no_box; then
  echo "ok: no message at start-up"
else
  error_box game_configured_keys_box.png || true
  fail "a message at start-up for a key configuration the Game can read"
fi
[ ! -e user_data/KeyConfig.dat.bad ] && cmp -s user_data/KeyConfig.dat "$work/KeyConfig.eight" &&
  echo "ok: KeyConfig.dat stays as it was" || fail "KeyConfig.dat was kept aside"
wait_until 'win=$(game_window)' 100 || win=
if [ -n "$win" ]; then
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=')"
  # Held A walks the landed hero left, out of its column (client x 64) to
  # the stage's edge (client x 0).
  wait_until 'import -window root "$work/shot.png" 2>/dev/null && stage01_hero_landed' 100 ||
    fail "the hero was not seen on the ground"
  xdotool windowfocus --sync "$win" keydown a 2>/dev/null || xdotool keydown a
  if wait_until 'import -window root "$work/shot.png" 2>/dev/null && [ "$(area_colours 64 384 32 32)" = 1 ] &&
    [ "$(area_colours 0 384 32 32)" -gt 1 ]' 50; then
    echo "ok: the hero walks left while A is held"
  else
    fail "A held did not walk the hero left"
  fi
  xdotool keyup a
  convert "$work/shot.png" -crop "640x480+$X+$Y" +repage "$artifacts/game_configured_keys_walk.png" 2>/dev/null || true
else
  fail "no Game window"
fi
quit_game

# ---- 6. No report log: a message box from each program ----
rm -f Report_Game.txt Report_Editor.txt
mkdir Report_Game.txt Report_Editor.txt
for program in Game Editor; do
  run "$bin/$program.exe" >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  shot_name=$(echo "$program" | tr 'A-Z' 'a-z')_no_report_box.png
  if error_box "$shot_name"; then
    echo "ok: $program.exe told of the report log it cannot make"
  else
    fail "$program.exe showed no message without its report log"
  fi
  if wait_until '! kill -0 $game 2>/dev/null' 100; then
    wait "$game" 2>/dev/null || true
  else
    fail "$program.exe did not end"
  fi
  game=
done
exit $status
