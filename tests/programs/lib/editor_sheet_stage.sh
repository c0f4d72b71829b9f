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
