#!/usr/bin/env bash
# The chara data sheet as a user meets it in the Editor, under Wine and
# Xvfb, on a copy of the demo project whose Stage01 is the Editor's demo
# stage (Stage04): a placed character opened by a right double-click,
# its name and start offset edited on the page (by control id), OK,
# Ctrl+Z, Ctrl+S (the old name is saved), Ctrl+Y, Ctrl+S (the edit is
# saved); then, with the chara kind chosen, entry 1 of the stage palette
# opened by "編集" of its palette window, renamed, "→" to entry 2, renamed,
# OK, Ctrl+S; each result read back from the stage file.
# Screenshot kept as an artefact: editor_chara_sheet.png.
# Usage: editor_data_sheets.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/game_wine.sh
. "$2/tests/programs/lib/game_wine.sh"
# shellcheck source=lib/editor_sheet_stage.sh
. "$2/tests/programs/lib/editor_sheet_stage.sh"
wine_test_open "$@"

drv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}

open_sheet_stage_editor
key() { focus; xdotool key "$@"; sleep 0.3; }
name_at() { drv chara-names "$S" | sed -n "s/^N $1 $2 //p"; }

check "the guard is placed" "$(name_at 8 12)" "見張りA"
focus
xdotool mousemove $((cx + 8 * 32 + 16)) $((cy + 12 * 32 + 16)); sleep 0.1
xdotool click --repeat 2 --delay 80 3
if wait_until '[ "$(drv sheet-get 1002)" = "見張りA" ]' 100; then
  echo "ok: the chara sheet opened on the placed guard"
else
  fail "no chara sheet on the guard"
fi
sleep 0.5
import -window root "$artifacts/editor_chara_sheet.png"
drv sheet-text 1002 Edited >/dev/null || fail "name not typed"
drv sheet-text 1040 12 >/dev/null || fail "offset not typed"
drv sheet-press ok >/dev/null || fail "OK not pressed"
wait_until '! drv sheet-get 1002 >/dev/null' 50 || fail "the sheet stayed open"
sleep 0.3

key ctrl+z
key ctrl+s
sleep 0.5
check "Ctrl+Z takes the edit back" "$(name_at 8 12)" "見張りA"
key ctrl+y
key ctrl+s
sleep 0.5
check "Ctrl+Y brings it again" "$(name_at 8 12)" "Edited"

[ $status = 0 ] && echo "ok: placed character edited through its data sheet"

# ---- A stage palette entry edited from its palette window
wdrv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
pal='[ステージ]キャラパレット'
pal_name() { drv chara-names "$S" | sed -n "s/^P $1 //p"; }
first=$(pal_name 1)
second=$(pal_name 2)
[ -n "$second" ] || fail "the stage chara palette holds under two entries"
wdrv command 'Kelvane  data\vesk\Stage01.vesk_421' 40055  # chara kind
wait_until '[ "$(wdrv visible "$pal")" = 1 ]' 50 || fail "no stage chara palette window"
sleep 0.3
# Entry 1 selected, then "編集" of its popup menu.
wdrv canvas-click "$pal" 48 16 -- command "$pal" 40141 >/dev/null
if wait_until '[ "$(drv sheet-get 1002)" = "$first" ]' 100; then
  echo "ok: the palette window opened entry 1's sheet"
else
  fail "no sheet on palette entry 1"
fi
drv sheet-text 1002 PalOne >/dev/null || fail "name of entry 1 not typed"
drv sheet-click 1022 >/dev/null || fail "→ not pressed"
wait_until '[ "$(drv sheet-get 1002)" = "$second" ]' 50 || fail "→ did not step to entry 2"
drv sheet-text 1002 PalTwo >/dev/null || fail "name of entry 2 not typed"
drv sheet-press ok >/dev/null || fail "OK not pressed"
wait_until '! drv sheet-get 1002 >/dev/null' 50 || fail "the entry sheet stayed open"
before=$(stat -c %y data/vesk/Stage01.vesk_421)
key ctrl+s
wait_until '[ "$(stat -c %y data/vesk/Stage01.vesk_421)" != "$before" ]' 50 || fail "stage not saved"
check "entry 1 edited, stepped from, saved" "$(pal_name 1)" "PalOne"
check "entry 2 reached by → edited and saved" "$(pal_name 2)" "PalTwo"
[ $status = 0 ] && echo "ok: palette entries edited from their palette window"

exit $status
