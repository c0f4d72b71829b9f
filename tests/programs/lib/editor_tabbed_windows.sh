# Helpers of the Editor tests on its tabbed windows (sourced after
# wine_test_open): the drivers, checks, keys and clicks sent to a window by
# its title, and the opening of a palette entry's data sheet.
drv() { run "$bin/editor_settings_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
sdrv() { run "$bin/editor_shell_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
wdrv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
visible() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
stage='Kelvane  data\vesk\Stage01.vesk_421'

# The keyboard goes to the window TITLE (the display has no window manager).
keys() {  # keys TITLE KEY...
  local title=$1
  shift
  sdrv activate "$title" >/dev/null || true
  xdotool key --delay 80 "$@"
  sleep 0.4
}
# "TAB APPLY" of the sheet in one start of the driver (each start is slow
# on a loaded machine).
tab_apply() { printf 'tab\t%s\napply\t%s\n' "$1" "$1" | iconv -f UTF-8 -t CP932 |
  run "$bin/editor_settings_driver.exe" batch 2>/dev/null | tr -d '\r' | tr '\n' ' ' | sed 's/ $//'; }
# The mouse clicks the middle of control ID of the current page.
click_ctrl() {  # click_ctrl TITLE ID
  local x y
  read -r x y <<<"$(drv centre "$1" "$2")"
  [ -n "${y:-}" ] || { fail "$1: no control $2"; return 1; }
  sdrv activate "$1" >/dev/null || true
  xdotool mousemove "$x" "$y" click 1
  sleep 0.4
}
# Opens the data sheet of entry 1 of the stage palette of a kind: the kind's
# command, entry 1 clicked in its palette window and "編集" of its popup.
open_palette_sheet() {  # open_palette_sheet KIND_COMMAND PALETTE_TITLE
  wdrv command "$stage" "$1" >/dev/null
  wait_until "[ \"\$(wdrv visible '$2')\" = 1 ]" 50 || { fail "no palette window $2"; return 0; }
  sleep 0.3
  wdrv canvas-click "$2" 48 16 -- command "$2" 40141 >/dev/null
}
# Opens a window by a command of the stage editor (cmd:ID) or as the data
# sheet of a palette kind (pal:KIND_COMMAND,PALETTE_TITLE) and waits for it.
open_window() {  # open_window OPEN TITLE
  case $1 in
    cmd:*) wdrv command "$stage" "${1#cmd:}" >/dev/null ;;
    pal:*) IFS=, read -r kind pal <<<"${1#pal:}"; open_palette_sheet "$kind" "$pal" ;;
  esac
  wait_until "visible '$2'" 300 || { fail "no window $2"; return 1; }
  sleep 0.5
}
