#!/usr/bin/env bash
# The demo's goal stage (Stage06) in Game.exe under Wine and Xvfb: with
# Right held the hero walks over the coins (their code statement counts)
# into the goal item, whose commands clear the stage. The CLEAR banner then
# stands where the sky was (the screenshot is kept as game_goal_clear.png);
# after the decide key (Z) the stage is set up again ("In SetStage" ..
# "Out SetStage" once more), as a test play of one stage does.
# Usage: game_goal.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
report() { tr -d '\r' <Report_Game.txt; }
setups() { report | grep -c '^Out SetStage$' || true; }
# The 128 x 32 area of the Game's window where the CLEAR banner is drawn.
banner_area() { import -window "$win" "$work/$1.png" 2>/dev/null && convert "$work/$1.png" -crop 128x32+256+192 +repage "$work/$1_area.png"; }
differs() { [ "$(compare -metric AE "$work/$1_area.png" "$work/$2_area.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }

enter_demo_project
start_game_on 'data\vesk\Stage06.vesk_421' || fail "Stage06 was not set up"
[ -n "$win" ] || fail "no Game window"
if [ -n "$win" ]; then
  sleep 0.3
  banner_area start || fail "no screenshot at the start"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  # The walk takes about 4.5 s; the banner has settled when the area has
  # changed and two looks in a row agree.
  if wait_until 'banner_area now && differs start now && sleep 0.3 && banner_area again && ! differs now again' 60; then
    xdotool keyup Right
    cp "$work/again.png" "$artifacts/game_goal_clear.png"
    echo "ok: the goal cleared the stage and the CLEAR banner shows"
  else
    xdotool keyup Right
    fail "no CLEAR banner after the walk to the goal"
  fi
  before=$(setups)
  # Held for a few frames, so that the frame's input sees it.
  xdotool windowfocus --sync "$win" keydown z sleep 0.12 keyup z 2>/dev/null || xdotool keydown z sleep 0.12 keyup z
  if wait_until '[ "$(setups)" -gt "$before" ]' 100; then
    echo "ok: the decide key set the stage up again"
  else
    fail "no set-up after the decide key: $(report | grep -E 'SetStage' | tr '\n' '|')"
  fi
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi
exit $status
