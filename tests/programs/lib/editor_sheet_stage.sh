# Shared opening of the Editor tests on the data sheets' demo stage: a copy
# of the demo project whose Stage01 is Stage04, opened in Editor.exe; sets
# S, title, win and the canvas origin cx, cy, and defines focus. Needs
# wine_test_open, enter_demo_project and drv of the calling test.
open_sheet_stage_editor() {
  enter_demo_project
  cp data/vesk/Stage04.vesk_421 data/vesk/Stage01.vesk_421
  S='data\vesk\Stage01.vesk_421'
  title='^Kelvane  data.vesk.Stage01.vesk_421$'

  run "$bin/Editor.exe" >/dev/null 2>&1 &
  pids+=($!)
  win=
  local w
  for _ in $(seq 1 300); do
    for w in $(xdotool search --name "$title" 2>/dev/null); do
      pos=$(drv canvas 'Kelvane  data\vesk\Stage01.vesk_421') || continue
      [ -n "$pos" ] && { win=$w; break 2; }
    done
    sleep 0.2
  done
  [ -n "$win" ] || { echo "FAIL: no stage editor window"; exit 1; }
  read -r cx cy _ _ <<<"$pos"
  sleep 0.3
}
focus() { xdotool windowfocus --sync "$win" 2>/dev/null || true; }
# The sheet's OK, then Ctrl+S on the stage editor until Stage01's file
# changes; fails the test where a step does not happen.
ok_sheet_and_save() {
  drv sheet-press ok >/dev/null || fail "OK not pressed"
  wait_until '! drv sheet-get 1002 >/dev/null' 50 || fail "the sheet stayed open"
  local before
  before=$(stat -c %y data/vesk/Stage01.vesk_421)
  focus
  xdotool key ctrl+s
  wait_until "[ \"\$(stat -c %y data/vesk/Stage01.vesk_421)\" != '$before' ]" 50 || fail "stage not saved"
}
# open_chara_flow_page X Y NAME: right double-clicks the character NAME
# placed at cell (X, Y), shows its flow page (tab 4) and selects its first
# flow; ends the test when the sheet or the page does not show.
open_chara_flow_page() {
  focus
  xdotool mousemove $((cx + $1 * 32 + 16)) $((cy + $2 * 32 + 16)); sleep 0.1
  xdotool click --repeat 2 --delay 80 3
  wait_until "[ \"\$(drv sheet-get 1002)\" = '$3' ]" 100 || {
    import -window root "$artifacts/no_sheet_$1_$2.png"
    fail "no chara sheet on $3"
    exit 1
  }
  drv sheet-tab 3 >/dev/null || true
  wait_until 'drv sheet-get 1417 >/dev/null' 50 || { fail "no flow page"; exit 1; }
  drv sheet-list 1082 0 >/dev/null
  sleep 0.3
}
# open_stored_command ROW CAPTION SHOT: opens command ROW of the flow page's
# command list by 編集 into the dialog CAPTION and keeps the screenshot SHOT
# in artifacts/; the dialog is cancelled at the start of the next call or by
# close_stored_command, in the same driver start as what follows, since each
# Wine program start costs about a second on a small machine. Fails the
# test where a dialog does not open or close.
stored_open=
open_stored_command() {
  local prev=$stored_open steps=()
  stored_open=
  [ -n "$prev" ] && steps=("dlg-post $prev 1001" "until-not dlg-open $prev")
  if drv seq "${steps[@]}" "sheet-list 1095 $1" "sheet-post 1070" "until dlg-open $2" >/dev/null; then
    stored_open=$2
    sleep 0.3
    import -window root "$artifacts/$3.png"
    echo "ok: $2 opened on row $1"
  else
    # Which step stopped the run: the last dialog's cancel or this opening.
    if [ -n "$prev" ] && drv dlg-open "$prev" >/dev/null; then
      fail "$prev stayed open"
    else
      fail "no dialog $2 on row $1"
    fi
    drv dlg-close "$2" >/dev/null || true
    return 1
  fi
}
# Cancels the dialog the last open_stored_command left open.
close_stored_command() {
  local prev=$stored_open
  stored_open=
  [ -n "$prev" ] || return 0
  drv seq "dlg-post $prev 1001" "until-not dlg-open $prev" >/dev/null || { fail "$prev stayed open"; return 1; }
}
