#!/usr/bin/env bash
# Plays a stage of the demo project in Game.exe under Wine and Xvfb, as a
# user meets it:
#  1. Game.exe STAGE starts, writes "App : ver 421" and the stage set-up
#     markers to Report_Game.txt, shows the start banner (screenshot kept as
#     artefact game_play_banner.png), runs its frames past the banners
#     (game_play_frame.png), opens the pause menu on Space
#     (game_play_pause.png), and ends on Escape.
#  2. A second start while one runs is refused ("既に起動しています") and
#     ends within 2 s of the answer, leaving the running copy's
#     Report_Game.txt as it was.
#  3. Started by a stand-in of the Editor (class and caption "Kelvane") with
#     SW_SHOW, the Game sends WM_COPYDATA type 1 at its start and 0 at its
#     end; also when its start-up fails (a folder without a project).
# Its frame period and pacing are timed apart, in game_pacing.sh.
# Usage: game_play.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# Presses Return in the first window named $1 (a message box), waiting for
# it, until it has gone: a key sent the moment the box appears is now and
# then lost. Only the box is pressed (a key after it has gone would reach
# another window). 1 when none came or it stayed.
box_name=
box_id=
answer_box() {
  box_name=$1
  box_id=
  wait_until 'box_id=$(xdotool search --name "$box_name" 2>/dev/null | head -n 1); [ -n "$box_id" ]' 300 || return 1
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$box_id" key Return 2>/dev/null || true
    wait_until '[ -z "$(xdotool search --name "$box_name" 2>/dev/null)" ]' 10 0.05 && return 0
  done
  return 1
}

enter_demo_project
[ -f 'data/vesk/Stage01.vesk_421' ] || { echo "FAIL: the demo project has no Stage01"; exit 1; }
stage='data\vesk\Stage01.vesk_421'

# ---- 1. Start, banner, frames, Escape ----
if ! start_game_on "$stage"; then
  fail "the stage was not set up"
  log_text Report_Game.txt 2>/dev/null | tail -n 5
fi
[ "$(head -n 1 Report_Game.txt | tr -d '\r')" = "App : ver 421" ] || fail "Report_Game.txt does not begin with the version"
grep -q "^OS : " Report_Game.txt || fail "Report_Game.txt has no system report"
markers=$(tr -d '\r' <Report_Game.txt | grep -xE 'In SetStage|A|B|10|11|12|C|D|Out SetStage' | tr '\n' ' ')
[ "$markers" = "In SetStage A B 10 11 12 C D Out SetStage " ] || fail "set-up markers: $markers"

banner=0
if [ -n "$win" ]; then
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # The start banners: client (256, 224), 128 x 32; the play frame leaves
  # that area to the background.
  crop="128x32+$((X + 256))+$((Y + 224))"
  for i in $(seq 1 40); do
    import -window root "$work/shot.png" 2>/dev/null || continue
    colours=$(convert "$work/shot.png" -crop "$crop" +repage -unique-colors -format %w info: 2>/dev/null || echo 0)
    if [ "$colours" -gt 1 ]; then
      cp "$work/shot.png" "$artifacts/game_play_banner.png"
      banner=1
      break
    fi
    sleep 0.1
  done
  [ "$banner" = 1 ] || fail "no start banner seen"
  # After the banners the play frames run (the banner area is background again).
  played=0
  for i in $(seq 1 80); do
    import -window root "$work/shot.png" 2>/dev/null || continue
    colours=$(convert "$work/shot.png" -crop "$crop" +repage -unique-colors -format %w info: 2>/dev/null || echo 0)
    if [ "$colours" = 1 ]; then
      cp "$work/shot.png" "$artifacts/game_play_frame.png"
      played=1
      break
    fi
    sleep 0.1
  done
  [ "$played" = 1 ] || fail "the banners never ended"
  # Space opens the pause menu over the frame (its first line: client
  # y 272..288, where the play frame shows only the background).
  xdotool windowfocus --sync "$win" keydown space 2>/dev/null || true
  sleep 0.2
  xdotool keyup space 2>/dev/null || true
  paused=0
  menu="96x14+$((X + 272))+$((Y + 273))"
  for i in $(seq 1 30); do
    import -window root "$work/shot.png" 2>/dev/null || continue
    colours=$(convert "$work/shot.png" -crop "$menu" +repage -unique-colors -format %w info: 2>/dev/null || echo 0)
    if [ "$colours" -gt 1 ]; then
      cp "$work/shot.png" "$artifacts/game_play_pause.png"
      paused=1
      break
    fi
    sleep 0.1
  done
  [ "$paused" = 1 ] || fail "Space did not open the pause menu"
else
  fail "no Game window"
fi

# ---- 2. A second start is refused ----
# It leaves the running copy's report log whole (what it held before is
# still its head), and ends within 2 s of the answer. The second copy runs
# from a file of another name, which wine-run.sh leaves unmanaged as it
# does the Editor: without a window manager, Wine waits 2 s when it hides a
# managed window (the box), a wait no program meets on a desktop.
cp Report_Game.txt "$work/report_before.txt"
cp "$bin/Game.exe" "$work/Game_second.exe"
run "$work/Game_second.exe" "$stage" >/dev/null 2>&1 &
second=$!
pids+=("$second")
answer_box "二重起動" || fail "no refusal of the second start"
refused_copy_ends "$second" "the second Game"
if ! cmp -s -n "$(stat -c %s "$work/report_before.txt")" "$work/report_before.txt" Report_Game.txt; then
  fail "the second start changed the running copy's report log: $(log_text Report_Game.txt | head -n 3 | tr '\n' '|')"
elif [ "$(grep -c "Out SetStage" Report_Game.txt)" != "$(grep -c "Out SetStage" "$work/report_before.txt")" ]; then
  fail "the second start set up a stage"
fi

# Escape closes the first one.
[ -n "$win" ] && press "$win" Escape
if wait_until '! kill -0 $game 2>/dev/null' 300; then
  wait "$game" && echo "ok: Escape closed the Game" || fail "the Game ended with status $?"
else
  fail "Escape did not close the Game"
fi

# ---- 3. The link with the Editor ----
: >link.txt
run "$bin/game_editor_stub.exe" link.txt "$bin/Game.exe" "$stage" >/dev/null 2>&1 &
stub=$!
pids+=("$stub")
wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null && grep -q "^copydata 1" link.txt' 900 ||
  fail "test play: no start notice or no stage"
wait_until 'win=$(game_window)' 100 || win=
[ -n "$win" ] && press "$win" Escape
wait_until '! kill -0 $stub 2>/dev/null' 600 || fail "the stand-in Editor did not end"
expected=$'ready\ncopydata 1 4 1 1\ncopydata 0 4 1 0\nexit 0'
got=$(tr -d '\r' <link.txt)
[ "$got" = "$expected" ] && echo "ok: start and end notices" || fail "notices: $(echo "$got" | tr '\n' '|')"

empty=$work/empty
mkdir -p "$empty"
cd "$empty"
: >link.txt
run "$bin/game_editor_stub.exe" link.txt "$bin/Game.exe" >/dev/null 2>&1 &
stub=$!
pids+=("$stub")
answer_box "エラー" || fail "no error box for a folder without a project"
wait_until '! kill -0 $stub 2>/dev/null' 600 || fail "the stand-in Editor did not end"
got=$(tr -d '\r' <link.txt)
[ "$got" = "$expected" ] && echo "ok: notices of a failed start" || fail "failed start: $(echo "$got" | tr '\n' '|')"
cd "$project"

exit $status
