#!/usr/bin/env bash
# The palette windows, the data move dialog, the stage settings window and
# the stage and edit options as a user meets them, under Wine and Xvfb, on
# a copy of the demo project whose stage block palette holds ten entries
# named e0..e9. Every result is read back from the saved stage or from
# e_data\EditConfig.dat (editor_window_driver stage / config):
#  1. The block windows open beside the map, the others stay hidden; a
#     clicked entry shows "1 : e1" and the pencil places it.
#  2. Line, rectangle and fill chosen on the common window's toolbar draw
#     on the map, and the stage window's buttons follow.
#  3. Data move of 2..4 to place 8: e0 e1 e5 e6 e7 e2 e3 e4 e8 e9.
#  4. Copy + append, insert new, delete, cut + insert from the popup, and
#     a count of 11 through dialog 101 change the stage palette.
#  5. Stage settings: width 5 becomes 20 with frame rate 90 and a colour
#     background through dialog 136; width 60 with the left scroll limit 3
#     by 適用 and then one OK;
#     Cancel changes nothing. Stage options: undo depth 5. Edit options.
#  6. A moved palette window comes back where it was after a restart, and
#     every window keeps its height through restarts; with every palette
#     at 1,000 entries the idle repaint time of the six windows is printed
#     from the trace file KV_TRACE_LOG names (never the report log).
#  7. The character group window lies whole on the screen, not covered by
#     the stage editor window, at its first opening, after
#     the stage is closed and opened again (Ctrl+O) and after a restart; a
#     stage editor window left near the bottom edge opens whole on the
#     screen after a restart.
# Screenshots kept as artefacts: palette_window.png, dialog_138.png,
# dialog_136.png, dialog_195.png, dialog_194.png, page_144.png,
# page_241.png, page_242.png, group_window_first.png, group_window_reopened.png,
# group_window_restart.png.
# Usage: editor_palettes.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
enter_demo_project
export KV_TRACE_LOG=Trace_Editor.txt

