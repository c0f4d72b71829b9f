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
# Through Direct3D the texts' boxes are checked too: the status window's
# lives icon ends inside its 16 x 16 cell and the "∞" of unlimited lives
# (a stage started from the command line) stands whole beside it, lighter
# than the window (game_status_unlimited.png); on Stage02, which runs at 120 frames a
# second, the frame-rate box keeps its frame on all four sides, so no
# character of the wider text is cut at the screen's edge
# (game_fps_120.png).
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
# bbox FILE GEOMETRY FX: "LEFT TOP RIGHT BOTTOM" within the area of the
# pixels for which FX holds (nothing when none), and their count.
bbox() {
  local b n
  convert "$1" -crop "$2" +repage -fx "$3" -threshold 50% "$work/mask.png" 2>/dev/null || return 0
  n=$(convert "$work/mask.png" -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0)
  [ "$n" -gt 0 ] || return 0
  b=$(convert "$work/mask.png" -format '%@' info: 2>/dev/null) || return 0
  [[ $b =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} $((BASH_REMATCH[3] + BASH_REMATCH[1] - 1))" \
    "$((BASH_REMATCH[4] + BASH_REMATCH[2] - 1)) $n"
}
# The status window's lives: the icon (the hero's suit colour in the right
# fifth of the window) and the light "∞" right of it.
check_lives() {
  local icon inf
  icon=($(bbox "$1" 128x20+512+0 'abs(r-40/255)<0.02 && abs(g-70/255)<0.02 && abs(b-220/255)<0.02 ? 1 : 0'))
  if [ ${#icon[@]} = 0 ]; then
    fail "no lives icon in the status window"
    return
  fi
  # The icon's cell spans rows 3-18: a figure cut by it reaches row 18.
  [ "${icon[3]}" -lt 18 ] && echo "ok: the lives icon ends inside its cell (rows ${icon[1]}-${icon[3]})" ||
    fail "the lives icon reaches its cell's last row (${icon[3]}): cut"
  inf=($(bbox "$1" "24x19+$((512 + icon[2] + 1))+0" 'lightness > 0.3 ? 1 : 0'))
  if [ ${#inf[@]} = 0 ]; then
    fail "no light dots of the unlimited lives beside the icon"
  elif [ "${inf[1]}" -gt 0 ] && [ "${inf[3]}" -lt 18 ] && [ "${inf[2]}" -lt 23 ] && [ "${inf[4]}" -ge 30 ]; then
    echo "ok: the unlimited lives show whole in ${inf[4]} light dots (${inf[0]}-${inf[2]} x ${inf[1]}-${inf[3]})"
  else
    fail "the unlimited lives: ${inf[4]} light dots at ${inf[0]}-${inf[2]} x ${inf[1]}-${inf[3]} (cut or too faint)"
  fi
}
# The frame-rate box's frame: the screen's last row and column in the frame
# colour (white; the text's smoothed edge may lighten a dot of it) from the
# box's left and top edge on, and its left and top frame lines whole.
lit() {
  convert "$1" -crop "$2" +repage -fx 'r>0.85 && g>0.85 && b>0.85 ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}
# first_lit FILE GEOMETRY FIELD: the x (FIELD 1) or y (FIELD 2) of the
# first white dot of a row or column.
first_lit() {
  convert "$1" -crop "$2" +repage txt:- 2>/dev/null |
    awk -F'[,:() ]+' -v f="$3" 'NR > 1 && $3 > 216 && $4 > 216 && $5 > 216 { print $f; exit }'
}
check_fps_box() {
  local left top
  left=$(first_lit "$1" 640x1+0+479 1) top=$(first_lit "$1" 1x480+639+0 2)
  if [ -z "$left" ] || [ -z "$top" ]; then
    fail "no frame-rate box frame at the screen's lower right"
    return
  fi
  if [ "$(lit "$1" "$((640 - left))x1+$left+479")" = $((640 - left)) ] &&
    [ "$(lit "$1" "1x$((480 - top))+639+$top")" = $((480 - top)) ] &&
    [ "$(lit "$1" "1x$((480 - top))+$left+$top")" = $((480 - top)) ] &&
    [ "$(lit "$1" "$((640 - left))x1+$left+$top")" = $((640 - left)) ]; then
    echo "ok: the frame-rate box is whole: $((638 - left)) x $((478 - top)) inside its frame at ($((left + 1)), $((top + 1)))"
  else
    fail "the frame-rate box is not framed on all four sides (left $left, top $top)"
  fi
}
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
  write_system_ini $d3d 1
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
  if [ $mode = d3d ]; then
    check_lives "$work/a.png"
    convert "$work/a.png" -crop 640x20+0+0 +repage "$artifacts/game_status_unlimited.png" 2>/dev/null || true
  fi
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

# The frame-rate box at 120 frames a second (Stage02), through Direct3D.
if [ "${KV_PALETTE_DEPTH16:-}" != 1 ]; then
  write_system_ini 1 1
  rm -f Report_Game.txt
  if start_game_on 'data\vesk\Stage02.vesk_421' && [ -n "$win" ]; then
    # The rate shown is that of the last whole second.
    sleep 2.5
    client_shot "$win" "$work/fps.png" || fail "no screenshot at 120 frames a second"
    cp "$work/fps.png" "$artifacts/game_fps_120.png" 2>/dev/null || true
    check_fps_box "$work/fps.png"
    press "$win" Escape
    wait_until '! kill -0 $game 2>/dev/null' 100 || { fail "Stage02: Escape did not close the Game"; wine_test_kill_all; }
  else
    fail "Stage02 was not set up"
    wine_test_kill_all
  fi
fi

# The 16-bit run: the same test under a display of depth 16. Its Wine
# session ends before that display goes, so that the next program of the
# prefix starts a session of its own.
if [ "${KV_PALETTE_DEPTH16:-}" = 1 ]; then
  wine_test_kill_all
  server=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
  WINEPREFIX=$prefix timeout 30 "$server" -w 2>/dev/null || WINEPREFIX=$prefix "$server" -k 2>/dev/null || true
else
  KV_PALETTE_DEPTH16=1 xvfb-run -a -s "-screen 0 1024x768x16" "$0" "$@" || status=1
fi
exit $status
