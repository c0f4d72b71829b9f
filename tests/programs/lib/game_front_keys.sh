# Key and screen helpers of the tests that drive the Game's front-end
# scenes by keys (sourced after game_wine.sh and wine_test_open; they use
# win, X, Y, work and artifacts).
# One key press in the Game's window, then time for a menu frame. The
# scene fades take about half a second; keys wait them out.
key() {
  # One xdotool run: on a loaded machine a second process could start so
  # late that the key repeats.
  xdotool windowfocus --sync "$win" keydown "$1" sleep 0.12 keyup "$1" 2>/dev/null ||
    xdotool keydown "$1" sleep 0.12 keyup "$1"
  settle
}
# Waits (up to 50 tries) until two frames 0.2 s apart look the same (the
# frame-rate box left out): a fade or a move has been drawn. settle TOP
# HEIGHT compares only that band of rows (client dots) instead.
settle() {
  local i crop="640x${2:-440}+$X+$((Y + ${1:-0}))"
  for i in $(seq 1 50); do
    import -window root -crop "$crop" +repage "$work/a.png" 2>/dev/null || true
    sleep 0.2
    import -window root -crop "$crop" +repage "$work/b.png" 2>/dev/null || true
    [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = 0 ] && return 0
  done
  return 1
}
shot() { import -window root -crop "640x480+$X+$Y" +repage "$artifacts/$1" 2>/dev/null || true; }
colours() { convert "$1" -unique-colors -format %w info: 2>/dev/null || echo 0; }
# The row of a menu the cursor (the demo's yellow arrow) stands on, or -1:
# menu x, first row's y, row height and rows, in client dots.
cursor_row() {
  local r
  import -window root -crop "640x480+$X+$Y" +repage "$work/menu.png" 2>/dev/null || true
  for r in $(seq 0 $(($4 - 1))); do
    if convert "$work/menu.png" -crop "$3x$3+$1+$(($2 + $3 * r))" +repage -unique-colors txt:- 2>/dev/null |
      grep -qi FADC28; then
      echo "$r"
      return 0
    fi
  done
  echo -1
}
# Moves the cursor of a menu (arguments of cursor_row) to a row; a press
# lost or doubled on a loaded machine is made good.
go_row() {
  local target=$5 i now
  for i in $(seq 1 12); do
    now=$(cursor_row "$1" "$2" "$3" "$4")
    [ "$now" = "$target" ] && return 0
    [ "$now" -lt "$target" ] && key Down || key Up
  done
  fail "the cursor did not reach row $target"
}
title_row() { go_row 192 240 32 7 "$1"; }
# Starts the Game at its title; sets win, X, Y.
start_game() {
  run "$bin/Game.exe" >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  wait_until 'win=$(game_window)' 150 || win=
  [ -n "$win" ] || { echo "FAIL: no Game window"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=')"
  # The title has faded in once its picture shows.
  wait_until 'shot title.png; [ "$(colours "$artifacts/title.png")" -gt 8 ]' 100 || true
  rm -f "$artifacts/title.png"
  sleep 0.5
}
# Chooses フリー on the title and types a stage file's name into the file
# dialog it opens; false when no dialog came.
free_play() {
  local chooser=
  title_row 3  # フリー
  key z
  wait_until 'chooser=$(window_named "ステージファイルの選択"); [ -n "$chooser" ]' 100 || return 1
  sleep 0.5
  xdotool windowfocus --sync "$chooser" 2>/dev/null || true
  xdotool type --delay 50 "$1"
  xdotool key Return
}