stage=data/vesk/Stage01.vesk_421
title='Kelvane  data\vesk\Stage01.vesk_421'
common='[コモン]ブロックパレット'
stage_pal='[ステージ]ブロックパレット'
drv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
check() {  # WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
visible() { [ "$(drv visible "$1")" = 1 ]; }
# The stage window's pen button CMD is checked (up to 5 s). A driver
# command given after CMD runs first, and the first look shares its start.
follows() {  # WHAT CMD [DRIVER-COMMAND...]
  local what=$1 cmd=$2 first=
  shift 2
  if [ $# -gt 0 ]; then first=$(drv "$@" -- checked "$stage_pal" "$cmd" | tail -n 1); fi
  if [ "$first" = 1 ] || wait_until "[ \"\$(drv checked '$stage_pal' $cmd)\" = 1 ]" 50; then
    echo "ok: $what"
  else
    fail "$what"
  fi
}
# Waits up to $2 tenths of a second for the window named $1 to show.
wait_window() { wait_until "visible '$1'" "${2:-100}" || { fail "no window $1"; return 1; }; }
wait_gone() { wait_until "! visible '$1'" 100 || fail "window $1 stays"; }
# Runs driver commands and then waits as wait_window (then_window) or
# wait_gone (then_gone) does for window $1; the first look runs in the
# commands' own driver start, since each start of a Wine program is slow.
then_window() {  # WINDOW DRIVER-COMMAND...
  local w=$1 out
  shift
  out=$(drv "$@" -- visible "$w")
  [ "$(tail -n 1 <<<"$out")" = 1 ] || wait_window "$w"
}
then_gone() {  # WINDOW DRIVER-COMMAND...
  local w=$1 out
  shift
  out=$(drv "$@" -- visible "$w")
  [ "$(tail -n 1 <<<"$out")" = 0 ] || wait_gone "$w"
}
shot() {  # WINDOW FILE
  local id
  id=$(xdotool search --name "^$(sed 's/[][\\.]/./g' <<<"$1")\$" 2>/dev/null | head -n 1)
  sleep 0.3
  [ -n "$id" ] && import -window "$id" "$artifacts/$2" 2>/dev/null || import -window root "$artifacts/$2" 2>/dev/null || true
}
# Saves (Ctrl+S) and prints the line KEY of the stage read back.
# With "unchanged" the Editor has nothing to write.
saved() {  # KEY [unchanged]
  local before
  before=$(stat -c %y "$stage")
  drv command "$title" 40005 >/dev/null
  if [ "${2:-}" = unchanged ]; then
    sleep 1
  else
    wait_until "[ \"\$(stat -c %y '$stage')\" != '$before' ]" 50 || fail "stage not saved"
  fi
  drv stage "$stage" | grep "^$1" | head -n 1
}
start_editor() {
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  pids+=("$!")
  wait_window "$common" 600 || exit 1
  sleep 0.5
}
close_editor() {
  drv post "$title" 16 0 0  # WM_CLOSE
  wait_until '[ -z "$(wine_test_pids | head -n 1)" ] || ! visible "$common"' 150 || true
  wait_until "grep -q 'palette repaint' Trace_Editor.txt 2>/dev/null" 50 || true
  wine_test_kill_all
}
cell() { echo $(($1 * 32 + 16)) $(($2 * 32 + 16)); }  # canvas point of cell (x, y)
blocks() { drv stage "$stage" | sed -n 's/^blockcells //p'; }

run "$bin/editor_window_driver.exe" name-palette "$stage" 10 >/dev/null 2>&1 || { echo "FAIL: no palette"; exit 1; }
start_editor

# ---- 1. Windows, selection, pencil
visible "$stage_pal" && echo "ok: both block windows shown" || fail "stage block window hidden"
visible '[コモン]キャラパレット' && fail "chara window shown" || echo "ok: other kinds hidden"
read -r _ _ sr _ <<<"$(drv rect "$title")"
read -r pl _ _ _ <<<"$(drv rect "$common")"
[ "$pl" -ge $((sr - 16)) ] && echo "ok: palette beside the map" || fail "palette at $pl, map ends at $sr"
drv canvas-click "$stage_pal" $(cell 1 0)
sleep 0.5
check "status of the clicked entry" "$(drv status "$stage_pal")" "1 : e1"
shot "$stage_pal" palette_window.png
b0=$(blocks)
drv canvas-click "$title" $(cell 2 0)
check "pencil places one cell" "$(saved blockcells)" "blockcells $((b0 + 1))"

# ---- 2. Pens from the common window's toolbar
follows "stage window follows the line pen" 40045 command "$common" 40045  # line
b0=$(blocks)
drv canvas-click "$title" $(cell 4 0) drag $(cell 8 0)
check "line draws five cells" "$(saved blockcells)" "blockcells $((b0 + 5))"
follows "stage window follows the rectangle pen" 40046 command "$common" 40046  # rectangle
b0=$(blocks)
drv canvas-click "$title" $(cell 4 2) drag $(cell 6 3)
got=$(saved blockcells | cut -d' ' -f2)
[ "$got" -gt "$b0" ] && echo "ok: rectangle draws ($((got - b0)) cells)" || fail "rectangle drew nothing"
follows "stage window follows the fill pen" 40047 command "$common" 40047  # fill
b0=$(blocks)
drv canvas-click "$title" $(cell 12 1)
got=$(saved blockcells | cut -d' ' -f2)
[ "$got" -gt $((b0 + 5)) ] && echo "ok: fill draws ($((got - b0)) cells)" || fail "fill drew $((got - b0)) cells"
drv command "$common" 40044

# ---- 3. Data move 2..4 to 8
then_window 'データの移動' command "$stage_pal" 40089
drv settext 'データの移動' 1038 2 -- settext 'データの移動' 1004 4 -- settext 'データの移動' 1005 8
shot 'データの移動' dialog_138.png
then_gone 'データの移動' command 'データの移動' 1000
# Entry 0 is the stage's own empty entry once saved.
check "data move order" "$(saved blockpal)" "blockpal  e1 e5 e6 e7 e2 e3 e4 e8 e9"

# ---- 4. Popup commands and the count dialog (menu mode)
p=$stage_pal
drv command "$p" 40140 -- canvas-click "$p" $(cell 1 0) `# select e1` \
  -- command "$p" 40143 -- command "$p" 40151 `# copy, append the copy` \
  -- canvas-click "$p" $(cell 2 0) -- command "$p" 40146 `# insert new before e5` \
  -- canvas-click "$p" $(cell 4 0) -- command "$p" 40145 `# delete e6` \
  -- canvas-click "$p" $(cell 3 0) -- command "$p" 40142 `# cut e5` \
  -- canvas-click "$p" $(cell 1 0) -- command "$p" 40147 `# and insert it before e1` >/dev/null
sleep 0.3
got=$(saved blockpal)
# The new entry (the project's default) stands at 3, whatever its name.
case "$got" in
  "blockpal  e5 e1 "*" e7 e2 e3 e4 e8 e9 e1") echo "ok: popup commands" ;;
  *) fail "popup commands: got '$got'" ;;
