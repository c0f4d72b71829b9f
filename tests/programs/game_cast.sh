#!/usr/bin/env bash
# Stage01's cast in Game.exe under Wine and Xvfb, as a user meets it: the
# hero walks right for a second (Right held), then stands; screenshots of
# the brick platform's row, taken apart, show its patroller in other places
# and facing the other way (its picture mirrored), in Direct3D and then in
# DirectDraw. The first and a turned shot are kept as artefacts
# game_cast_before.png and game_cast_turned.png (DirectDraw:
# game_cast_ddraw_before.png, game_cast_ddraw_turned.png).
# Usage: game_cast.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# A key still held when the test stops is released.
wine_test_on_exit() { xdotool keyup Right 2>/dev/null || true; }

enter_demo_project
# Both display modes: DirectDraw loads the mirrored sheet the turned
# patroller is drawn from on its first use, Direct3D on its first draw.
for mode in d3d9 ddraw; do
  suffix=
  [ "$mode" = ddraw ] && suffix=_ddraw
  sed -i "s/^Direct3D=[0-9]*/Direct3D=$([ "$mode" = d3d9 ] && echo 1 || echo 0)/" System.ini
  rm -f Report_Game.txt
  start_game_on 'data\vesk\Stage01.vesk_421' || fail "$mode: Stage01 was not set up"
  [ -n "$win" ] || { fail "$mode: no Game window"; continue; }
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # Past the STAGE and READY banners (80 frames each), then a second of Right:
  # the hero walks without taking the camera along.
  sleep 3
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  sleep 1
  xdotool keyup Right 2>/dev/null || true

  # The row above the brick platform (cells 7 to 12 of row 9, client
  # (224, 288), 192 x 32) holds the patroller alone: its picture's offset and
  # its picture in each shot. Moved: a shot whose picture lies 20 dots or more
  # from the first one's. Turned: a shot whose picture is the mirror image of
  # the first one's. Shots are taken until both were seen.
  band="192x32+$((X + 224))+$((Y + 288))"
  n=0 moved=0 turned=0 first=
  unset xs
  for i in $(seq 1 40); do
    [ "$moved" = 1 ] && [ "$turned" = 1 ] && break
    import -window root "$work/full$i.png" 2>/dev/null || continue
    convert "$work/full$i.png" -crop "$band" +repage "$work/band$i.png"
    geometry=$(convert "$work/band$i.png" -trim -format '%w %h %X' info: 2>/dev/null || echo "0 0 +0")
    read -r w h x <<<"$geometry"
    [ "$w" -gt 4 ] && [ "$w" -lt 40 ] || continue
    convert "$work/band$i.png" -trim +repage "$work/pic$i.png"
    xs[$i]=${x#+}
    n=$((n + 1))
    if [ -z "$first" ]; then
      first=$i
      convert "$work/pic$first.png" -flop "$work/flop.png"
      continue
    fi
    d=$((xs[i] - xs[first]))
    [ "${d#-}" -ge 20 ] && moved=1
    if [ "$turned" = 0 ] && [ "$(compare -metric AE "$work/flop.png" "$work/pic$i.png" null: 2>&1 || true)" = 0 ] &&
      [ "$(compare -metric AE "$work/pic$first.png" "$work/pic$i.png" null: 2>&1 || true)" != 0 ]; then
      turned=1
      cp "$work/full$first.png" "$artifacts/game_cast${suffix}_before.png"
      cp "$work/full$i.png" "$artifacts/game_cast${suffix}_turned.png"
    fi
    sleep 0.2
  done
  [ "$n" -ge 2 ] || fail "$mode: the patroller was seen in $n shots only"
  [ "$moved" = 1 ] && echo "ok: $mode: the patroller moved (${xs[*]})" || fail "$mode: the patroller did not move: ${xs[*]:-none}"
  [ "$turned" = 1 ] && echo "ok: $mode: the patroller turned round" || fail "$mode: the patroller was never seen turned"
  tr -d '\r' <Report_Game.txt | grep -q '^Dead' && fail "$mode: the hero died"

  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "$mode: the Game did not end"
  game=
done
exit $status
