#!/usr/bin/env bash
# The stage editor as a user meets it, under Wine and Xvfb, on a copy of
# the demo project, by keys and clicks; every result is read back from the
# saved files through the data model (editor_shell_driver stage FILE):
#  1. A 2 x 2 region copied by a right drag and stamped with the pencil; D
#     (copy and clear a range), Q (clear), R (turn characters); undo and
#     redo by Ctrl+Z / Ctrl+Y and by the toolbar; the items cleared from
#     the Edit menu; the wheel moves the view one cell; Ctrl+S.
#  2. Ctrl+S into a read-only folder shows the message and leaves the old
#     file byte-identical; closing still asks (Cancel keeps the Editor).
#  2b. The same unsaved stage closed through the frame window (WM_CLOSE, as
#     the taskbar's close or taskkill sends it): "終了しますか？", then the
#     save question; Cancel keeps the Editor and writes nothing. A close
#     request to the frame while the stage window's question is open, or
#     to the stage window while the frame's is open, shows no second box
#     and does not end the Editor.
#  3. Save-as; open a .vesk_400 copy, Ctrl+S offers the .vesk_421 name and
#     moves the old file to old_ver\, beside (never over) another folder's
#     file of that name already there; close with No (nothing saved) and,
#     after a restart, with Yes (saved).
#  4. The frame's close with No ends the Editor without saving; then a new
#     stage from the template with each of the four palette sources.
#  5. A broken stage opened with its own work copy in data\work\: repaired,
#     the broken file kept as NAME.bad, the message naming both; one with
#     only a copy named by its file name: the question's default (No)
#     leaves both.
#  6. Ctrl+S and Return on older versions in a subfolder and under a
#     Japanese name whose first character ends in the byte of "\": each new
#     version lies beside its older file, which goes to old_ver\.
# Screenshots kept as artefacts: stage_editor_window.png, dialog_247.png,
# close_request_under_question.png (the stage window's question still the
# only box after the frame's close request), stage_repaired.png and
# stage_repair_question.png (the repair's message and question),
# save_beside_1.png and save_beside_2.png (the save dialog of part 6).
# Usage: editor_stage_edit.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

