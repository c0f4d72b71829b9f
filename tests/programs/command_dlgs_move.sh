#!/usr/bin/env bash
# The movement and summon command dialogs as a user opens them in the
# Editor, under Wine and Xvfb, on a copy of the demo project whose Stage01
# is the Editor's demo stage (Stage04): the character "移動と召喚" opened
# by a right double-click, tab 4, and each of its thirteen stored commands
# edited through "編集" (1070): the dialog of its kind shows, is kept as a
# screenshot in artifacts/ and is cancelled. One Editor start.
# Usage: command_dlgs_move.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
shot() { import -window root "$artifacts/$1.png"; }

open_sheet_stage_editor

focus
xdotool mousemove $((cx + 4 * 32 + 16)) $((cy + 12 * 32 + 16)); sleep 0.1
xdotool click --repeat 2 --delay 80 3
wait_until '[ "$(drv sheet-get 1002)" = "移動と召喚" ]' 100 || { fail "no chara sheet on 移動と召喚"; exit 1; }
drv sheet-tab 3 >/dev/null || true
wait_until 'drv sheet-get 1417 >/dev/null' 50 || { fail "no flow page"; exit 1; }
drv sheet-list 1082 0 >/dev/null
sleep 0.3

# Row, caption and template of each stored command, in the flow's order.
row=0
for k in "ウエイト 207" "直線移動 208" "地上折り返し移動 259" "円移動 260" "突撃移動 261" \
         "誘導移動 214" "画面外回避移動 262" "移動の無効化 273" "向き変更 263" "ジャンプ 243" \
         "ブロック召喚 258" "キャラ召喚 256" "アイテム召喚 257"; do
  read -r caption id <<<"$k"
  # One driver start selects the row, presses 編集 and waits for the dialog;
  # another cancels it and waits until it is gone.
  if drv seq "sheet-list 1095 $row" "sheet-post 1070" "until dlg-open $caption" >/dev/null; then
    sleep 0.3
    shot "dlg${id}_command"
    drv seq "dlg-post $caption 1001" "until-not dlg-open $caption" >/dev/null || fail "$caption stayed open"
    echo "ok: $caption opened on row $row"
  else
    fail "no dialog $caption on row $row"
  fi
  row=$((row + 1))
done

exit $status
