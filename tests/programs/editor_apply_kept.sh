#!/usr/bin/env bash
# An edit in a tabbed window of the Editor is kept, whatever pages were
# shown before it, under Wine and Xvfb on a copy of the demo project. For
# each window of the table below (the data sheets with a flow page and the
# other sheets of several pages) and each way of closing (Apply then OK, OK
# alone): every page shown in turn, then page PAGE; the bound value ID
# changed (a text typed, or a check box clicked); after Apply the page
# still shows it; the window closed and opened again: page PAGE shows the
# value. The chara sheet's last page holds its flows.
# Usage: editor_apply_kept.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

. "$2/tests/programs/lib/editor_tabbed_windows.sh"

enter_demo_project
start_editor_on_stage01
sleep 1

value() {  # value TITLE ID KIND: the text, or the check box's state
  if [ "$3" = check ]; then drv state "$1" "$2" | cut -d' ' -f2; else drv get "$1" "$2"; fi
}

# Window | how it opens | pages | PAGE | ID | text or check | the texts for
# Apply then OK and for OK alone
while IFS='|' read -r title open pages page id kind texts; do
  [ -z "$title" ] && continue
  IFS=, read -r -a wanted <<<"$texts"
  for close in apply-ok ok; do
    open_window "$open" "$title" || continue
    printf 'page\t%s\t%s\n' $(for ((i = 0; i < pages; i++)); do echo "$title $i"; done) $title $page |
      iconv -f UTF-8 -t CP932 | run "$bin/editor_settings_driver.exe" batch >/dev/null 2>&1 || true
    sleep 0.3
    if [ "$kind" = check ]; then
      want=$((1 - $(value "$title" "$id" check)))
      drv click "$title" "$id" >/dev/null
    else
      want=${wanted[0]}
      [ $close = ok ] && want=${wanted[1]}
      drv text "$title" "$id" "$want" >/dev/null
    fi
    wait_until "[ \"\$(drv apply '$title')\" = 1 ]" 20 || true
    if [ $close = apply-ok ]; then
      drv press "$title" apply >/dev/null
      wait_until "[ \"\$(drv apply '$title')\" = 0 ]" 50 || true
      check "$title: page $page keeps $id after Apply" "$(value "$title" "$id" "$kind")" "$want"
    fi
    drv press "$title" ok >/dev/null
    wait_until "! visible '$title'" 100 || { fail "$title stays after OK"; continue; }
    sleep 0.5
    open_window "$open" "$title" || continue
    drv page "$title" "$page" >/dev/null
    sleep 0.3
    check "$title: $id kept after $close, page $page shown after every page" "$(value "$title" "$id" "$kind")" "$want"
    # Nothing changed: OK closes it as Cancel would.
    drv press "$title" ok >/dev/null
    wait_until "! visible '$title'" 100 || fail "$title stays after OK"
    sleep 0.5
  done
done <<'KEPT'
キャラデータ|pal:40055,[ステージ]キャラパレット|4|0|1002|text|KeptA,KeptO
アイテムデータ|pal:40056,[ステージ]アイテムパレット|2|0|1002|text|KeptA,KeptO
ステージの設定|cmd:40013|3|0|1002|text|KeptA,KeptO
データベース|cmd:40063|10|0|1002|text|KeptA,KeptO
システムの設定|cmd:40122|6|0|1317|text|KeptA,KeptO
プロジェクトオプション|cmd:40062|2|0|1373|check|-
KEPT

exit $status
