#!/usr/bin/env bash
# The world map editor as a user meets it, under Wine and Xvfb, on a copy of
# the demo project with the fixture world map of world_map_driver (30 x 20
# cells, a road at (2, 2), a world at (25, 17), start (28, 18)); every
# result is read back from data\WorldMap.dat through the data model:
#  1. Opened from the stage editor (Tools > World map) and closed without
#     an edit, in a table of cases (chip palette, Ctrl+Z and Ctrl+Y with no
#     history; a template chosen in the event palette; opened with the event
#     palette, a rectangle picked): nothing is asked. The window left
#     near the bottom edge opens whole on the screen.
#  2. A chip painted from the chip palette; a 3 x 2 rectangle picked with
#     the right button and painted elsewhere; Space to the events; the
#     template placed with 配置直前に編集 off; edited from the popup (type
#     道); cut and pasted onto another cell; Ctrl+Z, Ctrl+Y, Ctrl+S.
#  3. A painted chip taken back by Ctrl+Z and brought again by 編集 >
#     やり直し shows on the screen with the mouse kept still (the view's
#     pictures compared); an edit, then closing: 保存確認; No leaves the
#     file byte-identical.
#  4. A folder in the way of the temporary file: Ctrl+S and Yes on closing
#     show the error box, keep the old file and keep the window.
#  5. The event dialog: 道 and 壁 zero the world number and disable the
#     world fields, ワールド enables them again; the stage chooser lists the
#     stage files; a renamed variable reaches data\GValInfo.dat; Escape
#     after 挿入 leaves the templates.
#  6. The settings dialog: Escape closes it without taking a typed width;
#     the colour preview follows the typed number; shrinking to 20 x 15
#     drops the world outside and pulls the start in.
# Screenshots kept as artefacts: world_map_chips.png, world_map_events.png,
# dialog_161.png, dialog_153.png, world_map_stage_chooser.png,
# world_map_event_rename.png.
# Usage: world_map_edit.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
enter_demo_project

