#!/usr/bin/env bash
# The Game's front door under Wine and Xvfb, driven by keys on the demo
# project as a user does it:
#  1. Started without a stage file it shows the title picture and menu
#     (screenshot game_front_title.png).
#  2. "オプション" opens the options (game_front_options.png); the volume
#     changes (7 down to 6); the name item opens the name dialog
#     (game_front_name.png), "xyz" typed and Return confirm it; "もどる"
#     leaves, and user_data\Option.dat holds the new volume and the name.
#  3. "フリー": the stage file dialog, Stage01 chosen, and the stage is set
#     up ("Out SetStage" in Report_Game.txt) before the report log's first
#     play frame line.
#  4. A second start: "しゅうりょう" ends the Game.
# Usage: game_front.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
option_row() { go_row 48 96 16 6 "$1"; }
# The name dialog: a window of the Game that is neither the main window
# nor Wine's 1 x 1 helper (empty when none).
name_dialog() {
  local id
  for id in $(x_search --onlyvisible --classname game.exe); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -qE "Geometry: (640x480|1x1)$" && continue
    echo "$id"
    return 0
  done
  return 1
}
# The 32-bit little-endian word at a byte offset of a file.
word_at() { od -A n -t d4 -j "$2" -N 4 "$1" 2>/dev/null | tr -d ' '; }

enter_demo_project

# ---- 1. The title ----
start_game
shot game_front_title.png
# The title picture's sky and the menu: many colours, not an empty screen.
n=$(colours "$artifacts/game_front_title.png")
[ "$n" -gt 8 ] && echo "ok: the title shows ($n colours)" || fail "the title screen is empty ($n colours)"

# ---- 2. The options ----
title_row 5
key z
shot game_front_options.png
option_row 2
key z     # SE
key Down  # 7 -> 6
key z
option_row 4
key z     # the name dialog
dialog=
if wait_until 'dialog=$(name_dialog); [ -n "$dialog" ]' 50; then
  sleep 0.3
  shot game_front_name.png
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 80 "xyzw"
  xdotool key Return
  wait_until '[ -z "$(name_dialog)" ]' 50 || fail "the name dialog stayed open"
  settle
else
  fail "no name dialog"
fi
option_row 5
key z  # もどる
option=user_data/Option.dat
if wait_until '[ -n "$(word_at $option 16)" ] && [ "$(word_at $option 16)" != 7 ] && tail -c 4 $option | grep -q xyz' 50; then
  echo "ok: Option.dat holds volume $(word_at $option 16) (was 7) and the name xyz"
else
  fail "Option.dat: volume $(word_at $option 16), name $(tail -c 4 $option 2>/dev/null | tr -d '\0')"
fi

# ---- 3. Free play: Stage01 from the file dialog ----
settle
if free_play Stage01.vesk_421; then
  if wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 150; then
    echo "ok: フリー played Stage01"
    # The first play frame is the first that shows the stage: logged after
    # the stage's set-up, not in the menu's last frame.
    if wait_until 'grep -q "^Time : First play frame" Report_Game.txt' 50; then
      set_up=$(grep -n "Out SetStage" Report_Game.txt | head -n 1 | cut -d: -f1)
      first=$(grep -n "^Time : First play frame" Report_Game.txt | head -n 1 | cut -d: -f1)
      [ "$first" -gt "$set_up" ] && echo "ok: the first play frame follows the stage's set-up" ||
        fail "the first play frame (line $first) comes before the stage's set-up (line $set_up)"
    else
      fail "no first play frame line"
    fi
  else
    fail "Stage01 was not set up"
  fi
else
  fail "フリー opened no stage file dialog"
fi
press "$win" Escape
wait_until '! kill -0 $game 2>/dev/null' 100 || fail "Escape did not close the Game"
wait "$game" 2>/dev/null || true
game=

# ---- 4. しゅうりょう ----
start_game
title_row 6  # しゅうりょう
key z
if wait_until '! kill -0 $game 2>/dev/null' 100; then
  echo "ok: しゅうりょう ended the Game"
  game=
else
  fail "しゅうりょう did not end the Game"
fi
exit $status
