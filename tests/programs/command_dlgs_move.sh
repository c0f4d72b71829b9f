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

open_sheet_stage_editor
open_chara_flow_page 4 12 移動と召喚

# Row, caption and template of each stored command, in the flow's order.
row=0
for k in "ウエイト 207" "直線移動 208" "地上折り返し移動 259" "円移動 260" "突撃移動 261" \
         "誘導移動 214" "画面外回避移動 262" "移動の無効化 273" "向き変更 263" "ジャンプ 243" \
         "ブロック召喚 258" "キャラ召喚 256" "アイテム召喚 257"; do
  read -r caption id <<<"$k"
  open_stored_command "$row" "$caption" "dlg${id}_command" || true
  row=$((row + 1))
done
close_stored_command || true

exit $status