drv() { run "$bin/world_map_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
wdrv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
check() {  # WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
dump() { drv dump 'data\WorldMap.dat'; }
# Each line given must be in the saved map (one dump for all of them).
expect_lines() {
  local saved
  saved=$(dump)
  for line in "$@"; do
    grep -qxF "$line" <<<"$saved" && echo "ok: $line" || fail "missing $line"
  done
}
shot() { import -window root "$artifacts/$1.png" 2>/dev/null || echo "no screenshot $1"; }
STAGE_TITLE='Kelvane  data\vesk\Stage01.vesk_421'
WORLD='ワールドマップ'

drv fixture || { echo "FAIL: no fixture world map"; exit 1; }
# The Editor may show a chosen file only below data\vesk.
ls data/vesk/*.vesk_* >/dev/null

win=
# Waits for a shown window named exactly $1 (regular expression), sets win.
wait_window() {  # NAME [TENTHS]
  wait_until "win=\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null | head -n 1); [ -n \"\$win\" ]" "${2:-100}"
}
gone() { wait_until "[ -z \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" "${2:-50}"; }
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }
# Activates the world map window by a click on its status bar (after a
# palette had the keys).
activate_world() { click_ctrl "$WORLD" 1; }
key() { xdotool key "$@"; sleep 0.25; }
# Presses keys in the box named $1 once it shows.
answer() {
  local name=$1
  shift
  if ! wait_window "$name" 100; then
    fail "no window $name"
    shot world_map_failure
    return 0
  fi
  sleep 0.3
  focus "$win"
  for k in "$@"; do key "$k"; done
  gone "$name" || fail "$name stayed open"
}
start_editor() {
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  pids+=("$!")
  wait_window "$(sed 's/[\\.]/./g' <<<"$STAGE_TITLE")" 600 || { fail "no stage editor"; exit 1; }
  stage=$win
  sleep 0.5
}
cx= cy= px= py=
open_world() {
  local try
  for try in 1 2; do
    wait_window "$(sed 's/[\\.]/./g' <<<"$STAGE_TITLE")" 50 && stage=$win
    sleep 0.3
    focus "$stage"
    key alt+t
    key w
    wait_window "$WORLD" 60 && break
    [ "$try" = 2 ] && { fail "no world map window"; shot world_map_failure; exit 1; }
    key Escape Escape
  done
  world=$win
  sleep 0.5
  read -r cx cy _ _ <<<"$(drv canvas "$WORLD")"
}
# The palette's view, once it shows.
palette_view() {  # TITLE
  wait_window "$1" 50 || { fail "no palette $1"; return 0; }
  read -r px py _ _ <<<"$(drv canvas "$1")"
}
at() { echo "$((cx + $1 * 32 + 16)) $((cy + $2 * 32 + 16))"; }
click_cell() {  # X Y
  xdotool mousemove $(at "$1" "$2"); sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}
# A right press at (x0, y0) and release at (x1, y1), slow enough for the
# idle tick to see both.
rdrag() {  # X0 Y0 X1 Y1
  xdotool mousemove $(at "$1" "$2"); sleep 0.1
  xdotool mousedown 3; sleep 0.2
  xdotool mousemove $(at "$3" "$4"); sleep 0.2
  xdotool mouseup 3; sleep 0.4
}
# The popup at cell (x, y): its item n (counted from 1 over every item but
# the separators) chosen by keys.
popup() {  # X Y N
  rdrag "$1" "$2" "$1" "$2"
  if ! wait_until 'run "$bin/world_map_driver.exe" menu 2>/dev/null' 50; then
    fail "no popup at ($1, $2)"
    return 0
  fi
  for _ in $(seq 1 "$3"); do key Down; done
  key Return
  wait_until '! run "$bin/world_map_driver.exe" menu 2>/dev/null' 50 || true
}
# Clicks the centre of control $2 of the window named $1.
click_ctrl() {  # TITLE ID
  local x y
  read -r x y _ <<<"$(drv ctrl "$1" "$2")"
  [ -n "$x" ] || { fail "no control $2 in $1"; return 0; }
  xdotool mousemove "$x" "$y"; sleep 0.1
  xdotool click 1; sleep 0.3
}
ctrl_state() { drv ctrl "$1" "$2" | cut -d' ' -f3-; }  # "ENABLED CHECKED TEXT"
# Clicks check box $2 of window $1 until its check is $3 (the first click
# on a window that is not active may only activate it).
set_check() {  # TITLE ID 0|1
  for _ in 1 2 3; do
    [ "$(ctrl_state "$1" "$2" | cut -d' ' -f2)" = "$3" ] && return 0
    click_ctrl "$1" "$2"
  done
  fail "check box $2 of $1 is not $3"
}

# ---- 1. Opened and closed without an edit: nothing is asked ----
echo "== part 1 at ${SECONDS} s"
# Closes the world map; a 保存確認 box is a failure (answered No).
close_quietly() {  # WHAT
  activate_world
  key alt+F4
  sleep 0.5
  if [ -n "$(xdotool search --onlyvisible --name '^保存確認$' 2>/dev/null)" ]; then
    fail "$1: asked to save an unchanged map"
    answer "保存確認" n
  else
    echo "ok: $1: nothing asked"
  fi
  gone "$WORLD" || { fail "$1: the world map stayed open"; shot world_map_failure; }
}
start_editor
# Each row opens the world map, does what it names and closes it; the
# palette kind carries over to the next opening.
while IFS='|' read -r what steps; do
  open_world
  eval "$steps"
  close_quietly "$what"
done <<'CASES'
opened with the chip palette, Ctrl+Z and Ctrl+Y with no history|palette_view "マップチップパレット"; shot world_map_chips; focus "$world"; key ctrl+z ctrl+y
Space to the event palette, a template chosen|focus "$world"; key space; palette_view "イベントパレット"; click_ctrl "イベントパレット" 1241
opened with the event palette, Space back, a rectangle picked|palette_view "イベントパレット"; focus "$world"; key space; palette_view "マップチップパレット"; rdrag 1 1 2 2
CASES
wait_window "$(sed 's/[\\.]/./g' <<<"$STAGE_TITLE")" 50 && echo "ok: the stage editor is back" || fail "no stage editor after closing"

# The window left partly below the screen opens whole on it; then it goes
# back where it was for the steps below.
open_world
read -r x0 y0 _ _ <<<"$(wdrv rect "$WORLD")"
closed_by_message() {  # WM_CLOSE: nothing changed, nothing asked
  wdrv post "$WORLD" 16 0 0 >/dev/null
  gone "$WORLD" || { fail "the world map stayed open"; answer "保存確認" n; }
}
wdrv move "$WORLD" 200 600 >/dev/null
closed_by_message
open_world
read -r x y _ b <<<"$(wdrv rect "$WORLD")"
if [ "$x" = 200 ] && [ "$y" -ge 0 ] && [ "$b" -le 768 ]; then
  echo "ok: the window left near the bottom opens whole on the screen"
else
  fail "the window left at 200 600 opens at $x $y down to $b"
fi
wdrv move "$WORLD" "$x0" "$y0" >/dev/null
closed_by_message

# ---- 2. Chips, rectangle, events, popup, history, Ctrl+S ----
echo "== part 2 at ${SECONDS} s"
open_world
palette_view "マップチップパレット"
xdotool mousemove $((px + 3 * 32 + 16)) $((py + 16)); sleep 0.1; xdotool click 1; sleep 0.3  # chip 3
click_cell 1 1
rdrag 10 10 12 11
click_cell 3 5
focus "$world"
key space
palette_view "イベントパレット"
shot world_map_events
# 配置直前に編集 off (it starts on), then one click places the template.
set_check "イベントパレット" 1035 0
focus "$world"
click_cell 5 8
popup 5 8 1                     # 編集
if wait_window "イベント" 100; then
  click_ctrl "イベント" 1033     # the type list drops down
  sleep 0.3
  key Down Return               # 道
  shot dialog_161
  [ -n "$(xdotool search --onlyvisible --name '^イベント$' 2>/dev/null)" ] && click_ctrl "イベント" 1000
  gone "イベント" || fail "the event dialog stayed open"
else
  fail "no event dialog from the popup"
fi
popup 5 8 2                     # 切り取り
popup 7 9 4                     # 貼り付け
focus "$world"
key ctrl+z
key ctrl+s
sleep 0.5
grep -q '^E 7 9 ' <<<"$(dump)" && fail "Ctrl+Z left the pasted event" || echo "ok: Ctrl+Z took the paste back"
focus "$world"
key ctrl+y
key ctrl+s
sleep 0.5
expect_lines "C 1 1 3" "C 3 5 2" "C 4 5 3" "C 5 5 4" "C 3 6 5" "C 4 6 6" "C 5 6 7" "E 7 9 テンプレ 1 0" "E 2 2 みち 1 0"
grep -q '^E 5 8 ' <<<"$(dump)" && fail "the cut event stayed at (5, 8)" || echo "ok: (5, 8) cut"

# ---- 3. Closing after an edit: No keeps the file ----
echo "== part 3 at ${SECONDS} s"
cp data/WorldMap.dat "$work/saved"
focus "$world"
key space                       # back to chips
# The view's cells around (1, 4) as the screen shows them.
view_picture() { import -window root -crop 96x96+$((cx + 32))+$((cy + 96)) rgb:- 2>/dev/null | md5sum; }
xdotool mousemove $(at 2 5); sleep 0.5
before=$(view_picture)
click_cell 2 5
painted=$(view_picture)
[ "$painted" != "$before" ] || fail "the painted chip does not show"
focus "$world"
key ctrl+z
sleep 0.5
check "Ctrl+Z shows the map as before the chip, the mouse still" "$(view_picture)" "$before"
key alt+e r                     # 編集 > やり直し
sleep 0.5
check "やり直し shows the chip again, the mouse still" "$(view_picture)" "$painted"
click_cell 0 0
key alt+F4
answer "保存確認" n
gone "$WORLD" && echo "ok: No closes" || fail "No kept the window"
cmp -s "$work/saved" data/WorldMap.dat && echo "ok: No left the file byte-identical" || fail "No changed the file"

# ---- 4. A save that cannot write ----
echo "== part 4 at ${SECONDS} s"
cp data/WorldMap.dat "$work/before"
# Folders at every name the temporary file could take.
mkdir data/WorldMap.dat.tmp data/WorldMap.dat.{2..999}.tmp
open_world
click_cell 6 6
focus "$world"
key ctrl+s
answer "エラー" Return
cmp -s "$work/before" data/WorldMap.dat && echo "ok: the failed save kept the old file" || fail "the failed save changed the file"
focus "$world"
key alt+F4
answer "保存確認" y
answer "エラー" Return
sleep 0.5
[ -n "$(xdotool search --onlyvisible --name "^$WORLD\$" 2>/dev/null)" ] && echo "ok: a failed Yes keeps the window" ||
  fail "the window closed after a failed save"
cmp -s "$work/before" data/WorldMap.dat && echo "ok: the old file stays" || fail "the file changed"
rmdir data/WorldMap.dat.tmp data/WorldMap.dat.{2..999}.tmp

# ---- 5. The event dialog ----
echo "== part 5 at ${SECONDS} s"
focus "$world"
key space
palette_view "イベントパレット"
click_ctrl "イベントパレット" 1066          # 挿入, then Escape (as ｷｬﾝｾﾙ)
if wait_window "イベント" 100; then
  focus "$win"
  key Escape
  gone "イベント" || fail "Escape left the event dialog open"
else
  fail "no event dialog from 挿入"
fi
click_ctrl "イベントパレット" 1226          # 編集 of the template
wait_window "イベント" 100 || fail "no event dialog from 編集"
world_fields() {  # the enabled flags of the world number, name, stage, checks and game clear
  local id out=
  for id in 1245 1255 1247 1036 1037 1244; do out+=$(ctrl_state "イベント" $id | cut -d' ' -f1); done
  echo "$out"
}
check "ワールド enables the world fields" "$(world_fields)" "111111"
click_ctrl "イベント" 1245
key End 7                       # world number 17 (the template has 1)
pick_type() {  # KEYS: choose in the type list
  click_ctrl "イベント" 1033
  sleep 0.3
  key "$@" Return
}
pick_type Down                  # 道
check "道 disables them" "$(world_fields)" "000000"
check "道 zeroes the world number" "$(ctrl_state "イベント" 1245 | cut -d' ' -f3)" "0"
pick_type Down                  # 壁
check "壁 disables them" "$(world_fields)" "000000"
pick_type Up Up                 # ワールド
check "ワールド enables them again" "$(world_fields)" "111111"
check "without the old number" "$(ctrl_state "イベント" 1245 | cut -d' ' -f3)" "0"
# The stage chooser lists the stage files of every version.
click_ctrl "イベント" 1248
if wait_window "ステージファイルの選択" 100; then
  sleep 1
  shot world_map_stage_chooser
  want=$(find data/vesk -mindepth 1 -maxdepth 1 \( -type d -o -name '*.vesk_*' \) | wc -l)  # with old_ver
  read -r listed filter <<<"$(drv chooser "ステージファイルの選択")"
  check "the chooser lists the stage files" "$listed" "$want"
  check "its filter" "$filter" "StageFile ( *.vesk_* )"
  focus "$win"
  key Escape
  gone "ステージファイルの選択" || fail "the chooser stayed open"
else
  fail "no stage chooser"
fi
# A rename of common variable 1 is written at once and outlives Cancel.
click_ctrl "イベント" 1249
sleep 0.3
key Down Return
click_ctrl "イベント" 1250
if wait_window "変数名の入力" 100; then
  focus "$win"
  key End shift+Home
  xdotool type --delay 60 "Gold"; sleep 0.3
  key Return
else
  fail "no rename box"
fi
sleep 0.5
shot world_map_event_rename
click_ctrl "イベント" 1001
gone "イベント" || fail "the event dialog stayed open"
check "the rename reached data\\GValInfo.dat" "$(drv var 1)" "Gold"

# ---- 6. The settings dialog ----
echo "== part 6 at ${SECONDS} s"
# A width typed, then Escape: the dialog closes and keeps nothing.
activate_world
key alt+s
key w
if wait_window "ワールドマップの設定" 100; then
  click_ctrl "ワールドマップの設定" 11210
  key End BackSpace BackSpace 4 0
  key Escape
  gone "ワールドマップの設定" || fail "Escape left the settings open"
else
  fail "no settings dialog"
fi
activate_world
key alt+s
key w
if wait_window "ワールドマップの設定" 100; then
  check "Escape kept the width" "$(ctrl_state "ワールドマップの設定" 11210 | cut -d' ' -f3)" "30"
  click_ctrl "ワールドマップの設定" 1257
  key End 0                     # colour 160
  sleep 0.3
  check "the preview follows the typed colour" "$(drv colour "ワールドマップの設定" 1259 160)" "same"
  click_ctrl "ワールドマップの設定" 11210
  key End BackSpace             # width 3, held at 20
  click_ctrl "ワールドマップの設定" 11211
  key End BackSpace             # height 2, held at 15
  shot dialog_153
  click_ctrl "ワールドマップの設定" 1000
  gone "ワールドマップの設定" || fail "the settings stayed open"
else
  fail "no settings dialog"
fi
activate_world
key ctrl+s
sleep 0.5
expect_lines "size 20 15" "start 19 14" "E 2 2 みち 1 0"
saved=$(dump)
grep -q '^E 25 17 ' <<<"$saved" && fail "the world outside stayed" || echo "ok: the world outside dropped"
check "templates after Escape from 挿入" "$(grep -c '^T ' <<<"$saved")" "1"
activate_world
key alt+F4
gone "$WORLD" || fail "the world map stayed open after saving"
exit $status
