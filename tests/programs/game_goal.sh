#!/usr/bin/env bash
# The demo's goal stage (Stage06) in Game.exe under Wine and Xvfb: with
# Right held the hero walks over the coins (their code statement counts)
# into the goal item, whose commands clear the stage. The CLEAR banner then
# stands where the sky was, and the ranking prompt on the floor (the
# screenshot is kept as game_goal_clear.png and game_goal_ranking_prompt.png);
# F1 at the stage end saves the attempt (user_data\qorn\Stage06_00); after
# the decide key (Z) the stage is set up again ("In SetStage" ..
# "Out SetStage" once more), as a test play of one stage does. Then the
# title's replay item plays the file: the playback walks to the goal by
# itself and its stage end looks like the recording's but for the result
# panel and the footer (game_goal_replay.png).
# Usage: game_goal.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
report() { tr -d '\r' <Report_Game.txt; }
setups() { report | grep -c '^Out SetStage$' || true; }
# The 128 x 32 area of the Game's window where the CLEAR banner is drawn.
banner_area() { import -window "$win" "$work/$1.png" 2>/dev/null && convert "$work/$1.png" -crop 128x32+256+192 +repage "$work/$1_area.png"; }
differs() { [ "$(compare -metric AE "$work/$1_area.png" "$work/$2_area.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }

enter_demo_project
start_game_on 'data\vesk\Stage06.vesk_421' || fail "Stage06 was not set up"
[ -n "$win" ] || fail "no Game window"
if [ -n "$win" ]; then
  # The sky before the walk, once the fade-in has ended (two looks agree).
  sleep 0.5
  wait_until 'banner_area first && sleep 0.3 && banner_area start && ! differs first start' 50 ||
    fail "no still screenshot at the start"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  # The walk takes about 4.5 s; the banner has settled when the area has
  # changed and two looks in a row agree.
  if wait_until 'banner_area now && differs start now && sleep 0.3 && banner_area again && ! differs now again' 60; then
    xdotool keyup Right
    cp "$work/again.png" "$artifacts/game_goal_clear.png"
    echo "ok: the goal cleared the stage and the CLEAR banner shows"
    # The ranking prompt (System text 27, first font, white) on the red
    # bricks at y 456, left of the screen's middle: dots lighter than the
    # bricks in its line, none cut off at the line's top or bottom.
    prompt=$(convert "$work/again.png" -crop 200x16+100+452 +repage -fx 'r>0.7 && g>0.2 ? 1 : 0' \
      -threshold 50% -format '%[fx:int(mean*w*h+0.5)] %@' info: 2>/dev/null || echo 0)
    cp "$work/again.png" "$artifacts/game_goal_ranking_prompt.png"
    if [[ $prompt =~ ^([0-9]+)\ ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -ge 60 ] &&
      [ "${BASH_REMATCH[5]}" -gt 0 ] && [ $((BASH_REMATCH[5] + BASH_REMATCH[3])) -lt 16 ]; then
      echo "ok: the ranking prompt shows whole in ${BASH_REMATCH[1]} light dots"
    else
      fail "no whole ranking prompt on the floor ($prompt)"
    fi
  else
    xdotool keyup Right
    fail "no CLEAR banner after the walk to the goal"
  fi
  # F1 until the save dialog shows, then Return saves the attempt.
  xdotool windowfocus --sync "$win" keydown F1 2>/dev/null || xdotool keydown F1
  dialog=
  wait_until 'dialog=$(window_named "保存先のファイル選択"); [ -n "$dialog" ]' 100 || true
  xdotool keyup F1
  if [ -n "$dialog" ]; then
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || xdotool key Return
    wait_until '[ -z "$(window_named "保存先のファイル選択")" ] && [ -f user_data/qorn/Stage06_00.qorn_421 ]' 100 &&
      echo "ok: F1 saved the attempt" || fail "no replay file after F1"
  else
    fail "F1 opened no save dialog at the stage end"
  fi
  before=$(setups)
  # Held for a few frames, so that the frame's input sees it; again when a
  # press was lost while the window took the keys back from the dialog.
  decide() { xdotool windowfocus --sync "$win" keydown z sleep 0.12 keyup z 2>/dev/null || xdotool keydown z sleep 0.12 keyup z; }
  if wait_until 'decide; wait_until "[ \"\$(setups)\" -gt $before ]" 10' 10; then
    echo "ok: the decide key set the stage up again"
  else
    fail "no set-up after the decide key: $(report | grep -E 'SetStage' | tr '\n' '|')"
  fi
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi

# ---- The title's replay item plays the saved attempt ----
if [ -f user_data/qorn/Stage06_00.qorn_421 ]; then
  rm -f Report_Game.txt
  start_game
  title_row 4
  key z
  chooser=
  wait_until 'chooser=$(window_named "リプレイファイルの選択"); [ -n "$chooser" ]' 100 || fail "no replay chooser"
  if [ -n "$chooser" ]; then
    xdotool windowfocus --sync "$chooser" 2>/dev/null || true
    xdotool type --delay 60 'Stage06_00.qorn_421'
    xdotool key Return
    if wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 300 &&
      wait_until 'banner_area replay_now && differs start replay_now && sleep 0.3 && banner_area replay && ! differs replay_now replay' 150; then
      cp "$work/replay.png" "$artifacts/game_goal_replay.png"
      # Above the result panel (the banner included) and between the panel
      # and the footer.
      same_part() {
        convert "$work/again.png" -crop "$1" +repage "$work/part_a.png" &&
          convert "$work/replay.png" -crop "$1" +repage "$work/part_b.png" &&
          [ "$(compare -metric AE "$work/part_a.png" "$work/part_b.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
      }
      if same_part 640x222+0+0 && same_part 640x140+0+310; then
        echo "ok: the playback reached the same stage end"
      else
        fail "the playback's stage end differs from the recording's"
      fi
    else
      fail "the replay did not reach the stage end"
    fi
  fi
  press "$win" Escape
fi
exit $status
