#!/usr/bin/env bash
# The Game on a machine whose sound output cannot be opened: under an ALSA
# configuration without a usable default device, Game.exe STAGE sets the
# stage up and draws play frames within 10 s, through Direct3D and through
# DirectDraw alike, writes the report-log line that names the sound output
# it could not open, shows no message box, and ends on Escape.
# Screenshots: artefacts game_no_sound_d3d.png and game_no_sound_ddraw.png.
# Usage: game_no_sound.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

enter_demo_project
stage='data\vesk\Stage01.vesk_421'
export KV_ALSA_CONFIG=$src/tests/programs/asound-no-output.conf
# The Game plays within 10 s of its start; a machine known to be slower may
# scale that (KV_TIME_SCALE=2 gives 20 s).
limit=$((100 * ${KV_TIME_SCALE:-1}))

for mode in d3d ddraw; do
  d3d=1
  [ $mode = ddraw ] && d3d=0
  write_system_ini $d3d 1
  rm -f Report_Game.txt
  start=$(date +%s%N)
  run "$bin/Game.exe" "$stage" >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' $limit ||
    fail "$mode: no \"Out SetStage\" within $((limit / 10)) s"
  win=
  colours=0
  # A play frame: the client area shows the stage, not one flat colour.
  wait_until 'win=$(game_window) && colours=$(client_colours "$win") && [ "$colours" -gt 8 ]' \
    $((limit - ($(date +%s%N) - start) / 100000000)) ||
    fail "$mode: no play frame within $((limit / 10)) s ($colours colours)"
  echo "$mode: play frame after $((($(date +%s%N) - start) / 1000000)) ms"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$artifacts/game_no_sound_$mode.png"
  line=$(log_text Report_Game.txt | grep '^Sound : DirectSound' || true)
  [ -n "$line" ] && echo "$mode: $line" || fail "$mode: no report-log line naming the sound output"
  [ "$(log_text Report_Game.txt | grep -c '^Sound : DirectSound')" = 1 ] || fail "$mode: more than one line on DirectSound"
  xdotool search --name "エラー" >/dev/null 2>&1 && fail "$mode: a message box is open"
  [ -n "$win" ] && { xdotool windowfocus --sync "$win" key Escape 2>/dev/null || xdotool key Escape; }
  if wait_until '! kill -0 $game 2>/dev/null' 100; then
    wait "$game" || fail "$mode: the Game ended with status $?"
  else
    fail "$mode: Escape did not close the Game"
    # Ended here (the Wine process itself, not only its wrapper), so that
    # the next start is not refused as a second copy.
    wine_test_kill_all
  fi
done
[ $status = 0 ] && echo "ok: the Game plays without a sound output in both display modes"
exit $status
