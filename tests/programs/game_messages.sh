#!/usr/bin/env bash
# The demo's Messages stage in Game.exe under Wine and Xvfb, through
# Direct3D and through DirectDraw: Right walks the hero into the guide,
# whose death flow stops the game on a message; the picture stays still
# while no key is pressed (the message waits for the decide key, Z), and
# after Z the sign, the sparks and the flyer's waving come and move on.
# No error line in Report_Game.txt. Screenshots: game_messages_<mode>_start,
# _wait and _after.png.
# Usage: game_messages.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# The Game's client area now, into $work/$1.png (1 when it could not be taken).
client_shot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" || return 1
  import -window root "$work/full.png" 2>/dev/null || return 1
  convert "$work/full.png" -crop "640x480+$X+$Y" +repage "$work/$1.png" 2>/dev/null
}
differ() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }
keep() { cp "$work/$1.png" "$artifacts/game_messages_$2.png" 2>/dev/null || true; }

enter_demo_project
for mode in d3d ddraw; do
  d3d=1
  [ $mode = ddraw ] && d3d=0
  write_system_ini $d3d 0
  rm -f Report_Game.txt
  start_game_on 'data\vesk\Messages.vesk_421' || { fail "$mode: Messages was not set up"; continue; }
  [ -n "$win" ] || { fail "$mode: no Game window"; wine_test_kill_all; continue; }
  sleep 0.5
  client_shot start && keep start "${mode}_start"
  # About 1 s of walking reaches the guide; the message then holds the
  # game: two shots 0.8 s apart are the same although Right is held.
  held=0
  for _ in $(seq 1 12); do
    xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
    client_shot wait1 && sleep 0.8 && client_shot wait2 || break
    if ! differ wait1 wait2; then
      held=1
      break
    fi
  done
  xdotool keyup Right
  if [ $held = 1 ]; then
    echo "ok: $mode: the message holds the game"
  else
    fail "$mode: the stage never stood still for the message"
  fi
  keep wait2 "${mode}_wait"
  differ start wait2 || fail "$mode: the message did not show"
  # The decide key, held long enough for a frame to see it (again when a
  # press was lost to the window's focus).
  went_on=0
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$win" keydown z 2>/dev/null || xdotool keydown z
    sleep 0.2
    xdotool keyup z
    sleep 0.5
    client_shot after1 || break
    if differ wait2 after1; then
      went_on=1
      break
    fi
  done
  sleep 0.3
  if [ $went_on = 1 ] && client_shot after2 && differ after1 after2; then
    echo "ok: $mode: the decide key went on; sign, sparks and the flyer's effect move"
  else
    fail "$mode: nothing changed after the decide key (went on: $went_on)"
  fi
  keep after1 "${mode}_after"
  errors=$(log_text Report_Game.txt | grep -iE '^err|error|失敗' || true)
  [ -z "$errors" ] || fail "$mode: errors in the report log: $(echo "$errors" | tr '\n' '|')"
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 100 || { fail "$mode: the Game did not end"; wine_test_kill_all; }
done
exit $status
