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
# panel and the footer (game_goal_replay.png). Last the same walk through
# DirectDraw shows the ranking prompt as readable
# (game_goal_ranking_prompt_ddraw.png).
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
# The area shows the plain sky (one colour), not a banner of the start.
plain() { [ "$(convert "$work/$1_area.png" -unique-colors -format %w info: 2>/dev/null)" = 1 ]; }

# Walks the hero of the Game's window win to the goal with Right held; 0 when
# the CLEAR banner showed and settled: the stage end is then in $work/again.png.
walk_to_goal() {
  # The sky before the walk, once the fade-in has ended (two looks agree).
  sleep 0.5
  wait_until 'banner_area first && sleep 0.3 && banner_area start && plain start && ! differs first start' 50 ||
    fail "no still screenshot at the start"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  # The walk takes about 4.5 s; the banner has settled when the area shows
  # more than the sky (a sky still fading in is one colour too) and two
  # looks in a row agree.
  local settled=1
  wait_until 'banner_area now && ! plain now && sleep 0.3 && banner_area again && ! differs now again' 60 ||
    settled=0
  xdotool keyup Right
  [ $settled = 1 ]
}

# The ranking prompt (System text 27, "F3キーでランキングへ", 9-dot first
# font, white) at y 456 from x 160, 10 cells of 10 dots, over the dark
# floor of the goal stage: a good count of dots of the text colour itself
# (whole strokes, not a faint blend), all inside the line's 24 dots around
# it (none cut off at its top or bottom), and a dark floor behind, seen in
# the floor's rows just above and below the line.
check_prompt() {
  local shot=$1 mode=$2 prompt above below
  prompt=$(convert "$shot" -crop 160x24+140+448 +repage -fx 'r>0.85 && g>0.85 && b>0.85 ? 1 : 0' \
    -threshold 50% -format '%[fx:int(mean*w*h+0.5)] %@' info: 2>/dev/null || echo 0)
  above=$(convert "$shot" -crop 160x6+140+449 +repage -colorspace Gray -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 100)
  below=$(convert "$shot" -crop 160x8+140+470 +repage -colorspace Gray -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 100)
  if [[ $prompt =~ ^([0-9]+)\ ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -ge 100 ] &&
    [ "${BASH_REMATCH[5]}" -gt 0 ] && [ $((BASH_REMATCH[5] + BASH_REMATCH[3])) -lt 24 ] &&
    [ "${BASH_REMATCH[2]}" -ge 80 ] && [ "$above" -le 20 ] && [ "$below" -le 20 ]; then
    echo "ok: $mode: the ranking prompt shows whole in ${BASH_REMATCH[1]} white dots over a dark floor ($above%, $below%)"
  else
    fail "$mode: no readable ranking prompt on the floor (white dots and their box: $prompt; floor above $above%, below $below%)"
  fi
}

enter_demo_project
start_game_on 'data\vesk\Stage06.vesk_421' || fail "Stage06 was not set up"
[ -n "$win" ] || fail "no Game window"
if [ -n "$win" ]; then
  if walk_to_goal; then
    cp "$work/again.png" "$artifacts/game_goal_clear.png"
    echo "ok: the goal cleared the stage and the CLEAR banner shows"
    cp "$work/again.png" "$artifacts/game_goal_ranking_prompt.png"
    check_prompt "$work/again.png" d3d
  else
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
      wait_until 'banner_area replay_now && ! plain replay_now && sleep 0.3 && banner_area replay && ! differs replay_now replay' 150; then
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
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end after the replay"
fi

# ---- The same stage end through DirectDraw ----
write_system_ini 0 1
rm -f Report_Game.txt
if start_game_on 'data\vesk\Stage06.vesk_421' && [ -n "$win" ]; then
  if walk_to_goal; then
    cp "$work/again.png" "$artifacts/game_goal_ranking_prompt_ddraw.png"
    check_prompt "$work/again.png" ddraw
  else
    fail "ddraw: no CLEAR banner after the walk to the goal"
  fi
  press "$win" Escape
else
  fail "ddraw: Stage06 was not set up"
fi
exit $status
