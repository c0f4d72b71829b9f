#!/usr/bin/env bash
# The story and challenge screens under Wine and Xvfb, driven by keys on
# the demo project:
#  1. "はじめから" shows the world map (game_world_map.png); a step right
#     onto world 1 opens its window (game_world_window.png); "ステージに挑む"
#     sets up World01 (Report_Game.txt); Right held walks the hero into the
#     goal wall, Z after the CLEAR banner, and the map shows world 1
#     cleared and world 2 present (game_world_cleared.png).
#  2. X opens the world-map menu (game_world_menu.png); "セーブ" on slot 1
#     writes user_data\story\Story01.dat.
#  3. A new start: "つづきから", slot 1, and the map shows the saved cell.
#  4. The menu's "タイトルへ" confirmed leads to the title; "チャレンジ" lists
#     the worlds (game_stage_select.png) and Z plays world 1
#     (data\vesk\c01-1).
#  5. A story that starts near the map's bottom-right corner
#     (--world-corner), through Direct3D and through DirectDraw: past the
#     background picture's right and bottom edges the screen shows the
#     map's background colour (game_world_corner_<mode>.png).
# Usage: game_world_map.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
title_row() { go_row 192 240 32 7 "$1"; }
# The 32 x 32 cell at client (x, y) of a screenshot, as a file.
cell() { convert "$artifacts/$1" -crop "32x32+$2+$3" +repage "$work/$4" 2>/dev/null; }
same() { [ "$(compare -metric AE "$work/$1" "$work/$2" null: 2>&1)" = 0 ]; }
setups() {
  local n
  n=$(grep -c "Out SetStage" Report_Game.txt 2>/dev/null) || true
  echo "${n:-0}"
}
# Holds a key for $2 seconds in the Game's window.
hold() {
  xdotool windowfocus --sync "$win" keydown "$1" sleep "$2" keyup "$1" 2>/dev/null ||
    xdotool keydown "$1" sleep "$2" keyup "$1"
}
quit_game() {
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 100 || fail "Escape did not close the Game"
  wait "$game" 2>/dev/null || true
  game=
}

enter_demo_project

# ---- 1. New game: the map, world 1's window, its stage, the clear ----
start_game
title_row 0
key z
shot game_world_map.png
# The walker stands on the start cell (4, 7); the view starts at (-5, 0):
# world 1 at (320, 224), world 2's cell (not shown yet) at (448, 224).
cell game_world_map.png 320 224 world1_before.png
cell game_world_map.png 448 224 world2_before.png
if same world1_before.png world2_before.png; then
  fail "no world 1 on the map"
else
  echo "ok: the world map shows world 1 beside the walker"
fi
key Right
shot game_world_window.png
cell game_world_window.png 304 260 window.png
cell game_world_map.png 304 260 nowindow.png
same window.png nowindow.png && fail "no window on world 1" || echo "ok: world 1's window is open"
before=$(setups)
key Up
key z
if wait_until '[ "$(setups)" -gt "$before" ]' 300; then
  grep -q "Stage : data.vesk.World01" Report_Game.txt && echo "ok: ステージに挑む set up World01" || fail "not World01"
else
  fail "World01 was not set up"
fi
# Banners, then Right into the goal wall (about 3 s of walking).
sleep 3
hold Right 6
sleep 1.5
key z
sleep 2
settle || true
key Left
shot game_world_cleared.png
cell game_world_cleared.png 320 224 world1_after.png
cell game_world_cleared.png 448 224 world2_after.png
if ! same world1_before.png world1_after.png && ! same world2_before.png world2_after.png; then
  echo "ok: world 1 shows cleared and world 2 appeared"
else
  fail "the map does not show world 1 cleared"
fi

# ---- 2. The menu and a save to slot 1 ----
key x
shot game_world_menu.png
key z  # セーブ
key z  # slot 1
key Up
key z  # セーブする
if wait_until '[ -s user_data/story/Story01.dat ]' 50; then
  echo "ok: セーブ wrote user_data\\story\\Story01.dat"
else
  fail "no Story01.dat"
fi
quit_game

# ---- 3. Continue on the saved cell ----
start_game
title_row 1
key z  # つづきから
key z  # slot 1
shot game_world_continued.png
cell game_world_continued.png 448 224 world2_again.png
same world2_after.png world2_again.png && echo "ok: つづきから continues on the saved cell" ||
  fail "つづきから did not continue on the saved cell"

# ---- 4. Through the menu's "タイトルへ" to the challenge list and world 1 ----
key x
key Up  # タイトルへ
key z
key Up  # タイトルへ戻る
key z
sleep 0.5
title_row 2
key z
shot game_stage_select.png
n=$(colours "$artifacts/game_stage_select.png")
[ "$n" -gt 3 ] && echo "ok: the stage select shows ($n colours)" || fail "the stage select is empty"
before=$(setups)
key z
if wait_until '[ "$(setups)" -gt "$before" ]' 300 && grep -q "Stage : data.vesk.c01-1" Report_Game.txt; then
  echo "ok: チャレンジ played world 1"
else
  fail "チャレンジ did not play world 1"
fi
quit_game

# ---- 5. The view past the background picture's edges, in both modes ----
# The walker starts on (15, 13), so the view's corner is (6, 6): the
# screen's columns from 448 and rows from 288 lie past the 20 x 15 map and
# its 640 x 480 picture alike. They show the map's background colour,
# palette entry 16 (pixel (0, 9) of the palette picture); the right strip
# is taken below the lives box.
cd "$work"
rm -rf project
enter_demo_project --world-corner
back=$(convert bmp/plt/Palette.bmp -format '%[pixel:p{0,9}]' info:)
# off FILE GEOMETRY: how many pixels of the area are not the background colour.
off() {
  local n
  convert "$artifacts/$1" -crop "$2" +repage "$work/area.png" 2>/dev/null &&
    convert "$work/area.png" -fill "$back" -colorize 100 "$work/flat.png" 2>/dev/null || {
    echo none
    return
  }
  n=$(compare -metric AE "$work/area.png" "$work/flat.png" null: 2>&1) || true
  echo "${n%% *}"
}
for mode in d3d ddraw; do
  d3d=1
  [ $mode = ddraw ] && d3d=0
  write_system_ini $d3d 0
  start_game
  title_row 0
  key z
  png=game_world_corner_$mode.png
  shot "$png"
  right=$(off "$png" 192x432+448+48) bottom=$(off "$png" 448x192+0+288)
  if [ "$right" = 0 ] && [ "$bottom" = 0 ]; then
    echo "ok: $mode: past the picture's right and bottom edges the map shows its background colour"
  else
    fail "$mode: $right pixels past the right edge and $bottom past the bottom edge are not $back"
  fi
  n=$(convert "$artifacts/$png" -crop 448x288+0+0 +repage -unique-colors -format %w info: 2>/dev/null || echo 0)
  [ "$n" -gt 3 ] || fail "$mode: no map beside the background colour ($n colours)"
  quit_game
done
exit $status
