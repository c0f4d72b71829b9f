#!/usr/bin/env bash
# Stage03 played through its showcase character in Game.exe under Wine and
# Xvfb: with Right held the hero walks past the glass onto the ground, then
# Z (jump) held and X pressed are the keys of the showcase character's key
# flow, which starts its show flow. That flow puts up picture 1 "見本"
# (bmp\picture\Showcase.bmp, a purple board of 160 x 80) in the middle of
# the screen for 3 s: a screenshot shows it there (kept as
# game_showcase_picture.png), the Game goes on, and the report log names no
# picture that failed to load.
# Usage: game_showcase.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
report() { log_text Report_Game.txt; }
# Pixels of the picture's purple (palette colour 14, 150 60 190) in the
# w x h area at client (x, y) of the screen now, the red tint the same flow
# lays over the screen allowed for (within 25 % of it).
purple() {
  import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage "$work/shot.png" 2>/dev/null || {
    echo 0
    return
  }
  convert "$work/shot.png" -fuzz 25% -fill black +opaque "rgb(150,60,190)" -fill white -opaque "rgb(150,60,190)" \
    -format "%[fx:int(mean*w*h+0.5)]" info: 2>/dev/null || echo 0
}

enter_demo_project
start_game_on 'data\vesk\Stage03.vesk_421' || fail "Stage03 was not set up"
[ -n "$win" ] || {
  fail "no Game window"
  exit $status
}
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=')"
[ "$(purple 0 0 640 480)" -lt 100 ] || fail "purple on the screen before the showcase's flow"
# Colours in the w x h area at client (x, y) of the screen now.
colours() {
  import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage "$work/area.png" 2>/dev/null || {
    echo 0
    return
  }
  convert "$work/area.png" -unique-colors -format %w info: 2>/dev/null || echo 0
}
# Right held through the banners and the fall (again after each fall
# through the glass) until the hero stands on the ground past the glass:
# its picture in the row above the ground (client y 384..416) right of
# the glass, where only the night sky is without it.
xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
wait_until '[ "$(colours 160 384 160 32)" -gt 1 ]' 300 || fail "the hero did not come past the glass: $(report | grep -c '^Dead') deaths"
xdotool keyup Right
sleep 0.5
shown=0
for _ in 1 2 3; do
  # Z held, X pressed while it is: the showcase's key flow.
  xdotool windowfocus --sync "$win" keydown z sleep 0.3 keydown x sleep 0.15 keyup x sleep 0.1 keyup z 2>/dev/null ||
    xdotool keydown z sleep 0.3 keydown x sleep 0.15 keyup x sleep 0.1 keyup z
  # The picture stands in the middle: client (240, 200), 160 x 80.
  if wait_until '[ "$(purple 240 200 160 80)" -gt 6000 ]' 20; then
    import -window root -crop "640x480+$X+$Y" +repage "$artifacts/game_showcase_picture.png" 2>/dev/null || true
    shown=1
    break
  fi
  sleep 1
done
if [ "$shown" = 1 ]; then
  echo "ok: the showcase's picture stands in the middle of the screen"
else
  import -window root -crop "640x480+$X+$Y" +repage "$artifacts/game_showcase_picture.png" 2>/dev/null || true
  fail "no showcase picture in the middle of the screen ($(purple 0 0 640 480) purple pixels on the screen)"
fi
report | grep -q '読み込み失敗' && fail "a load failed: $(report | grep '読み込み失敗' | tr '\n' '|')"
kill -0 "$game" 2>/dev/null && echo "ok: the Game goes on" || fail "the Game ended"
# The picture's 3 s run out: it goes.
if [ "$shown" = 1 ]; then
  wait_until '[ "$(purple 240 200 160 80)" -lt 100 ]' 60 && echo "ok: the picture went after its time" ||
    fail "the picture stayed"
fi
press "$win" Escape
wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
exit $status