esac
then_window 'データ数' command "$stage_pal" 40088
then_gone 'データ数' settext 'データ数' 1003 11 -- command 'データ数' 1000
check "count through dialog 101" "$(saved blockcount)" "blockcount 12"

# ---- 5. Stage settings, stage and edit options
sheet='ステージの設定'
# OK (or Cancel) of the settings window and the map back.
close_sheet() {  # BUTTON_ID
  then_gone "$sheet" post-item "$sheet" "$1" 245 0 0  # BM_CLICK
  wait_window "$title"
}
then_window "$sheet" command "$title" 40013
drv settext "$sheet" 11210 5 >/dev/null
shot "$sheet" page_144.png
then_window '背景' click "$sheet" 1219
drv send-item '背景' 1250 241 1 0 -- settext '背景' 1251 40 >/dev/null  # BM_SETCHECK
shot '背景' dialog_136.png
then_gone '背景' command '背景' 1000
drv post "$sheet" 1125 1 0  # PSM_SETCURSEL: 高度な設定
# Page 144 has a hidden 11222 too: wait until page 241's is shown.
wait_until '[ "$(drv item-visible "$sheet" 11222)" = 1 ] && [ "$(drv item-visible "$sheet" 11210)" = 0 ]' 100 ||
  fail "page 241 not shown"
drv settext "$sheet" 11222 90 >/dev/null
shot "$sheet" page_241.png
drv post "$sheet" 1125 2 0
sleep 0.8
shot "$sheet" page_242.png
close_sheet 1
check "width under 20 becomes 20" "$(saved size)" "size 20 15"
settings=$(drv stage "$stage")
check "frame rate" "$(grep '^framerate' <<<"$settings")" "framerate 90"
check "background through dialog 136" "$(grep -c '^back 1 1 40' <<<"$settings")" 1
then_window "$sheet" command "$title" 40013
drv settext "$sheet" 11210 60 -- send-item "$sheet" 1265 241 1 0 -- settext "$sheet" 11214 3 >/dev/null
# 適用 first: it resizes the stage at once, and then one OK closes the window.
drv post-item "$sheet" 12321 245 0 0 >/dev/null  # BM_CLICK
wait_until "[ \"\$(drv enabled '$sheet' 12321)\" = 0 ]" 50 || true
sleep 0.5
close_sheet 1
check "wider stage" "$(saved size)" "size 60 15"
check "left scroll limit" "$(drv stage "$stage" | grep '^scroll' | cut -d' ' -f2-3)" "1 3"
then_window "$sheet" command "$title" 40013
drv settext "$sheet" 11210 100 -- settext "$sheet" 1002 changed >/dev/null
close_sheet 2
check "Cancel changes nothing" "$(saved size unchanged)" "size 60 15"
then_window 'ステージオプション' command "$title" 40085
drv settext 'ステージオプション' 1036 5
shot 'ステージオプション' dialog_195.png
then_gone 'ステージオプション' command 'ステージオプション' 1000
check "undo depth stored" "$(saved undo)" "undo 5"
then_window 'エディットオプション' command "$title" 40086
shot 'エディットオプション' dialog_194.png
then_gone 'エディットオプション' command 'エディットオプション' 1001