prefix=$build/wineprefix
bin=$build/bin
artifacts=${KV_ARTIFACTS:-$build/artifacts}
mkdir -p "$artifacts"
work=$(mktemp -d)
editor=
locked=
. "$src/tests/programs/lib/editor_process.sh"
cleanup() {
  kill_editor
  [ -n "$locked" ] && { chattr -i "$locked" 2>/dev/null || chmod u+w "$locked" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
run() { "$src/scripts/wine-run.sh" "$prefix" "$@"; }
drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r'; }
status=0
fail() { echo "FAIL: $*"; status=1; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
wait_until() {  # COMMAND TENTHS
  for _ in $(seq 1 "$2"); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
window_named() { xdotool search --name "$1" 2>/dev/null | head -n 1; }
# The placed cells of a stage file ("B x y graphic", "C x y graphic face",
# "I x y graphic") and its palette lines.
dump() { drv stage "$1" | grep -a -v '^name'; }
has() { dump "$1" | grep -qx "$2"; }  # FILE LINE

win=
# Waits for the stage editor window titled exactly $1 (the frame has the
# same name without a map view); sets win and the view's position.
stage_window() {  # TITLE
  local t=$1 pattern w pos
  pattern="^$(sed 's/[\\.]/./g' <<<"$t")\$"
  for _ in $(seq 1 150); do
    # Only a shown window: the Editor's hidden frame may carry the same name.
    for w in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
      [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -gt 1 ] || continue
      win=$w
      pos=$(drv canvas "$t") || continue
      read -r cx cy tx ty <<<"$pos"
      return 0
    done
    sleep 0.2
  done
  fail "no stage editor window '$t'"
  return 1
}
start_editor() {  # TITLE
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  editor=$!
  wait_until '[ -n "$(window_named "^Kelvane  ")" ]' 600 || true
  stage_window "$1" || exit 1
  sleep 0.3
}
focus() { xdotool windowfocus --sync "$win" 2>/dev/null || true; }
key() { focus; xdotool key "$@"; sleep 0.2; }
at() { echo "$((cx + $1 * 32 + 16)) $((cy + $2 * 32 + 16))"; }  # the screen centre of view cell (x, y)
click_cell() {  # X Y [BUTTON]
  xdotool mousemove $(at "$1" "$2"); sleep 0.1
  xdotool click "${3:-1}"; sleep 0.2
}
# A right drag from (x0, y0) to (x1, y1); the keys given are pressed while
# the button is held.
rdrag() {
  local x0=$1 y0=$2 x1=$3 y1=$4
  shift 4
  xdotool mousemove $(at "$x0" "$y0"); sleep 0.1
  xdotool mousedown 3; sleep 0.1
  xdotool mousemove $(at "$x1" "$y1"); sleep 0.2
  for k in "$@"; do xdotool key "$k"; sleep 0.2; done
  xdotool mouseup 3; sleep 0.2
}
toolbar() { xdotool mousemove $((tx + $1)) "$ty"; sleep 0.1; xdotool click 1; sleep 0.3; }  # X offset
# Waits for a window named $1 and presses the keys that follow in it.
answer() {
  local name=$1 box=
  shift
  if ! wait_until 'box=$(window_named "^$name\$"); [ -n "$box" ]' 100; then
    fail "no window $name"
    import -window root "$artifacts/stage_edit_failure.png"
    return 0
  fi
  sleep 0.3
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  for k in "$@"; do
    case $k in
      type:*) xdotool type --delay 40 "${k#type:}" ;;
      *) xdotool key "$k" ;;
    esac
    sleep 0.2
  done
  wait_until '[ -z "$(window_named "^$name\$")" ]' 50 || fail "$name stayed open"
}
ended() { wait_until '! kill -0 $editor 2>/dev/null' 150; }
# Presses KEY in the stage window until a window named NAME shows (three
# tries): a key typed into a window the Editor has just shown now and then
# never reaches it.
press_for() {  # NAME KEY
  local want=$1 try
  for try in 1 2 3; do
    [ "$try" = 1 ] || echo "note: $2 pressed again for $want"
    key "$2"
    wait_until '[ -n "$(window_named "^$want\$")" ]' 40 && return 0
  done
  return 0
}
# Toolbar offsets from its left edge: undo, redo.
undo_x=87 redo_x=110

mkdir "$work/project"
cd "$work/project"
run "$bin/game_demo_project.exe" . >/dev/null 2>&1 || { echo "FAIL: no demo project"; exit 1; }
cp data/vesk/Stage02.vesk_421 data/vesk/Old.vesk_400
cp data/vesk/Old.vesk_400 "$work/old400"
# The older file of a stage of the same name in another folder, moved earlier.
mkdir -p data/vesk/old_ver
cp data/vesk/Stage01.vesk_421 data/vesk/old_ver/Old.vesk_400
cp data/vesk/old_ver/Old.vesk_400 "$work/other400"
S='data\vesk\Stage01.vesk_421'
drv grow-common 3 >/dev/null || fail "common palette not grown"
drv palette-file 'data\wyle\P.wyle' 4 >/dev/null || fail "no palette file"

# ---- 1. Pens, range keys, history, menu, wheel, Ctrl+S ----
echo "== part 1 at ${SECONDS} s"
start_editor 'Kelvane  data\vesk\Stage01.vesk_421'
import -window root "$artifacts/stage_editor_window.png"
focus
rdrag 0 13 1 14
click_cell 5 3
rdrag 14 7 15 7 d
click_cell 8 2
rdrag 16 7 16 7 q
key space                # characters
rdrag 2 9 2 9 r
key space space          # back to blocks
rdrag 0 13 0 13          # a one-cell brush: block 1
click_cell 3 3
key ctrl+z
key ctrl+y
toolbar $undo_x          # (3, 3) undone
click_cell 4 3
toolbar $undo_x
toolbar $redo_x          # (4, 3) back
key alt+e i
answer "データクリアの確認" Return
xdotool mousemove $(at 10 5); sleep 0.1
xdotool click 5; sleep 0.3   # the view one cell right
click_cell 3 5               # stage cell (4, 5)
xdotool click 4; sleep 0.3   # and back
click_cell 3 6
key ctrl+s
sleep 0.5
cells=$(dump "$S")
for line in "B 5 3 1" "B 6 3 1" "B 5 4 2" "B 6 4 2" "B 8 2 4" "B 9 2 4" "C 2 9 1 0" "B 4 3 1" "B 4 5 1" "B 3 6 1"; do
  grep -qx "$line" <<<"$cells" && echo "ok: $line" || fail "missing $line"
done
for line in "B 14 7 4" "B 15 7 4" "B 16 7 4" "B 3 3 1" "B 3 5 1" "B 5 5 1"; do
  grep -qx "$line" <<<"$cells" && fail "still $line" || echo "ok: no $line"
done
check "items cleared from the menu" "$(grep -c '^I ' <<<"$cells" || true)" "0"

# ---- 2. Ctrl+S into a read-only folder ----
echo "== part 2 at ${SECONDS} s"
cp data/vesk/Stage01.vesk_421 "$work/before"
locked=data/vesk
chattr +i "$locked" 2>/dev/null || chmod a-w "$locked"
click_cell 5 5
press_for "エラー" ctrl+s
answer "エラー" Return
chattr -i "$locked" 2>/dev/null || chmod u+w "$locked"
locked=
cmp -s "$work/before" data/vesk/Stage01.vesk_421 && echo "ok: read-only save left the file" || fail "stage file changed"
key alt+F4
answer "保存確認" Escape
sleep 0.3
kill -0 "$editor" 2>/dev/null && echo "ok: Cancel keeps the Editor" || fail "the Editor ended on Cancel"

# ---- 2b. Closing through the frame asks as the close box does ----
# The stage holds the unsaved (5, 5). A close request to the frame window
# (the taskbar's close, "end task", taskkill) asks "終了しますか？", then
# about the stage; Cancel keeps the Editor and the change. A close request
# to one window while the other's question is open asks nothing more and
# ends nothing.
echo "== part 2b at ${SECONDS} s"
shown() { [ -n "$(window_named "^$1\$")" ]; }
drv close-frame || fail "no frame to close"
answer "終了確認" Return
answer "保存確認" Escape
sleep 0.3
kill -0 "$editor" 2>/dev/null && echo "ok: Cancel after the frame's close keeps the Editor" ||
  { fail "the frame's close ended the Editor on Cancel"; exit 1; }
cmp -s "$work/before" data/vesk/Stage01.vesk_421 && echo "ok: the frame's close wrote nothing on Cancel" ||
  fail "the frame's close wrote the stage on Cancel"
key alt+F4
wait_until 'shown "保存確認"' 50 || fail "no question on the close box"
drv close-frame || fail "no frame to close"
sleep 1
shown "終了確認" && fail "a second question while the stage window's was open" ||
  echo "ok: no second question"
kill -0 "$editor" 2>/dev/null && echo "ok: the Editor runs while its question is open" ||
  { fail "the frame's close ended the Editor under the open question"; exit 1; }
import -window root "$artifacts/close_request_under_question.png"
answer "保存確認" Escape
drv close-frame || fail "no frame to close"
wait_until 'shown "終了確認"' 50 || fail "no exit question"
drv close "Kelvane  data\vesk\Stage01.vesk_421" || fail "no stage window to close"
sleep 1
shown "保存確認" && fail "a save question while the exit question was open" || echo "ok: one question at a time"
answer "終了確認" Tab space
sleep 0.3
kill -0 "$editor" 2>/dev/null && echo "ok: No to the exit keeps the Editor" || { fail "the Editor ended on No"; exit 1; }
cmp -s "$work/before" data/vesk/Stage01.vesk_421 && echo "ok: nothing written" || fail "the stage was written"

# ---- 3. Save-as, an older version, close with No and Yes ----
echo "== part 3 at ${SECONDS} s"
key alt+f a
answer "保存先のファイルの選択" type:Copy Return
wait_until '[ "$(xdotool getwindowname "$win")" = "Kelvane  data\vesk\Copy.vesk_421" ]' 50 && echo "ok: save-as title" ||
  fail "title $(xdotool getwindowname "$win")"
has 'data\vesk\Copy.vesk_421' "B 5 5 1" && echo "ok: save-as wrote the change" || fail "Copy lacks B 5 5 1"
press_for "読み込むファイルの選択" ctrl+o
answer "読み込むファイルの選択" type:Old.vesk_400 Return
stage_window 'Kelvane  data\vesk\Old.vesk_400' || exit 1
rdrag 0 13 0 13
click_cell 5 3
key ctrl+s
answer "保存先のファイルの選択" Return
sleep 0.3
has 'data\vesk\Old.vesk_421' "B 5 3 1" && echo "ok: saved in this version" || fail "no Old.vesk_421"
[ ! -f data/vesk/Old.vesk_400 ] && cmp -s "$work/old400" "data/vesk/old_ver/Old (2).vesk_400" &&
  cmp -s "$work/other400" data/vesk/old_ver/Old.vesk_400 && echo "ok: old version moved beside the one there" ||
  fail "old version not moved as Old (2): $(ls data/vesk data/vesk/old_ver | tr '\n' ' ')"
cp data/vesk/Old.vesk_421 "$work/old421"
click_cell 6 3
key alt+F4
answer "保存確認" Tab space
ended && echo "ok: No closes" || fail "the Editor did not end on No"
cmp -s "$work/old421" data/vesk/Old.vesk_421 && echo "ok: No saved nothing" || fail "No saved the stage"

start_editor 'Kelvane  data\vesk\Old.vesk_421'
focus
rdrag 0 13 0 13
click_cell 6 3
key alt+F4
answer "保存確認" Return
ended && echo "ok: Yes closes" || fail "the Editor did not end on Yes"
has 'data\vesk\Old.vesk_421' "B 6 3 1" && echo "ok: Yes saved" || fail "Yes did not save"

# ---- 4. New stages from the template, one per palette source ----
echo "== part 4 at ${SECONDS} s"
start_editor 'Kelvane  data\vesk\Old.vesk_421'
# First a close through the frame with No: the Editor ends, nothing saved.
cp data/vesk/Old.vesk_421 "$work/old421"
focus
rdrag 0 13 0 13
click_cell 7 3
drv close-frame || fail "no frame to close"
answer "終了確認" Return
answer "保存確認" Tab space
ended && echo "ok: No after the frame's close ends the Editor" || fail "the Editor did not end on No"
cmp -s "$work/old421" data/vesk/Old.vesk_421 && echo "ok: No saved nothing" || fail "No saved the stage"
start_editor 'Kelvane  data\vesk\Old.vesk_421'
for source in 0 1 2 3; do
  press_for "ステージの新規作成" ctrl+n
  box=
  wait_until 'box=$(window_named "^ステージの新規作成$"); [ -n "$box" ]' 100 || { fail "no dialog 247"; break; }
  sleep 0.3
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Tab Tab Home; sleep 0.1
  for _ in $(seq 1 $source); do xdotool key Down; sleep 0.1; done
  if [ $source = 3 ]; then xdotool key Tab; xdotool type --delay 40 'data/wyle/P.wyle'; fi
  [ $source = 3 ] && import -window root "$artifacts/dialog_247.png"
  xdotool key Return
  answer "新規作成の確認" Return
  stage_window 'Kelvane' || break
  press_for "警告" ctrl+s
  answer "警告" Return   # no player yet
  answer "保存先のファイルの選択" type:New$source Return
  sleep 0.3
  wait_until '[ "$(xdotool getwindowname "$win")" = "Kelvane  data\\vesk\\New$source.vesk_421" ]' 50 ||
    { fail "new stage $source not saved"; break; }
done
check "source 0 keeps the template's palette" "$(dump 'data\vesk\New0.vesk_421' | grep -a '^palettes')" "palettes 2 2 2"
check "source 2 copies the common palette" "$(dump 'data\vesk\New2.vesk_421' | grep -a '^palettes')" "palettes 3 2 2"
check "source 3 reads the palette file" "$(dump 'data\vesk\New3.vesk_421' | grep -a '^blockpal')" "blockpal 0 7 7 7"
check "a new stage has the template's size" "$(dump 'data\vesk\New1.vesk_421' | grep -a '^size')" "size 20 15"

# ---- 5. A broken stage repaired from its own work copy ----
echo "== part 5 at ${SECONDS} s"
cp data/vesk/Copy.vesk_421 "$work/copy_whole"
head -c -3 "$work/copy_whole" >data/vesk/Copy.vesk_421  # its end marker cut off
cp data/vesk/Copy.vesk_421 "$work/copy_broken"
copies=data/work  # the project's folder of work copies
cp "$work/copy_whole" "$copies/data%5Cvesk%5CCopy.vesk_421.work"
press_for "読み込むファイルの選択" ctrl+o
answer "読み込むファイルの選択" type:Copy.vesk_421 Return
if wait_until '[ -n "$(window_named "^ファイルの復旧$")" ]' 100; then
  sleep 0.5
  import -window root "$artifacts/stage_repaired.png"
fi
answer "ファイルの復旧" Return
stage_window 'Kelvane  data\vesk\Copy.vesk_421' || exit 1
cmp -s "$work/copy_whole" data/vesk/Copy.vesk_421 && echo "ok: repaired from its work copy" || fail "not repaired"
cmp -s "$work/copy_broken" data/vesk/Copy.vesk_421.bad && echo "ok: the broken file kept" || fail "no Copy.vesk_421.bad"
[ ! -e "$copies/data%5Cvesk%5CCopy.vesk_421.work" ] && echo "ok: the work copy used up" || fail "work copy left"
# A copy named by the file name alone (an older Editor's, perhaps another
# folder's stage) is offered with No the default: Return leaves both.
head -c -3 data/vesk/New0.vesk_421 >"$work/new0_broken"
cp "$work/new0_broken" data/vesk/New0.vesk_421
cp data/vesk/New1.vesk_421 "$copies/New0.vesk_421"
press_for "読み込むファイルの選択" ctrl+o
answer "読み込むファイルの選択" type:New0.vesk_421 Return
if wait_until '[ -n "$(window_named "^ファイルの復旧$")" ]' 100; then
  sleep 0.5
  import -window root "$artifacts/stage_repair_question.png"
fi
answer "ファイルの復旧" Return
answer "エラー" Return  # the broken file cannot be read
cmp -s "$work/new0_broken" data/vesk/New0.vesk_421 && [ -f "$copies/New0.vesk_421" ] &&
  [ ! -e data/vesk/New0.vesk_421.bad ] && echo "ok: the plain copy left unused by default" ||
  fail "the plain copy was used: $(ls data/vesk "$copies" | tr '\n' ' ')"

# ---- 6. Older versions in a subfolder and under a Japanese name ----
# Ctrl+S on w1\S.vesk_400 and on ソード.vesk_400 ("ソ" is 83 5C in
# Shift-JIS, its second byte that of "\"): the save dialog opens in the
# stage's own folder with its whole name, Return saves beside the older
# file, which goes to old_ver\ (the project's choice), and nothing else in
# data\vesk changes. Names on disk are UTF-8: Wine shows them to the
# Editor in CP932.
echo "== part 6 at ${SECONDS} s"
mkdir -p data/vesk/w1
cp data/vesk/Stage02.vesk_421 data/vesk/w1/S.vesk_400
cp data/vesk/Stage03.vesk_421 data/vesk/ソード.vesk_400
listing() { (cd data/vesk && find . -type f | LC_ALL=C sort); }
# The file dialogs' name field: a combo box (cmb13) or an edit (edt1).
name_field() {  # dlg-text|dlg-get TITLE [TEXT]
  local id
  for id in 1148 1152; do drv "$1" "$2" $id "${@:3}" && return 0; done
  return 1
}
before=$(listing)
shot=0
for rel in 'w1\S.vesk_400' 'ソード.vesk_400'; do
  unix=${rel//\\//} new=${rel%_400}_421
  sum=$(md5sum <"data/vesk/$unix")
  press_for "読み込むファイルの選択" ctrl+o
  wait_until '[ -n "$(window_named "^読み込むファイルの選択$")" ]' 100
  sleep 0.3
  name_field dlg-text "読み込むファイルの選択" "$rel" || fail "no name field in the open dialog"
  answer "読み込むファイルの選択" Return
  stage_window "Kelvane  data\\vesk\\$rel" || exit 1
  rdrag 0 13 0 13
  click_cell 5 3
  press_for "保存先のファイルの選択" ctrl+s
  wait_until '[ -n "$(window_named "^保存先のファイルの選択$")" ]' 100
  sleep 0.5
  shot=$((shot + 1))
  import -window root "$artifacts/save_beside_$shot.png"
  check "the save dialog offers ${new##*\\}" \
    "$(name_field dlg-get "保存先のファイルの選択" | iconv -f CP932 -t UTF-8)" "${new##*\\}"
  answer "保存先のファイルの選択" Return
  wait_until '[ "$(xdotool getwindowname "$win")" = "Kelvane  data\\vesk\\$new" ]' 50 &&
    echo "ok: saved as data\\vesk\\$new" || fail "title $(xdotool getwindowname "$win")"
  has "data\\vesk\\$new" "B 5 3 1" && echo "ok: $new beside its older file" || fail "no $new with the change"
  [ ! -e "data/vesk/$unix" ] && [ "$(md5sum <"data/vesk/old_ver/${unix##*/}")" = "$sum" ] &&
    echo "ok: the older $rel moved to old_ver" || fail "older $rel not moved: $(listing | tr '\n' ' ')"
done
want=$( (grep -v -x -e './w1/S.vesk_400' -e './ソード.vesk_400' <<<"$before"
  printf '%s\n' ./w1/S.vesk_421 ./ソード.vesk_421 ./old_ver/S.vesk_400 ./old_ver/ソード.vesk_400) | LC_ALL=C sort)
check "nothing else new in data\\vesk" "$(diff <(echo "$want") <(listing) | grep '^[<>]' | tr '\n' ' ')" ""

key alt+F4
ended || fail "the Editor did not end"
editor=
exit $status
