#!/usr/bin/env bash
# The project's palette colours on screen, in Game.exe under Wine and Xvfb,
# through Direct3D and through DirectDraw at 32 and 16 bits per pixel (the
# 16-bit window needs a desktop of that depth: that run goes under an Xvfb
# display of depth 16 with a Wine prefix of its own). On the demo stage
# Looks each mode must show, within the rounding of its pixel format, the
# colours of bmp\plt\Palette.bmp's colour table: palette colour 201 of the
# stage's colour layer in the sky, the frame colour 240 of the frame-rate
# box in the screen's lower right corner, and, once A has closed a circle
# on the hero, palette colour 16 outside it. Screenshots are kept as
# game_palette_<mode>.png and game_palette_circle_<mode>.png.
# Usage: game_palette.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
if [ "${KV_PALETTE_DEPTH16:-}" != 1 ]; then
  . "$2/tests/programs/lib/game_wine.sh"
  wine_test_open "$@"
  modes="d3d ddraw32"
else
  . "$2/tests/programs/lib/game_wine.sh"
  wine_test_open "$@"
  # A prefix of its own: a Wine session keeps the display it started on.
  prefix=$build/wineprefix-depth16${KV_WINE_LANE:+-lane$KV_WINE_LANE}
  modes="ddraw16"
fi

# rgb FILE X Y: "R G B" (0-255) of a pixel.
rgb() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" \
    info: 2>/dev/null || echo "-1 -1 -1"
}
# entry N: "R G B" of palette colour N in Palette.bmp's colour table (blue,
# green, red, 0 from byte 54 on).
entry() {
  local b g r
  read -r b g r < <(od -A n -t u1 -j $((54 + 4 * $1)) -N 3 bmp/plt/Palette.bmp)
  echo "$r $g $b"
}
# near "R G B" "R G B" TOLERANCE: every channel within the tolerance.
near() {
  local a=($1) b=($2) k d
  for k in 0 1 2; do
    d=$((a[k] - b[k]))
    [ "${d#-}" -le "$3" ] || return 1
  done
}
# client_shot WINDOW FILE: the window's 640 x 480 client area as FILE.
client_shot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
  import -window root "$work/root.png" 2>/dev/null || return 1
  convert "$work/root.png" -crop "640x480+$X+$Y" +repage "$2" 2>/dev/null
}
colours() { convert "$1" -unique-colors -format %w info: 2>/dev/null || echo 0; }
# check MODE WHAT FILE X Y ENTRY TOLERANCE
check() {
  local seen want
  seen=$(rgb "$3" "$4" "$5") want=$(entry "$6")
  if near "$seen" "$want" "$7"; then
    echo "ok: $1: $2 shows palette colour $6 ($seen, the table says $want)"
  else
    fail "$1: $2 at ($4, $5) shows $seen, palette colour $6 is $want"
  fi
}

enter_demo_project
stage='data\vesk\Looks.vesk_421'
for mode in $modes; do
  d3d=0 tolerance=2
  [ $mode = d3d ] && d3d=1
  # 16 bits: 5 bits of red and blue, 6 of green.
  [ $mode = ddraw16 ] && tolerance=9
  printf 'Direct3D=%s\r\nWindowMode=1\r\nBpp=0\r\nVSync=0\r\nShowFps=1\r\nFreeStage=\r\nExit\r\n' $d3d >System.ini
  rm -f Report_Game.txt
  if ! start_game_on "$stage" || [ -z "$win" ]; then
    fail "$mode: Looks was not set up"
    grep -a "画面\|DDInit" Report_Game.txt 2>/dev/null | head -n 3 || true
    wine_test_kill_all
    continue
  fi
  # A play frame whose sky band is the colour layer (many colours: not the
  # window's first flat grey).
  wait_until 'client_shot "$win" "$work/a.png" && [ "$(colours "$work/a.png")" -gt 8 ] &&
    near "$(rgb "$work/a.png" 300 200)" "$(entry 201)" $tolerance' 150 || true
  cp "$work/a.png" "$artifacts/game_palette_$mode.png" 2>/dev/null || true
  check $mode "the colour layer" "$work/a.png" 300 200 201 $tolerance
  check $mode "the frame-rate box's frame" "$work/a.png" 639 479 240 $tolerance
  # A: a circle closes on the hero; outside it the screen is colour 16.
  xdotool windowfocus --sync "$win" keydown a 2>/dev/null || xdotool keydown a
  sleep 0.2
  xdotool keyup a
  wait_until 'client_shot "$win" "$work/b.png" && near "$(rgb "$work/b.png" 300 200)" "$(entry 16)" $tolerance' 30 ||
    true
  cp "$work/b.png" "$artifacts/game_palette_circle_$mode.png" 2>/dev/null || true
  check $mode "outside the circle" "$work/b.png" 300 200 16 $tolerance
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 100 || { fail "$mode: Escape did not close the Game"; wine_test_kill_all; }
done

# The 16-bit run: the same test under a display of depth 16.
if [ "${KV_PALETTE_DEPTH16:-}" != 1 ]; then
  if KV_PALETTE_DEPTH16=1 xvfb-run -a -s "-screen 0 1024x768x16" "$0" "$@"; then
    :
  else
    status=1
  fi
fi
exit $status
