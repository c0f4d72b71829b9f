#!/usr/bin/env bash
# A character's behaviour as a user gives it in the Editor, under Wine and
# Xvfb, on a copy of the demo project whose Stage01 is the Editor's demo
# stage (Stage04): the placed guard opened by a right double-click, tab 4,
# a key condition (← and Z pressed) through dialog 204 and a status
# condition through the chooser 170 and dialog 269, OK, Ctrl+S, and the
# saved stage file read back. On the way every condition dialog and the
# command chooser are opened once and kept as screenshots in artifacts/.
# Usage: editor_flows.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
dlg() { drv "$@"; }
shot() { import -window root "$artifacts/$1.png"; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}

open_sheet_stage_editor

focus
xdotool mousemove $((cx + 8 * 32 + 16)) $((cy + 12 * 32 + 16)); sleep 0.1
xdotool click --repeat 2 --delay 80 3
wait_until '[ "$(drv sheet-get 1002)" = "見張りA" ]' 100 || { fail "no chara sheet on the guard"; exit 1; }
# Tab 4: three times Ctrl+PageDown on the sheet, as a user would.
sheet=$(xdotool search --name 'キャラデータ' 2>/dev/null | head -n 1)
for _ in 1 2 3; do
  xdotool windowfocus --sync "$sheet" 2>/dev/null || true
  xdotool key --window "$sheet" ctrl+Next; sleep 0.3
done
drv sheet-get 1417 >/dev/null || drv sheet-tab 3 >/dev/null || true
wait_until 'drv sheet-get 1417 >/dev/null' 50 || fail "no flow page"
sleep 0.3
shot dlg201_flow_page

# The key condition: ← and Z pressed.
# Steps run in one driver start where they can ("until" waits up to 5 s):
# each start of a Wine program is slow on a small machine. A list choice
# whose change refills another list keeps a start of its own, so that the
# refill has happened before the next choice.
drv sheet-list 1082 0 >/dev/null
drv seq "sheet-list 1094 0" "sheet-post 1091" "until dlg-open キー条件" >/dev/null ||
  fail "no key condition dialog"
dlg dlg-select キー条件 1091 1 >/dev/null
dlg dlg-select キー条件 1099 1 >/dev/null
sleep 0.3
shot dlg204_key_condition
dlg seq "dlg-post キー条件 1000" "until-not dlg-open キー条件" >/dev/null || fail "the key dialog stayed open"

# The status condition through the chooser.
open_kind() {  # open_kind BUTTON CAPTION SHOT: through the chooser
  drv seq "sheet-list 1086 0" "sheet-post 1083" "until dlg-open 条件" >/dev/null || { fail "no chooser for $2"; return 1; }
  [ "$1" = 1270 ] && shot dlg170_condition_chooser
  dlg seq "dlg-post 条件 $1" "until dlg-open $2" >/dev/null || { fail "no dialog $2"; return 1; }
  sleep 0.3
  shot "$3"
}
open_kind 1270 ステータス条件 dlg269_status_condition
dlg seq "dlg-post ステータス条件 1000" "until-not dlg-open ステータス条件" >/dev/null ||
  fail "the status dialog stayed open"

# Every other kind once, cancelled (the inserted row goes again).
for k in "1267 コモン変数条件 dlg196_common_var" "1268 ステージ変数条件 dlg197_stage_var" \
         "1269 キャラ変数条件 dlg218_chara_var" "1271 ステータス条件2 dlg274_status2" \
         "1272 ステータス条件3 dlg275_status3" "1273 距離条件 dlg219_distance"; do
  read -r button caption name <<<"$k"
  open_kind "$button" "$caption" "$name" || continue
  dlg seq "dlg-post $caption 1001" "until-not dlg-open $caption" >/dev/null || fail "$caption stayed open"
done

# The command chooser, closed without a choice.
if drv seq "sheet-list 1095 0" "sheet-post 1068" "until dlg-open コマンド" >/dev/null; then
  sleep 0.3
  shot dlg205_command_chooser
  dlg seq "dlg-close コマンド" "until-not dlg-open コマンド" >/dev/null || fail "the command chooser stayed open"
else
  fail "no command chooser"
fi

ok_sheet_and_save
check "the saved flow holds ← + Z and a status condition" "$(drv flows "$S" 8 12 | head -n 1)" "F 0 keys:1=1,11=1, conds:4,"
[ $status = 0 ] && echo "ok: a flow with a key condition and a status condition saved"

# "フローデータ" as an item command opens it (操作 "変更", ID C).
drv flow-dialog >/dev/null &
if wait_until 'dlg dlg-open フローデータ' 50; then
  sleep 0.5
  shot dlg201_flow_data_dialog
  dlg dlg-close フローデータ >/dev/null
else
  fail "no フローデータ dialog"
fi

exit $status
