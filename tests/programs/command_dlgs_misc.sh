#!/usr/bin/env bash
# The flow, stage, status, graphic, effect, sound and code command dialogs
# as a user opens them in the Editor, under Wine and Xvfb, on a copy of the
# demo project whose Stage01 is the Editor's demo stage (Stage04): the
# command sample character opened by a right double-click, its flow on tab
# 4, and each of its stored commands edited (編集) in turn; every dialog
# shows with its caption, is kept as a screenshot in artifacts/ and is
# cancelled. One dialog is then changed and confirmed, the sheet taken
# with OK and the stage saved with Ctrl+S.
# Usage: command_dlgs_misc.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }

open_sheet_stage_editor
open_chara_flow_page 5 5 コマンド見本（フロー・演出）

# Row, template and caption of each stored command, in the flow's order.
row=0
while read -r id caption; do
  open_stored_command "$row" "$caption" "dlg${id}_command_$row" || true
  row=$((row + 1))
done <<'LIST'
225 フローの操作
245 ステージクリア
244 ゲームウエイト
239 メッセージ
264 ワープ
265 ターゲットの設定
215 ステータスの操作
266 ステータスの操作2
268 アイテムの取得
232 グラフィックの変更
230 基本アニメセットの変更
227 アニメの実行
234 エフェクトの実行
213 キャラエフェクトの実行
231 画面エフェクトの実行
233 ピクチャーの表示
238 画面の色を変更
240 背景の変更
228 効果音の再生
229 BGMの再生
252 コードの実行
LIST
close_stored_command || true

# フローの操作 becomes 削除 (row 4) and is confirmed; the sheet and the stage
# keep it.
drv sheet-list 1095 0 >/dev/null
drv sheet-post 1070 >/dev/null
wait_until "drv dlg-open フローの操作" 50 || fail "no フローの操作"
drv dlg-select フローの操作 1178 4 >/dev/null
drv dlg-post フローの操作 1000 >/dev/null
wait_until "! drv dlg-open フローの操作" 50 || fail "フローの操作 stayed open"
ok_sheet_and_save
[ $status = 0 ] && echo "ok: every command dialog opened on the sample; a change saved"
exit $status
