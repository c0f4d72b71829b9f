#!/usr/bin/env bash
# The shot and sword command dialogs as a user meets them in the Editor,
# under Wine and Xvfb, on a copy of the demo project whose Stage01 is the
# Editor's demo stage (Stage04): the stored ショット and ソード of the
# character "射手と剣士" opened from its flow page (screenshots kept in
# artifacts/), then a new ショット given 落雷 and another 列の数, OK, sheet
# OK, Ctrl+S, and the saved stage file read back.
# Usage: command_dlgs_shot.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
shot() { import -window root "$artifacts/$1.png"; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
X=14 Y=12  # where the demo places the character

open_sheet_stage_editor
open_chara_flow_page $X $Y 射手と剣士

# The stored commands, each opened by 編集 and cancelled.
open_stored_command 0 ショット dlg209_shot || true
open_stored_command 1 ソード dlg224_sword || true
close_stored_command || true

# A new shot through the chooser: 落雷, 列の数 7.
drv sheet-list 1095 1 >/dev/null
drv sheet-post 1068 >/dev/null
wait_until 'drv dlg-open コマンド' 50 || { fail "no command chooser"; exit 1; }
drv dlg-post コマンド 1277 >/dev/null
wait_until 'drv dlg-open ショット' 50 || { fail "no new shot dialog"; exit 1; }
drv dlg-select ショット 12641 3 >/dev/null
sleep 0.3
drv dlg-text ショット 1042 7 >/dev/null
sleep 0.2
shot dlg209_shot_new_falling
drv dlg-post ショット 1000 >/dev/null
wait_until '! drv dlg-open ショット' 50 || fail "the new shot dialog stayed open"

ok_sheet_and_save
saved=$(drv commands "$S" $X $Y)
echo "$saved"
check "the stored shot and sword are kept" "$(grep -c '^C 1[12] ' <<<"$saved")" 3
check "the new shot falls in columns of 7" "$(grep -c '^C 11 f 3 0,7,0 m 0$' <<<"$saved")" 1
exit $status
