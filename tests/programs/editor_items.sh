#!/usr/bin/env bash
# An item as a user edits it in the Editor, under Wine and Xvfb, on a copy
# of the demo project whose Stage01 is the Editor's demo stage (Stage04):
# with the item kind chosen, the placed "回復の薬" opened by a right
# double-click, renamed on tab 1; on tab 2 a new command through the item
# command chooser: フローの変更 with 操作 "変更", its flows set in
# "フローデータ", OK; the sheet's OK, Ctrl+S, and the saved stage file read
# back. Screenshots of 202, 203, 216, 217 and the flows dialog in artifacts/.
# Usage: editor_items.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
wdrv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
shot() { import -window root "$artifacts/$1.png"; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}

open_sheet_stage_editor
wdrv command 'Kelvane  data\vesk\Stage01.vesk_421' 40056 >/dev/null  # item kind
sleep 0.3
focus
xdotool mousemove $((cx + 4 * 32 + 16)) $((cy + 12 * 32 + 16)); sleep 0.1
xdotool click --repeat 2 --delay 80 3
wait_until '[ "$(drv sheet-get 1002)" = "回復の薬" ]' 100 || { fail "no item sheet on the potion"; exit 1; }
sleep 0.3
shot dlg202_item_basic
drv sheet-text 1002 万能薬 >/dev/null || fail "name not typed"

drv sheet-tab 1 >/dev/null
wait_until 'drv sheet-get 1131 >/dev/null' 50 || fail "no effect page"
sleep 0.3
shot dlg203_item_effect

# A new flow change at row 0 through the chooser.
drv sheet-list 1095 0 >/dev/null
drv sheet-post 1068 >/dev/null
wait_until 'drv dlg-open コマンド' 50 || { fail "no item command chooser"; exit 1; }
sleep 0.2
shot dlg216_item_command_chooser
drv dlg-post コマンド 1267 >/dev/null
wait_until 'drv dlg-open フローの変更' 50 || { fail "no flow change dialog"; exit 1; }
drv dlg-select フローの変更 1178 1 >/dev/null  # 変更
drv dlg-select フローの変更 1096 3 >/dev/null  # C
sleep 0.2
shot dlg217_item_flow_change
drv dlg-post フローの変更 1179 >/dev/null
wait_until 'drv dlg-open フローデータ' 50 || { fail "no flows dialog"; exit 1; }
sleep 0.2
shot dlg201_item_flows
drv dlg-post フローデータ 1000 >/dev/null
wait_until '! drv dlg-open フローデータ' 50 || fail "the flows dialog stayed open"
drv dlg-post フローの変更 1000 >/dev/null
wait_until '! drv dlg-open フローの変更' 50 || fail "the flow change stayed open"

drv sheet-press ok >/dev/null || fail "OK not pressed"
wait_until '! drv sheet-get 1095 >/dev/null' 50 || fail "the item sheet stayed open"
before=$(stat -c %y data/vesk/Stage01.vesk_421)
focus
xdotool key ctrl+s; sleep 0.3
wait_until '[ "$(stat -c %y data/vesk/Stage01.vesk_421)" != "$before" ]' 50 || fail "stage not saved"
saved=$(drv items "$S" 4 12)
check "the renamed item is saved" "$(sed -n 's/^N //p' <<<"$saved")" "万能薬"
check "the new flow change leads its commands" "$(sed -n '2p' <<<"$saved")" "C 1 1 1 3 flows:1"
check "the demo's commands follow it" "$(grep -c '^C ' <<<"$saved")" "4"
[ $status = 0 ] && echo "ok: item edited through its data sheet and command chooser"
exit $status
