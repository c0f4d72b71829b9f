#!/usr/bin/env bash
# The demo stage Looks in Game.exe under Wine and Xvfb, through Direct3D and
# through DirectDraw: the colour layer shows through the pictures' sky (the
# colour at (300, 200) fills most of the sky band), the status window covers
# the top 20 rows, the hero's sight darkens the far corner, the clouds
# drift by themselves, and walking right scrolls the layers. The hero's keys
# then close a circle on it (A) and tint the screen red (S, only Direct3D at
# this depth) and back (D). Screenshots are kept as game_looks_<mode>.png,
# game_looks_scrolled_<mode>.png, game_looks_effect_<mode>.png and
# game_looks_tint_<mode>.png.
# Usage: game_looks.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

# client_shot WINDOW FILE: the window's 640 x 480 client area as FILE.
client_shot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
  import -window root "$work/root.png" 2>/dev/null || return 1
  convert "$work/root.png" -crop "640x480+$X+$Y" +repage "$2" 2>/dev/null
}
# share FILE GEOMETRY: per cent of the area's pixels in the colour at (300, 200).
share() {
  local c
  c=$(convert "$1" -format '%[pixel:p{300,200}]' info: 2>/dev/null) || { echo 0; return; }
  convert "$1" -crop "$2" +repage -fill black +opaque "$c" -fill white -opaque "$c" \
    -format '%[fx:int(100*mean+0.5)]' info: 2>/dev/null || echo 0
}

colours() { convert "$1" -unique-colors -format %w info: 2>/dev/null || echo 0; }
# hold WINDOW KEY: the key held for a fifth of a second (the Game reads the
# keys' state once a frame).
hold() {
  xdotool windowfocus --sync "$1" keydown "$2" 2>/dev/null || xdotool keydown "$2"
  sleep 0.2
  xdotool keyup "$2"
}
# pixel FILE X Y: the colour at (X, Y).
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null || echo none; }

enter_demo_project
stage='data\vesk\Looks.vesk_421'
for mode in d3d ddraw; do
  d3d=1
  [ $mode = ddraw ] && d3d=0
  write_system_ini $d3d 0
  rm -f Report_Game.txt
  start_game_on "$stage" || fail "$mode: Looks was not set up"
  if [ -z "$win" ]; then
    fail "$mode: no Game window"
    wine_test_kill_all
    continue
  fi
  before=$status sky=0
  # A play frame (not the window's first flat grey) whose sky band is mostly the colour layer.
  wait_until 'client_shot "$win" "$work/a.png" && [ "$(colours "$work/a.png")" -gt 8 ] &&
    sky=$(share "$work/a.png" 640x140+0+60) && [ "$sky" -ge 50 ]' 150 ||
    fail "$mode: the colour layer shows in $sky% of the sky"
  top=$(share "$work/a.png" 640x20+0+0)
  [ "$top" -le 5 ] || fail "$mode: the status window leaves $top% of the top rows to the sky"
  # The hero's sight (a disc of 512 dots) leaves the far top-right corner dark.
  corner=$(convert "$work/a.png" -format '%[pixel:p{635,100}]' info: 2>/dev/null || echo none)
  [ "$corner" != "$(convert "$work/a.png" -format '%[pixel:p{300,200}]' info: 2>/dev/null)" ] ||
    fail "$mode: the sight mask leaves the far corner as bright as the sky"
  cp "$work/a.png" "$artifacts/game_looks_$mode.png"
  sleep 0.5
  client_shot "$win" "$work/b.png" || fail "$mode: no second screenshot"
  moved=$(compare -metric AE "$work/a.png[640x140+0+60]" "$work/b.png[640x140+0+60]" null: 2>&1 | cut -d' ' -f1) || true
  [ "${moved:-0}" != 0 ] || fail "$mode: the clouds stood still"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  sleep 1.5
  xdotool keyup Right
  client_shot "$win" "$work/c.png" && cp "$work/c.png" "$artifacts/game_looks_scrolled_$mode.png" ||
    fail "$mode: no screenshot after walking"
  [ $status = "$before" ] && echo "ok: $mode: colour layer ${sky}% of the sky, status window, drifting clouds"
  before=$status
  # A: a circle of 95 dots closes on the hero for 3 s; the sky at (300, 200)
  # lies outside it and turns to the dark colour 16.
  skycolour=$(pixel "$work/c.png" 300 200)
  hold "$win" a
  wait_until 'client_shot "$win" "$work/d.png" && [ "$(pixel "$work/d.png" 300 200)" != "$skycolour" ]' 20 ||
    fail "$mode: the circle left the sky at (300, 200) as it was"
  [ "$(colours "$work/d.png")" -gt 2 ] || fail "$mode: nothing left inside the circle"
  cp "$work/d.png" "$artifacts/game_looks_effect_$mode.png"
  wait_until 'client_shot "$win" "$work/e.png" && [ "$(pixel "$work/e.png" 300 200)" = "$skycolour" ]' 50 ||
    fail "$mode: the sky did not come back after the circle"
  # S: red at 60 % over 0.3 s. Direct3D covers the frame; DirectDraw above
  # 8 bits per pixel leaves it as it is.
  hold "$win" s
  sleep 0.8
  client_shot "$win" "$work/f.png" || fail "$mode: no screenshot of the tint"
  cp "$work/f.png" "$artifacts/game_looks_tint_$mode.png"
  rg=$(convert "$work/f.png" -format '%[fx:int(255*p{300,200}.r)] %[fx:int(255*p{300,200}.g)]' info: 2>/dev/null) ||
    rg="0 0"
  red=${rg% *} green=${rg#* }
  if [ $mode = d3d ]; then
    [ "$red" -gt "$green" ] || fail "$mode: the tint left the sky at red $red, green $green"
  else
    [ "$(pixel "$work/f.png" 300 200)" = "$skycolour" ] || fail "$mode: a tint at 32 bits per pixel changed the sky"
  fi
  # D: back to the true colours over 0.3 s.
  hold "$win" d
  wait_until 'client_shot "$win" "$work/g.png" && [ "$(pixel "$work/g.png" 300 200)" = "$skycolour" ]' 20 ||
    fail "$mode: the tint did not fade back"
  [ $status = "$before" ] && echo "ok: $mode: a circle closes on the hero and opens again; the tint (red $red, green $green) fades back"
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 100 || { fail "$mode: Escape did not close the Game"; wine_test_kill_all; }
done
exit $status
