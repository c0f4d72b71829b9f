#!/usr/bin/env bash
# Apply (適用) of every tabbed window of the Editor as a user meets it, under
# Wine and Xvfb, on a copy of the demo project: Apply lights on a change of
# a bound value and on nothing else. For each window of the table below:
#  1. opened: Apply is grey;
#  2. every tab shown in turn by Ctrl+PageDown (the keys a user presses)
#     and back to the first tab: Apply stays grey;
#  3. a row of the first page's record list clicked (the database): grey;
#  4. the mouse clicks into a bound edit box and a letter is typed (the
#     project options: a bound check box clicked): Apply lights.
# Each window is then cancelled. Screenshots kept as artefacts:
# apply_<window>.png after opening (Apply grey) and apply_<window>_typed.png
# after the change (Apply lit).
# Usage: editor_apply.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

. "$2/tests/programs/lib/editor_tabbed_windows.sh"

enter_demo_project
start_editor_on_stage01
sleep 1

# Window | how it opens | tabs | shot name | the change: edit ID and text, or
# "click ID" | a record list of the first page to click, or -
while IFS='|' read -r title open pages shot change list; do
  [ -z "$title" ] && continue
  open_window "$open" "$title" || continue
  sleep 0.5
  check "$title: Apply grey after opening" "$(drv apply "$title")" 0
  import -window root "$artifacts/apply_$shot.png"
  # Every tab and back to the first by Ctrl+PageDown, as a user would.
  for ((i = 1; i <= pages; i++)); do
    want=$((i % pages))
    got=
    # Keys sent to a window just activated may not arrive on a loaded
    # display: sent again while the tab has not moved.
    for _ in 1 2 3; do
      sdrv activate "$title" >/dev/null || true
      xdotool key ctrl+Next
      wait_until 'got=$(tab_apply "$title"); [ "${got% *}" = $want ]' 10 && break
      [ "${got% *}" = $(((i - 1) % pages)) ] || break
    done
    check "$title: tab $want shown by Ctrl+PageDown, Apply grey" "$got" "$want 0"
  done
  # The tabs set from outside, as a click on a tab sets them.
  printf 'page\t%s\t%s\n' $(for ((i = pages - 1; i >= 0; i--)); do echo "$title $i"; done) |
    iconv -f UTF-8 -t CP932 | run "$bin/editor_settings_driver.exe" batch >/dev/null 2>&1 || true
  sleep 0.5
  check "$title: Apply grey after each tab shown" "$(drv apply "$title")" 0
  if [ "$list" != - ]; then
    click_ctrl "$title" "$list" && check "$title: Apply grey after a row clicked" "$(drv apply "$title")" 0
    keys "$title" Down
    check "$title: Apply grey after Down in the list" "$(drv apply "$title")" 0
  fi
  read -r id text <<<"$change"
  if [ "$id" = click ]; then
    click_ctrl "$title" "$text"
  else
    # Keys typed into a window just clicked do not always arrive on a
    # loaded display: typing again until the edit shows the letter.
    for _ in 1 2 3; do
      click_ctrl "$title" "$id" && keys "$title" End "$text"
      wait_until "case \$(drv get '$title' '$id') in *'$text') true ;; *) false ;; esac" 5 && break
    done
  fi
  wait_until "[ \"\$(drv apply '$title')\" = 1 ]" 10 || true
  check "$title: Apply lit after the change ($change)" "$(drv apply "$title")" 1
  import -window root "$artifacts/apply_${shot}_typed.png"
  drv press "$title" cancel >/dev/null
  wait_until "! visible '$title'" 100 || fail "$title stays after Cancel"
  sleep 0.5
done <<'SHEETS'
ステージの設定|cmd:40013|3|stage_settings|1002 x|-
データベース|cmd:40063|10|database|1002 x|1159
システムの設定|cmd:40122|6|system|1317 x|-
プロジェクトオプション|cmd:40062|2|prj_option|click 1373|-
ブロックデータ|pal:40054,[ステージ]ブロックパレット|1|block_sheet|1002 x|-
キャラデータ|pal:40055,[ステージ]キャラパレット|4|chara_sheet|1002 x|-
アイテムデータ|pal:40056,[ステージ]アイテムパレット|2|item_sheet|1002 x|-
SHEETS

exit $status