# ---- 6. Placement after a restart, and the repaint of six full windows
drv move "$common" 600 420
sleep 0.3
close_editor
check "placement stored" "$(drv config | head -n 1 | cut -d' ' -f1-4)" "pos 1 600 420"
heights() { drv config | cut -d' ' -f6 | tr '\n' ' '; }
stored_heights=$(heights)
run "$bin/editor_window_driver.exe" grow-all "$stage" 1000 >/dev/null 2>&1 || fail "palettes not grown"
start_editor
read -r x y _ _ <<<"$(drv rect "$common")"
check "window back where it was left" "$x $y" "600 420"
clicks=()
for i in $(seq 1 30); do clicks+=(canvas-click "$stage_pal" $(cell $((i % 8)) 0) --); done
drv "${clicks[@]}" visible "$common" >/dev/null
close_editor
check "every palette window keeps its height" "$(heights)" "$stored_heights"
! grep -aq 'palette repaint' Report_Editor.txt || fail "the report log holds the repaint timing"
line=$(grep -a 'palette repaint' Trace_Editor.txt | tail -n 1 || true)
[ -n "$line" ] && echo "bench: six windows, 1,000 entries each: $line" || fail "no repaint figure"

# ---- 7. The group window and the stage editor window where they are seen
group='キャラのグループ情報'
# With the chara kind chosen: the group window is whole on the 1024 x 768
# screen and not covered by the stage editor window (it shares no dot with
# it or lies above it).
group_seen() {  # WHAT SHOT
  local l t r b sl st sr sb
  drv command "$title" 40055 >/dev/null  # chara kind
  wait_window "$group" || return 0
  sleep 0.5
  read -r l t r b <<<"$(drv rect "$group")"
  read -r sl st sr sb <<<"$(drv rect "$title")"
  import -window root "$artifacts/$2" 2>/dev/null || true
  if [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le 1024 ] && [ "$b" -le 768 ] &&
    { [ "$b" -le "$st" ] || [ "$t" -ge "$sb" ] || [ "$r" -le "$sl" ] || [ "$l" -ge "$sr" ] ||
      [ "$(drv above "$group" "$title")" = 1 ]; }; then
    echo "ok: $1"
  else
    fail "$1: group window at $l $t $r $b, stage editor window at $sl $st $sr $sb"
  fi
}
start_editor
group_seen "group window at its first opening" group_window_first.png
# Closed: the window is "Kelvane" like the hidden frame, so Ctrl+O goes by
# keys to the one on the screen.
drv command "$title" 40130 >/dev/null
wait_until "! visible '$stage_pal'" 50 || true
empty=
wait_until 'for w in $(xdotool search --onlyvisible --name "^Kelvane\$" 2>/dev/null); do
  [ "$(xdotool getwindowgeometry "$w" | sed -n "s/.*Position: \([0-9-]*\),.*/\1/p")" -lt 1024 ] && empty=$w; done
  [ -n "$empty" ]' 50 || fail "no stage editor window without a stage"
xdotool windowfocus --sync "$empty" 2>/dev/null || true
xdotool key ctrl+o
if wait_window '読み込むファイルの選択'; then
  sleep 0.5
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^読み込むファイルの選択$' | head -n 1)" 2>/dev/null || true
  xdotool type --delay 50 'Stage01.vesk_421'
  xdotool key Return
  wait_window "$title" || exit 1
  group_seen "group window after the stage is closed and opened" group_window_reopened.png
else
  fail "no file dialog for Ctrl+O"
fi
drv move "$title" 300 560
close_editor
start_editor
read -r x y _ b <<<"$(drv rect "$title")"
if [ "$x" = 300 ] && [ "$y" -ge 0 ] && [ "$b" -le 768 ]; then
  echo "ok: the stage editor window left near the bottom opens whole on the screen"
else
  fail "the stage editor window left at 300 560 opens at $x $y down to $b"
fi
group_seen "group window after a restart" group_window_restart.png
close_editor

exit $status
