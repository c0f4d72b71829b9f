#!/usr/bin/env bash
# An edit in a tabbed window of the Editor is kept, whatever pages were
# shown before it, under Wine and Xvfb on a copy of the demo project. For
# each window of the table below (the data sheets with a flow page and the
# other sheets of several pages) and each way of closing (Apply then OK, OK
# alone, Apply then Cancel): every page shown in turn, then page PAGE; the bound value ID
# changed (a text typed, or a check box clicked); after Apply the page
# still shows it; the window closed and opened again: page PAGE shows the
# value. The chara sheet's last page holds its flows. Last, one click of
# Cancel closes the stage settings after Apply of a new stage size.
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
# Apply then OK, for OK alone and for Apply then Cancel
while IFS='|' read -r title open pages page id kind texts; do
  [ -z "$title" ] && continue
  IFS=, read -r -a wanted <<<"$texts"
  for close in apply-ok ok apply-cancel; do
    open_window "$open" "$title" || continue
    printf 'page\t%s\t%s\n' $(for ((i = 0; i < pages; i++)); do echo "$title $i"; done) $title $page |
      iconv -f UTF-8 -t CP932 | run "$bin/editor_settings_driver.exe" batch >/dev/null 2>&1 || true
    sleep 0.3
    if [ "$kind" = check ]; then
      want=$((1 - $(value "$title" "$id" check)))
      drv click "$title" "$id" >/dev/null
    else
      case $close in
        apply-ok) want=${wanted[0]} ;;
        ok) want=${wanted[1]} ;;
        *) want=${wanted[2]} ;;
      esac
      drv text "$title" "$id" "$want" >/dev/null
    fi
    wait_until "[ \"\$(drv apply '$title')\" = 1 ]" 20 || true
    if [ $close != ok ]; then
      drv press "$title" apply >/dev/null
      wait_until "[ \"\$(drv apply '$title')\" = 0 ]" 50 || true
      check "$title: page $page keeps $id after Apply" "$(value "$title" "$id" "$kind")" "$want"
    fi
    # Cancel after Apply keeps what was applied; one press closes the window.
    if [ $close = apply-cancel ]; then drv press "$title" cancel >/dev/null; else drv press "$title" ok >/dev/null; fi
    wait_until "! visible '$title'" 100 || { fail "$title stays after $close"; continue; }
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
キャラデータ|pal:40055,[ステージ]キャラパレット|4|0|1002|text|KeptA,KeptO,KeptC
アイテムデータ|pal:40056,[ステージ]アイテムパレット|2|0|1002|text|KeptA,KeptO,KeptC
ステージの設定|cmd:40013|3|0|1002|text|KeptA,KeptO,KeptC
データベース|cmd:40063|10|0|1002|text|KeptA,KeptO,KeptC
システムの設定|cmd:40122|6|0|1317|text|KeptA,KeptO,KeptC
プロジェクトオプション|cmd:40062|2|0|1373|check|-
KEPT

# Apply of a new stage size runs the busy box; the click on Cancel after it
# must close the window at once, with no further message (a mouse move) to
# wake the Editor.
open_window cmd:40013 ステージの設定 || exit $status
drv text ステージの設定 11210 150 >/dev/null
read -r x y <<<"$(drv centre ステージの設定 12321)"
xdotool mousemove "$x" "$y" click 1
wait_until "[ \"\$(drv apply ステージの設定)\" = 0 ]" 100 || fail "Apply of the new size stays lit"
read -r x y <<<"$(drv centre ステージの設定 2)"
xdotool mousemove "$x" "$y"
sleep 0.5
xdotool click 1
wait_until "! visible ステージの設定" 30 || fail "one click of Cancel after Apply of a new size leaves the stage settings open"
open_window cmd:40013 ステージの設定 || exit $status
check "the applied width kept after Cancel" "$(drv get ステージの設定 11210)" 150
drv press ステージの設定 cancel >/dev/null
wait_until "! visible ステージの設定" 100 || fail "stage settings stay after Cancel"

exit $status
