#!/usr/bin/env bash
# The demo's stock stage (Stage09-1, then its part Stage09-2) in Game.exe
# under Wine and Xvfb, chosen by the title's "フリー": with
# Right held the hero walks over the ground block that hands it "薬草" (the
# report log says "Block item 2:1"; the item takes 1 HP and starts a
# looping character effect; screenshot game_stock_item.png), into the goal,
# which clears towards part 2. The second part takes the hero's status from the
# stock: its set-up logs "Stock HP 9 SP .." (10 HP less the item's one);
# the hero stands there with the carried effect (game_stock_part2.png).
# Usage: game_stock.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
report() { tr -d '\r' <Report_Game.txt; }

enter_demo_project
# A free play from the title: a stage whose name ends in a part number goes
# on to its next part (a stage given on the command line would not).
start_game
settle
if free_play Stage09-1.vesk_421; then
  wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 300 || fail "Stage09-1 was not set up"
else
  fail "フリー opened no stage file dialog"
  win=
fi
if [ -n "$win" ]; then
  sleep 0.5
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  if wait_until 'report | grep -q "^Block item 2:1$"' 600; then
    shot game_stock_item.png
    echo "ok: the block handed out its item"
  else
    fail "no block item in the report log"
  fi
  if wait_until 'report | grep -q "^Stock HP "' 1200; then
    xdotool keyup Right
    sleep 0.5
    shot game_stock_part2.png
    line=$(report | grep "^Stock HP " | head -1)
    if [ "${line#Stock HP 9 SP }" != "$line" ]; then
      echo "ok: part 2 started with the carried HP ($line)"
    else
      fail "part 2 started with '$line', not the carried 9 HP"
    fi
  else
    xdotool keyup Right
    fail "part 2 did not take the stock: $(report | grep -E 'SetStage|Block item|Stock' | tr '\n' '|')"
  fi
  [ "$(report | grep -c '^Block item')" = 1 ] || fail "the block gave its item $(report | grep -c '^Block item') times on one walk over it"
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi
exit $status
